#ifndef VEXEL_MATRIXTRANSFORMS_H
#define VEXEL_MATRIXTRANSFORMS_H

// The transform builders of the matrix classes: scale, shear, translate
// (combined into the matrix on the left) and their set forms, the 3x3
// rotation, the 4x4 rotations between directions, setValue. Arguments are
// numbers, vectors of self's own class, tuples of N numbers (N = 2 for the
// 3x3, 3 for the 4x4 classes) or vector-like objects read with extractVec2
// or extractVec3. Every argument is read and checked before the matrix is
// touched, so a failed call leaves it as it was. All run in a floating-point
// trap scope and hand back the receiver object itself, except setValue,
// which returns None.

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/ExtractVec.h>
#include <core/PythonOperand.h>
#include <vec/VecSequenceOperand.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/MatrixRotation.h>
#include <veriv/Shear6.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include "MatrixArithmetic.h"

namespace Vexel {

// The vector type the matrix builds its transforms from.
template <class M>
struct MatrixVector;
template <class T>
struct MatrixVector<Veriv::Matrix33<T>>
{
    using Type = Veriv::Vec2<T>;
    static bool extract(PyObject* o, Type& v) { return extractVec2(o, v); }
};
template <class T>
struct MatrixVector<Veriv::Matrix44<T>>
{
    using Type = Veriv::Vec3<T>;
    static bool extract(PyObject* o, Type& v) { return extractVec3(o, v); }
};
template <class M>
using MatrixVec = typename MatrixVector<M>::Type;

// The tuple's N items as a vector, after its length check.
template <class M>
MatrixVec<M> tupleToMatrixVec(const boost::python::tuple& t, const char* message)
{
    using T = typename M::BaseType;
    constexpr int n = MatrixVec<M>::dimensions();
    if (!reportsLength(t, n))
        Zid::throwExc<Zid::LogicExc>(message);
    MatrixVec<M> v;
    for (int i = 0; i < n; ++i)
        v[i] = sequenceItem<T>(t, i);
    return v;
}

template <class M>
MatrixVec<M> objectToMatrixVec(const boost::python::object& o, const char* message)
{
    MatrixVec<M> v;
    if (!MatrixVector<M>::extract(o.ptr(), v))
        Zid::throwExc<Zid::ArgExc>(message);
    return v;
}

// The 4x4 shear tuple: 3 items (xy, xz, yz) or 6 in index order.
template <class T>
Veriv::Shear6<T> tupleToShear(const boost::python::tuple& t, const char* message)
{
    Veriv::Shear6<T> h;
    if (reportsLength(t, 3))
    {
        for (int i = 0; i < 3; ++i)
            h[i] = sequenceItem<T>(t, i);
    }
    else if (reportsLength(t, 6))
    {
        for (int i = 0; i < 6; ++i)
            h[i] = sequenceItem<T>(t, i);
    }
    else
        Zid::throwExc<Zid::LogicExc>(message);
    return h;
}

// The member call that applies one transform, with its argument.
#define VEXEL_MATRIX_BUILDER(name, member)                                                    \
    template <class M, class A>                                                              \
    boost::python::object name(MatrixSelf<M> self, const A& a)                               \
    {                                                                                        \
        Zid::FloatTrapGuard guard;                                                           \
        self.get().member(a);                                                                \
        return self.source();                                                                \
    }

VEXEL_MATRIX_BUILDER(matrixScaleBy, scale)
VEXEL_MATRIX_BUILDER(matrixSetScaleTo, setScale)
VEXEL_MATRIX_BUILDER(matrixShearBy, shear)
VEXEL_MATRIX_BUILDER(matrixSetShearTo, setShear)
VEXEL_MATRIX_BUILDER(matrixTranslateBy, translate)
VEXEL_MATRIX_BUILDER(matrixSetTranslationTo, setTranslation)
VEXEL_MATRIX_BUILDER(matrixRotateBy, rotate)
VEXEL_MATRIX_BUILDER(matrixSetRotationTo, setRotation)

#undef VEXEL_MATRIX_BUILDER

// Number forms: s widens to (s, s) or (s, s, s).
template <class M>
boost::python::object matrixScaleScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    return matrixScaleBy(self, MatrixVec<M>(s));
}
template <class M>
boost::python::object matrixSetScaleScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    return matrixSetScaleTo(self, MatrixVec<M>(s));
}
// 3x3 only: s widens to (s, 0).
template <class M>
boost::python::object matrixShearScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    return matrixShearBy(self, MatrixVec<M>(s, 0));
}
template <class M>
boost::python::object matrixSetShearScalar(MatrixSelf<M> self, typename M::BaseType s)
{
    return matrixSetShearTo(self, MatrixVec<M>(s, 0));
}

// Tuple forms, each with its own message.
template <class M>
const char* tupleLengthMessage(const char* name33, const char* name44)
{
    return M::dimensions() == 3 ? name33 : name44;
}

template <class M>
boost::python::object matrixScaleTuple(MatrixSelf<M> self, const boost::python::tuple& t)
{
    const char* message = tupleLengthMessage<M>("m.scale needs tuple of length 2", "m.scale needs tuple of length 3");
    return matrixScaleBy(self, tupleToMatrixVec<M>(t, message));
}
template <class M>
boost::python::object matrixSetScaleTuple(MatrixSelf<M> self, const boost::python::tuple& t)
{
    const char* message =
        tupleLengthMessage<M>("m.setScale needs tuple of length 2", "m.setScale needs tuple of length 3");
    return matrixSetScaleTo(self, tupleToMatrixVec<M>(t, message));
}
template <class M>
boost::python::object matrixShearTuple(MatrixSelf<M> self, const boost::python::tuple& t)
{
    if constexpr (M::dimensions() == 3)
        return matrixShearBy(self, tupleToMatrixVec<M>(t, "m.shear needs tuple of length 2"));
    else
        return matrixShearBy(self, tupleToShear<typename M::BaseType>(t, "m.shear needs tuple of length 3 or 6"));
}
template <class M>
boost::python::object matrixSetShearTuple(MatrixSelf<M> self, const boost::python::tuple& t)
{
    if constexpr (M::dimensions() == 3)
        return matrixSetShearTo(self, tupleToMatrixVec<M>(t, "m.shear needs tuple of length 2"));
    else
        return matrixSetShearTo(self,
                                tupleToShear<typename M::BaseType>(t, "m.setShear needs tuple of length 3 or 6"));
}
template <class M>
boost::python::object matrixTranslateTuple(MatrixSelf<M> self, const boost::python::tuple& t)
{
    const char* message =
        tupleLengthMessage<M>("m.translate needs tuple of length 2", "m.translate needs tuple of length 3");
    return matrixTranslateBy(self, tupleToMatrixVec<M>(t, message));
}
template <class M>
boost::python::object matrixSetTranslationTuple(MatrixSelf<M> self, const boost::python::tuple& t)
{
    const char* message = tupleLengthMessage<M>("m.setTranslation needs tuple of length 2",
                                                "m.setTranslation needs tuple of length 3");
    return matrixSetTranslationTo(self, tupleToMatrixVec<M>(t, message));
}

// Object forms.
template <class M>
boost::python::object matrixTranslateObject(MatrixSelf<M> self, const boost::python::object& o)
{
    const char* message =
        tupleLengthMessage<M>("m.translate expected V2 argument", "m.translate expected V3 argument");
    return matrixTranslateBy(self, objectToMatrixVec<M>(o, message));
}
template <class M>
boost::python::object matrixSetTranslationObject(MatrixSelf<M> self, const boost::python::object& o)
{
    const char* message =
        tupleLengthMessage<M>("m.setTranslation expected V2 argument", "m.setTranslation expected V3 argument");
    return matrixSetTranslationTo(self, objectToMatrixVec<M>(o, message));
}

inline constexpr const char* rotationArgumentsMessage = "m.rotationMatrix expected V3 arguments";

template <class T>
boost::python::object matrixRotationMatrix(MatrixSelf<Veriv::Matrix44<T>> self, const boost::python::object& from,
                                           const boost::python::object& to)
{
    Zid::FloatTrapGuard guard;
    Veriv::Vec3<T> f, t;
    if (!extractVec3(from.ptr(), f) || !extractVec3(to.ptr(), t))
        Zid::throwExc<Zid::ArgExc>(rotationArgumentsMessage);
    self.get() = Veriv::rotationMatrix(f, t);
    return self.source();
}

// fromDir is read first; then upDir and toDir, both always.
template <class T>
boost::python::object matrixRotationMatrixWithUpDir(MatrixSelf<Veriv::Matrix44<T>> self,
                                                    const boost::python::object& from,
                                                    const boost::python::object& to,
                                                    const boost::python::object& up)
{
    Zid::FloatTrapGuard guard;
    Veriv::Vec3<T> f, t, u;
    bool read = extractVec3(from.ptr(), f);
    if (read)
    {
        const bool upRead = extractVec3(up.ptr(), u);
        const bool toRead = extractVec3(to.ptr(), t);
        read = upRead && toRead;
    }
    if (!read)
        Zid::throwExc<Zid::ArgExc>(rotationArgumentsMessage);
    self.get() = Veriv::rotationMatrixWithUpDir(f, t, u);
    return self.source();
}

template <class M>
void matrixSetValue(M& m, const M& value)
{
    Zid::FloatTrapGuard guard;
    m.setValue(value);
}

} // namespace Vexel

#endif
