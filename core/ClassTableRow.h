#ifndef VEXEL_CLASSTABLEROW_H
#define VEXEL_CLASSTABLEROW_H

// The rows of the class tables. A family folder has a table (or one per
// family it holds), <folder>/<Table>ClassTable.h, defining
// VEXEL_<TABLE>_CLASSES(CLASS, FUNCTIONS) (<TABLE> the upper-case <Table>):
// its Python classes, one CLASS row each, in the order the host module
// creates them (a base class before the classes derived from it).
// CMakeLists.txt lists the tables in registration order
// (VEXEL_CLASS_TABLES). Every row has one meaning:
//
//   CLASS(kind, Name, Element, folder, Rows)
//       the Python class Name (a string literal: the one place the name is
//       written), of the kind kind over the element type Element, made by
//       Vexel::register_Rows<Element>() of folder/RowsRegisterRows.h.
//
// The kind says what the class holds and which function gives its name:
//
//   kind         the class holds           its name
//   value        Element                   pythonClassName<Element>()
//   array        FixedArray<Element>       FixedArray<Element>::name()
//   stringArray  StringArrayT<Element>     StringArrayT<Element>::name()
//   matrixRow    a row of the matrix       matrixRowClassName<Element>()
//                Element (its [] result)
//   grid         FixedArray2D<Element>     FixedArray2D<Element>::name()
//
// VEXEL_CLASS_NAME_<kind>(Element) names that function, and
// VEXEL_CLASS_INSTANCES_<kind>(Element) what else a row of the kind exports
// (an array row its arrays' default element); a kind's macros are defined
// beside the type it holds (value and array here, stringArray in
// StringArray.h, matrixRow in matrix/MatrixRow.h, grid in
// color/FixedArray2D.h). A table declares its rows' names
// (VEXEL_DECLARE_CLASS_NAME); each row's generated unit defines its own
// (VEXEL_DEFINE_CLASS_NAME).
//
// The module functions are not classes: FUNCTIONS(f) stands where Vexel::f()
// defines them, among the classes, since the module's dictionary keeps the
// order in which its names are made.
//
// The build reads the CLASS rows (keep each on a line of its own) and writes
// one translation unit per row, which defines the row's name and
// instantiates the row's registration function, and one per part of it:
// every function register_RowsPartName that the row's header defines, which
// takes the class object the registration makes; the row's unit declares
// each part extern.

#define VEXEL_NO_ROW(...)

namespace Vexel {

// The name of the value class of T.
template <class T>
const char* pythonClassName();

} // namespace Vexel

#define VEXEL_CLASS_NAME_value(Element) pythonClassName<Element>
#define VEXEL_CLASS_NAME_array(Element) FixedArray<Element>::name

// What a kind's rows export besides the name: an array row the default
// element of its arrays.
#define VEXEL_CLASS_INSTANCES_value(Element)
#define VEXEL_CLASS_INSTANCES_array(Element) template struct FixedArrayDefaultValue<Element>;

#define VEXEL_DECLARE_CLASS_NAME(kind, Name, Element, folder, Rows) \
    template <>                                                     \
    const char* VEXEL_CLASS_NAME_##kind(Element)();
#define VEXEL_DEFINE_CLASS_NAME(kind, Name, Element, folder, Rows) \
    template <>                                                    \
    const char* VEXEL_CLASS_NAME_##kind(Element)()                 \
    {                                                              \
        return Name;                                               \
    }                                                              \
    VEXEL_CLASS_INSTANCES_##kind(Element)

// The call of one row's registration function, which makes its class in
// the current Python scope.
#define VEXEL_REGISTER_ROW(kind, Name, Element, folder, Rows) ::Vexel::register_##Rows<Element>();

// The instantiation of one row's registration function; the return type is
// the one the template declares.
#define VEXEL_INSTANTIATE_REGISTRATION(kind, Name, Element, folder, Rows) \
    template decltype(register_##Rows<Element>()) register_##Rows<Element>();

// One part of a row's registration.
#define VEXEL_REGISTRATION_PART(PartName, kind, Name, Element, folder, Rows) \
    void register_##Rows##Part##PartName<Element>(decltype(register_##Rows<Element>())&);
#define VEXEL_INSTANTIATE_PART(...) template VEXEL_REGISTRATION_PART(__VA_ARGS__)
#define VEXEL_EXTERN_PART(...) extern template VEXEL_REGISTRATION_PART(__VA_ARGS__)

#endif
