#ifndef VEXEL_CLASSTABLEROW_H
#define VEXEL_CLASSTABLEROW_H

// The rows of the class tables. A family folder has a table (or one per
// family it holds), <folder>/<Table>ClassTable.h, defining
// VEXEL_<TABLE>_CLASSES(VALUE, ARRAY, CALL) (<TABLE> the upper-case
// <Table>): its classes, one row each, in the order the host module creates
// them (a base class before the classes derived from it). CMakeLists.txt
// lists the tables in registration order (VEXEL_CLASS_TABLES). A row is
// one of:
//
//   VALUE(folder, Rows, Family, BaseType, Name)
//       the Python class Name, created by register_Rows<Veriv::Family<BaseType>>()
//       of folder/RowsRegisterRows.h;
//   ARRAY(folder, Rows, Family, BaseType)
//       an array class, created by register_RowsArray<Veriv::Family<BaseType>>()
//       of folder/RowsArrayRegisterRows.h;
//   CALL(call)
//       Vexel::call, a registration function with its arguments, defined in
//       the family's own sources.
//
// The build reads the VALUE and ARRAY rows (keep each on a line of its
// own) and writes one translation unit per row, which instantiates the
// row's registration function register_R (R is Rows, or RowsArray for an
// array row), and one per part of it: every function register_RPartName
// that the row's header defines, which takes the class object the
// registration makes; the row's unit declares each part extern.

#define VEXEL_NO_ROW(...)

#define VEXEL_ROW_TYPE(Family, BaseType) Veriv::Family<BaseType>

// The instantiation of one row's registration function; the return type is
// the one the template declares.
#define VEXEL_INSTANTIATE_REGISTRATION(Register, Family, BaseType)  \
    template decltype(Register<VEXEL_ROW_TYPE(Family, BaseType)>()) \
        Register<VEXEL_ROW_TYPE(Family, BaseType)>();
#define VEXEL_INSTANTIATE_VALUE_REGISTRATION(folder, Rows, Family, BaseType, ...) \
    VEXEL_INSTANTIATE_REGISTRATION(register_##Rows, Family, BaseType)
#define VEXEL_INSTANTIATE_ARRAY_REGISTRATION(folder, Rows, Family, BaseType) \
    VEXEL_INSTANTIATE_REGISTRATION(register_##Rows##Array, Family, BaseType)

// One part of a row's registration.
#define VEXEL_REGISTRATION_PART(Register, PartName, Family, BaseType) \
    void Register##Part##PartName<VEXEL_ROW_TYPE(Family, BaseType)>(  \
        decltype(Register<VEXEL_ROW_TYPE(Family, BaseType)>())&);
#define VEXEL_VALUE_PART(PartName, folder, Rows, Family, BaseType, ...) \
    VEXEL_REGISTRATION_PART(register_##Rows, PartName, Family, BaseType)
#define VEXEL_ARRAY_PART(PartName, folder, Rows, Family, BaseType) \
    VEXEL_REGISTRATION_PART(register_##Rows##Array, PartName, Family, BaseType)
#define VEXEL_INSTANTIATE_VALUE_PART(...) template VEXEL_VALUE_PART(__VA_ARGS__)
#define VEXEL_INSTANTIATE_ARRAY_PART(...) template VEXEL_ARRAY_PART(__VA_ARGS__)
#define VEXEL_EXTERN_VALUE_PART(...) extern template VEXEL_VALUE_PART(__VA_ARGS__)
#define VEXEL_EXTERN_ARRAY_PART(...) extern template VEXEL_ARRAY_PART(__VA_ARGS__)

#endif
