/*
 * Supplies the building blocks from which the 3x3 and 4x4 registrations assemble their classes.
 * Small wrappers forward to the matrix's own methods, and the bind templates attach them, along
 * with functions from the included headers, to a class object that the caller passes by reference
 * and goes on extending. M is written out in each bind call while Cls is deduced, so one template
 * serves both sizes and both element types. No state is kept here; what a group leaves behind is
 * the new members of the class.
 */
#ifndef VEXEL_MATRIXBINDINGS_H
#define VEXEL_MATRIXBINDINGS_H

// Groups of members that the 3x3 and 4x4 matrix classes define alike, each
// in its definition order. Boost.Python tries the overloads of one name
// from the last defined to the first. A name with an optional trailing
// argument is defined with it first and without it second, one docstring
// for both. Division answers to the classic and the true-division names.

#include <boost/python.hpp>

#include <core/PyErrors.h>
#include <vec/CopyMethods.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>

#include "MatrixArithmetic.h"
#include "MatrixDecomposition.h"
#include "MatrixVecTransform.h"

namespace Vexel {

// Members that the Veriv matrix holds in its shared base, as functions of
// the matrix class itself.
template <class M>
bool matrixEqualWithAbsError(const M& m, const M& o, typename M::BaseType e)
{
    return m.equalWithAbsError(o, e);
}
template <class M>
bool matrixEqualWithRelError(const M& m, const M& o, typename M::BaseType e)
{
    return m.equalWithRelError(o, e);
}
// The parameter is unnamed because the length depends on the class alone, not on the matrix it is
// asked of.
template <class M>
int64_t matrixLen(const M&)
{
    return M::dimensions();
}
template <class M>
void matrixMakeIdentity(M& m)
{
    m.makeIdentity();
}
// The back reference holds both the C++ matrix and the Python object around it. Returning that
// object makes the result of m.transpose() m itself, so calls can be chained and no copy is made.
template <class M>
boost::python::object matrixTranspose(MatrixSelf<M> self)
{
    self.get().transpose();
    return self.source();
}
template <class M>
M matrixTransposed(const M& m)
{
    return m.transposed();
}
template <class M>
typename M::BaseType matrixMinorOf(const M& m, int r, int c)
{
    return m.minorOf(r, c);
}
template <class M>
typename M::BaseType matrixDeterminant(const M& m)
{
    return m.determinant();
}

// The rows and columns of fastMinor address the elements directly.
inline void checkMinorIndexes(std::initializer_list<int> indexes, int n)
{
    // Each index is tested alone: for n = 3, 0 to 2 pass, while -1 and 3 raise IndexError.
    // Negative values are not counted from the end as they are for matrix arrays, and a repeated
    // row or column is let through.
    for (int i : indexes)
        if (i < 0 || i >= n)
            throwIndexError("Index out of range");
}
template <class T>
T matrixFastMinor33(const Veriv::Matrix33<T>& m, int r0, int r1, int c0, int c1)
{
    checkMinorIndexes({r0, r1, c0, c1}, 3);
    return m.fastMinor(r0, r1, c0, c1);
}
// Three rows, then three columns, each from 0 to 3; the 3x3 form takes two of each.
template <class T>
T matrixFastMinor44(const Veriv::Matrix44<T>& m, int r0, int r1, int r2, int c0, int c1, int c2)
{
    checkMinorIndexes({r0, r1, r2, c0, c1, c2}, 4);
    return m.fastMinor(r0, r1, r2, c0, c1, c2);
}

// Registers one function under both operator names, so the two spellings cannot drift apart.
// Python 3 looks up only the modern name for the / operator.
template <class Cls, class F>
void defDivisionNames(Cls& cls, const char* classic, const char* modern, F f)
{
    cls.def(classic, f);
    cls.def(modern, f);
}

template <class M, class Cls>
void bindLimitsAndTolerance(Cls& cls)
{
    cls.def("baseTypeEpsilon", &M::baseTypeEpsilon, "baseTypeEpsilon() epsilon value of the base type of the vector");
    // staticmethod wraps a name that is already in the class, so it has to follow the def.
    // Afterwards the function needs no matrix: M33f.baseTypeMax() works on the class.
    cls.staticmethod("baseTypeEpsilon");
    cls.def("baseTypeMax", &M::baseTypeMax, "baseTypeMax() max value of the base type of the vector");
    cls.staticmethod("baseTypeMax");
    cls.def("baseTypeMin", &M::baseTypeMin, "baseTypeMin() min value of the base type of the vector");
    cls.staticmethod("baseTypeMin");
    cls.def("baseTypeSmallest", &M::baseTypeSmallest,
            "baseTypeSmallest() smallest value of the base type of the vector");
    cls.staticmethod("baseTypeSmallest");
    cls.def("equalWithAbsError", &matrixEqualWithAbsError<M>,
            "m1.equalWithAbsError(m2,e) true if the elements of v1 and v2 are the same with an absolute error of no "
            "more than e, i.e., abs(m1[i] - m2[i]) <= e");
    cls.def("equalWithRelError", &matrixEqualWithRelError<M>,
            "m1.equalWithAbsError(m2,e) true if the elements of m1 and m2 are the same with an absolute error of no "
            "more than e, i.e., abs(m1[i] - m2[i]) <= e * abs(m1[i])");
}

// The two forms of each name differ in their number of arguments, so a call fits only one of them
// and their order does not change the result.
template <class M, class Cls>
void bindInversions(Cls& cls)
{
    cls.def("invert", &matrixInvert<M>, "invert() invert this matrix");
    cls.def("invert", &matrixInvertDefault<M>, "invert() invert this matrix");
    cls.def("inverse", &matrixInverse<M>, "inverse() return a inverted copy of this matrix");
    cls.def("inverse", &matrixInverseDefault<M>, "inverse() return a inverted copy of this matrix");
    cls.def("gjInvert", &matrixGjInvert<M>, "gjInvert() invert this matrix");
    cls.def("gjInvert", &matrixGjInvertDefault<M>, "gjInvert() invert this matrix");
    cls.def("gjInverse", &matrixGjInverse<M>, "gjInverse() return a inverted copy of this matrix");
    cls.def("gjInverse", &matrixGjInverseDefault<M>, "gjInverse() return a inverted copy of this matrix");
}

// __eq__ to the matrix forms of __imul__. F and D are the float and double
// matrices of M's size.
template <class M, class F, class D, class Cls>
void bindEqualityAndArithmetic(Cls& cls)
{
    namespace bp = boost::python;
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
    cls.def("__iadd__", &matrixIAdd<M, F>);
    cls.def("__iadd__", &matrixIAdd<M, D>);
    // Last of the three, so += asks the number form first, then the double matrix, then the float
    // one. A matrix operand is converted to M: adding an M33d to an M33f narrows its elements, and
    // the receiver keeps its type.
    cls.def("__iadd__", &matrixIAddScalar<M>);
    cls.def("__add__", &matrixAdd<M>);
    cls.def("__isub__", &matrixISub<M, F>);
    cls.def("__isub__", &matrixISub<M, D>);
    cls.def("__isub__", &matrixISubScalar<M>);
    cls.def("__sub__", &matrixSub<M>);
    cls.def("negate", &matrixNegate<M>, "negate() negate all entries in this matrix");
    cls.def("__neg__", &matrixNeg<M>);
    cls.def("__imul__", &matrixIMulScalar<M>);
    cls.def("__mul__", &matrixMulScalar<M>);
    // Scaling by a number gives the same elements from either side, so the left-hand form can
    // share the function of __mul__; __radd__ does the same below.
    cls.def("__rmul__", &matrixMulScalar<M>);
    defDivisionNames(cls, "__idiv__", "__itruediv__", &matrixIDivScalar<M>);
    defDivisionNames(cls, "__div__", "__truediv__", &matrixDivScalar<M>);
    cls.def("__add__", &matrixAddScalar<M>);
    cls.def("__radd__", &matrixAddScalar<M>);
    cls.def("__sub__", &matrixSubScalar<M>);
    // Subtraction needs a function of its own for a number on the left: for an element of 3, 10 -
    // m gives 7 where m - 10 gives -7.
    cls.def("__rsub__", &matrixRsubScalar<M>);
    cls.def("__mul__", &matrixMul<M, F>);
    cls.def("__mul__", &matrixMul<M, D>);
    // Matrix products depend on the order of the factors, so matrixRmul puts the other operand on
    // the left. The result still has the type M of the class whose method runs.
    cls.def("__rmul__", &matrixRmul<M, F>);
    cls.def("__rmul__", &matrixRmul<M, D>);
    cls.def("__imul__", &matrixIMul<M, F>);
    cls.def("__imul__", &matrixIMul<M, D>);
}

// multDirMatrix then multVecMatrix, each: double destination, value, array;
// float destination, value, array. V is Vec2 or Vec3.
template <class M, template <class> class V, class Cls>
void bindVecTransforms(Cls& cls)
{
    // kind is passed for its type alone, which decltype turns into a template argument for the
    // transform functions. Each call of the lambda adds six overloads to one name, and Python
    // tries them backwards: the float array, value and destination forms, then the same three for
    // double.
    auto bindKind = [&cls](const char* name, auto kind) {
        using Kind = decltype(kind);
        cls.def(name, &matrixTransformInto<Kind, M, V<double>>, "mult matrix");
        cls.def(name, &matrixTransform<Kind, M, V<double>>, "mult matrix");
        cls.def(name, &matrixTransformArray<Kind, M, V<double>>, "mult matrix");
        cls.def(name, &matrixTransformInto<Kind, M, V<float>>, "mult matrix");
        cls.def(name, &matrixTransform<Kind, M, V<float>>, "mult matrix");
        cls.def(name, &matrixTransformArray<Kind, M, V<float>>, "mult matrix");
    };
    bindKind("multDirMatrix", DirectionTransform());
    bindKind("multVecMatrix", PointTransform());
}

template <class M, class Cls>
void bindRemoveScaling(Cls& cls)
{
    cls.def("removeScaling", &matrixRemoveScaling<M>, "remove scaling");
    cls.def("removeScaling", &matrixRemoveScalingDefault<M>, "remove scaling");
    cls.def("removeScalingAndShear", &matrixRemoveScalingAndShear<M>, "remove scaling");
    cls.def("removeScalingAndShear", &matrixRemoveScalingAndShearDefault<M>, "remove scaling");
    cls.def("sansScaling", &matrixSansScaling<M>, "sans scaling");
    cls.def("sansScaling", &matrixSansScalingDefault<M>, "sans scaling");
}

// A group of its own because the 3x3 class defines rotate between bindRemoveScaling and this one;
// the 4x4 class calls the two in a row.
template <class M, class Cls>
void bindSansScalingAndShear(Cls& cls)
{
    cls.def("sansScalingAndShear", &matrixSansScalingAndShear<M>, "sans scaling and shear");
    cls.def("sansScalingAndShear", &matrixSansScalingAndShearDefault<M>, "sans scaling and shear");
}

} // namespace Vexel

#endif
