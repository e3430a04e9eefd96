// The Python classes of the Vec3 types. Boost.Python tries the overloads of
// one name from the last defined to the first and calls the first whose
// arguments convert, so the order of the definitions below decides which
// form handles a call: an overload taking any object must come before the
// narrower ones it would otherwise hide. No operator has a docstring or
// keyword names. Division answers to the classic and the true-division
// names with the same overloads in the same order.

#include "Vec3Register.h"

#include <boost/python.hpp>

#include <core/FixedArray.h>
#include <core/PythonIndex.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>

#include "CopyMethods.h"
#include "Vec3Arithmetic.h"
#include "Vec3Comparison.h"
#include "Vec3Construction.h"
#include "Vec3Division.h"
#include "Vec3Geometry.h"
#include "Vec3Indexing.h"
#include "Vec3Text.h"
#include "Vec3TupleArithmetic.h"
#include "VecClassName.h"

namespace Vexel {

namespace {

namespace bp = boost::python;

// Adds one function under both division names, so a row can't reach one name and miss the other,
// and the two overload lists keep the same order. Python 3 looks up only the true-division name
// for `/`, while Python 2 uses the classic name unless true division is switched on.
template <class Cls, class F>
void defDivision(Cls& cls, const char* classicName, const char* trueName, F f)
{
    cls.def(classicName, f);
    cls.def(trueName, f);
}

template <class Cls, class F>
void defDiv(Cls& cls, F f)
{
    defDivision(cls, "__div__", "__truediv__", f);
}

// Reflected forms: Python calls them for `other / v` with v still as the first argument, so the
// functions passed here must divide the second argument by the first.
template <class Cls, class F>
void defRdiv(Cls& cls, F f)
{
    defDivision(cls, "__rdiv__", "__rtruediv__", f);
}

template <class Cls, class F>
void defIdiv(Cls& cls, F f)
{
    defDivision(cls, "__idiv__", "__itruediv__", f);
}

} // namespace

// Fills one class object in a single pass. Only the relative order of rows sharing a Python name
// matters: moving a row past rows of other names changes nothing, but moving it past one of its
// own name changes which is tried first.
template <class T>
bp::class_<Veriv::Vec3<T>> register_Vec3()
{
    using V = Veriv::Vec3<T>;

    // `__getitem__` and `__setitem__` take a PythonIndex by value, which Boost.Python can make
    // from a Python argument only through a registered converter. This runs once for each T.
    registerPythonIndexConverter();

    const char* name = pythonClassName<V>();
    // The second argument is the docstring, so the class's name also serves as its documentation.
    bp::class_<V> cls(name, name, bp::init<const V&>("copy construction"));

    cls.def("__init__", bp::make_constructor(&vec3FromNothing<T>), "initialize to (0,0,0)");
    // Takes any single object and is defined after the copy constructor, so it handles every
    // one-argument call, copies included. The other two forms differ in argument count and do not
    // compete with it.
    cls.def("__init__", bp::make_constructor(&vec3FromObject<T>));
    cls.def("__init__", bp::make_constructor(&vec3FromComponents<T>));

    // Assigning to a component uses Boost.Python's own conversion to T, not the narrowing that the
    // constructors apply to numbers.
    cls.def_readwrite("x", &V::x);
    cls.def_readwrite("y", &V::y);
    cls.def_readwrite("z", &V::z);

    cls.def("baseTypeEpsilon", &V::baseTypeEpsilon, "baseTypeEpsilon() epsilon value of the base type of the vector");
    // staticmethod wraps the attribute already in the class, so it must follow the def of the same
    // name.
    cls.staticmethod("baseTypeEpsilon");
    cls.def("baseTypeMax", &V::baseTypeMax, "baseTypeMax() max value of the base type of the vector");
    cls.staticmethod("baseTypeMax");
    cls.def("baseTypeMin", &V::baseTypeMin, "baseTypeMin() min value of the base type of the vector");
    cls.staticmethod("baseTypeMin");
    cls.def("baseTypeSmallest", &V::baseTypeSmallest,
            "baseTypeSmallest() smallest value of the base type of the vector");
    cls.staticmethod("baseTypeSmallest");

    cls.def("cross", &vec3Cross<T>, "v1.cross(v2) right handed cross product");
    cls.def("cross", &vec3CrossArray<T>, "v1.cross(v2) right handed array cross product");
    cls.def("dimensions", &V::dimensions, "dimensions() number of dimensions in the vector");
    cls.staticmethod("dimensions");
    cls.def("dot", &vec3Dot<T>, "v1.dot(v2) inner product of the two vectors");
    cls.def("dot", &vec3DotArray<T>, "v1.dot(v2) array inner product");

    cls.def("equalWithAbsError", &V::equalWithAbsError,
            "v1.equalWithAbsError(v2) true if the elements of v1 and v2 are the same with an absolute error of "
            "no more than e, i.e., abs(v1[i] - v2[i]) <= e");
    // Being defined second, this form is tried first; the member function above runs only when the
    // arguments do not convert for this one.
    cls.def("equalWithAbsError", &vec3EqualWithAbsError<T>);
    cls.def("equalWithRelError", &V::equalWithRelError,
            "v1.equalWithAbsError(v2) true if the elements of v1 and v2 are the same with an absolute error of "
            "no more than e, i.e., abs(v1[i] - v2[i]) <= e * abs(v1[i])");
    cls.def("equalWithRelError", &vec3EqualWithRelError<T>);

    cls.def("length", &vec3Length<T>, "length() magnitude of the vector");
    cls.def("length2", &vec3Length2<T>, "length2() square magnitude of the vector");
    // The three in-place forms return the receiver object itself, so `v.normalize() is v` holds
    // and calls can be chained without a copy.
    cls.def("normalize", &vec3Normalize<T>,
            "v.normalize() destructively normalizes v and returns a reference to it");
    cls.def("normalizeExc", &vec3NormalizeExc<T>,
            "v.normalizeExc() destructively normalizes V and returns a reference to it, throwing an exception if "
            "length() == 0");
    cls.def("normalizeNonNull", &vec3NormalizeNonNull<T>,
            "v.normalizeNonNull() destructively normalizes V and returns a reference to it, faster if lngth() != 0");
    cls.def("normalized", &vec3Normalized<T>, "v.normalized() returns a normalized copy of v");
    cls.def("normalizedExc", &vec3NormalizedExc<T>,
            "v.normalizedExc() returns a normalized copy of v, throwing an exception if length() == 0");
    cls.def("normalizedNonNull", &vec3NormalizedNonNull<T>,
            "v.normalizedNonNull() returns a normalized copy of v, faster if lngth() != 0");

    cls.def("__len__", &vec3Len<T>);
    // For example, v[-1] becomes index 2 and reads z, while v[-4] becomes -1 and raises.
    cls.def("__getitem__", &vec3GetItem<T>);
    cls.def("__setitem__", &vec3SetItem<T>);
    cls.def("closestVertex", &vec3ClosestVertex<T>);
    cls.def("negate", &vec3Negate<T>);
    // Self plays different parts here: orthogonal returns the argument's part perpendicular to
    // self, project returns self projected onto the argument. With v = (1,0,0) and w = (1,1,0) in
    // a floating class, v.orthogonal(w) is about (0,1,0) and v.project(w) about (0.5,0.5,0).
    cls.def("orthogonal", &vec3Orthogonal<T>);
    cls.def("project", &vec3Project<T>);
    cls.def("reflect", &vec3Reflect<T>);
    cls.def("setValue", &vec3SetValue<T>);

    cls.def("__neg__", &vec3Neg<T>);
    cls.def("__mul__", &vec3Mul<T, int>);
    cls.def("__mul__", &vec3Mul<T, float>);
    cls.def("__mul__", &vec3Mul<T, double>);
    cls.def("__mul__", &vec3MulScalar<T>);
    cls.def("__mul__", &vec3MulArray<T>);
    cls.def("__rmul__", &vec3MulScalar<T>);
    cls.def("__rmul__", &vec3MulArray<T>);
    cls.def("__imul__", &vec3IMul<T, int>);
    cls.def("__imul__", &vec3IMul<T, float>);
    cls.def("__imul__", &vec3IMul<T, double>);
    cls.def("__imul__", &vec3IMulScalar<T>);
    // For int, float and double this repeats one of the three vector rows below; for unsigned char
    // and short it is the row that accepts a divisor of the class's own type.
    defDiv(cls, &vec3Div<T, T>);
    cls.def("__mul__", &vec3MulMatrix33<T, float>);
    cls.def("__mul__", &vec3MulMatrix33<T, double>);
    // The vector is a row on the left of the matrix. If the product gives (4,6,8) with w = 2, the
    // result is (2,3,4).
    cls.def("__mul__", &vec3MulMatrix44<T, float>);
    cls.def("__mul__", &vec3MulMatrix44<T, double>);
    cls.def("__mul__", &vec3Mul<T, T>);
    defDiv(cls, &vec3Div<T, int>);
    defDiv(cls, &vec3Div<T, float>);
    defDiv(cls, &vec3Div<T, double>);
    defDiv(cls, &vec3DivSequence<T, bp::tuple>);
    defDiv(cls, &vec3DivSequence<T, bp::list>);
    defDiv(cls, &vec3DivScalar<T>);
    defRdiv(cls, &vec3RdivSequence<T, bp::tuple>);
    defRdiv(cls, &vec3RdivSequence<T, bp::list>);
    // The number is spread to all three components before dividing: 12 / V3i(2,3,5) gives (6,4,2),
    // the last quotient truncated from 2.4.
    defRdiv(cls, &vec3RdivScalar<T>);
    // A single overload takes any object and sorts out vectors, sequences and numbers itself, so
    // an unsuitable divisor ends in its own ArgExc rather than in a failed overload match.
    defIdiv(cls, &vec3IDiv<T>);
    // `^` is the inner product, so V3i(1,2,3) ^ V3i(4,5,6) is 32. Python binds `^` more loosely
    // than `+`, so `a ^ b + c` means `a ^ (b + c)`; `%` binds like `*`.
    cls.def("__xor__", &vec3Dot<T>);
    cls.def("__mod__", &vec3Cross<T>);
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
    cls.def("__add__", &vec3Add<T, T>);
    cls.def("__add__", &vec3Add<T, int>);
    cls.def("__add__", &vec3Add<T, float>);
    cls.def("__add__", &vec3Add<T, double>);
    cls.def("__add__", &vec3AddScalar<T>);
    cls.def("__add__", &vec3AddSequence<T, bp::tuple>);
    cls.def("__add__", &vec3AddSequence<T, bp::list>);
    // Addition gives the same sum in either order, so the reflected rows reuse the forward
    // functions; subtraction needs the separate vec3Rsub forms below.
    cls.def("__radd__", &vec3AddScalar<T>);
    cls.def("__radd__", &vec3AddSequence<T, bp::tuple>);
    cls.def("__radd__", &vec3AddSequence<T, bp::list>);
    cls.def("__radd__", &vec3Add<T, T>);
    cls.def("__iadd__", &vec3IAdd<T, int>);
    cls.def("__iadd__", &vec3IAdd<T, float>);
    cls.def("__iadd__", &vec3IAdd<T, double>);
    cls.def("__sub__", &vec3Sub<T, T>);
    cls.def("__sub__", &vec3Sub<T, int>);
    cls.def("__sub__", &vec3Sub<T, float>);
    cls.def("__sub__", &vec3Sub<T, double>);
    cls.def("__sub__", &vec3SubScalar<T>);
    cls.def("__sub__", &vec3SubSequence<T, bp::tuple>);
    cls.def("__sub__", &vec3SubSequence<T, bp::list>);
    cls.def("__rsub__", &vec3RsubScalar<T>);
    cls.def("__rsub__", &vec3RsubSequence<T, bp::tuple>);
    cls.def("__rsub__", &vec3RsubSequence<T, bp::list>);
    cls.def("__isub__", &vec3ISub<T, int>);
    cls.def("__isub__", &vec3ISub<T, float>);
    cls.def("__isub__", &vec3ISub<T, double>);
    // Defined after the other `__mul__` rows, so it is tried before them.
    cls.def("__mul__", &vec3MulTuple<T>);
    cls.def("__rmul__", &vec3MulTuple<T>);
    cls.def("__imul__", &vec3IMulMatrix44<T, float>);
    cls.def("__imul__", &vec3IMulMatrix44<T, double>);
    cls.def("__lt__", &vec3Lt<T>);
    cls.def("__gt__", &vec3Gt<T>);
    cls.def("__le__", &vec3Le<T>);
    cls.def("__ge__", &vec3Ge<T>);
    // Joins the `__eq__` begun by `bp::self == bp::self` and is tried before it.
    cls.def("__eq__", &vec3EqTuple<T>);
    cls.def("__ne__", &vec3NeTuple<T>);
    cls.def("__str__", &vec3Str<T>);
    cls.def("__repr__", &vec3Repr<T>);

    bindCopyMethods<V>(cls);
    // The returned object refers to the same Python class, so a caller can add rows; those would
    // be tried before the ones here.
    return cls;
}

// The template's body is in this source file, so a T used elsewhere links only if it is
// instantiated here.
template bp::class_<Veriv::Vec3<unsigned char>> register_Vec3<unsigned char>();
template bp::class_<Veriv::Vec3<short>> register_Vec3<short>();
template bp::class_<Veriv::Vec3<int>> register_Vec3<int>();
template bp::class_<Veriv::Vec3<float>> register_Vec3<float>();
template bp::class_<Veriv::Vec3<double>> register_Vec3<double>();

} // namespace Vexel
