#ifndef VEXEL_MATRIXVECTRANSFORM_H
#define VEXEL_MATRIXVECTRANSFORM_H

// multVecMatrix (points: translation and the division by w) and
// multDirMatrix (directions: the linear block only) of the matrix classes,
// for a vector with a destination, a vector, and a vector array. Sums are
// held in the vector's element type. The 4x4 array forms run as a
// MatrixVecTask through dispatchTask with the interpreter lock held; the
// 3x3 ones run the same element loops on the calling thread. All run in a
// floating-point trap scope.

#include <core/FixedArray.h>
#include <core/Task.h>
#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <vec/VecArray.h>
#include <vectorize/CallingThreadLoops.h>
#include <zid/FloatControl.h>

#include <cstddef>

#include "MatrixVecTask.h"

namespace Vexel {

struct PointTransform
{
    template <class M, class V>
    static void evaluate(const M& m, const V& src, V& dst)
    {
        m.multVecMatrix(src, dst);
    }
    template <class S, class T>
    using Op44 = op_multVecMatrix<S, T>;
};

struct DirectionTransform
{
    template <class M, class V>
    static void evaluate(const M& m, const V& src, V& dst)
    {
        m.multDirMatrix(src, dst);
    }
    template <class S, class T>
    using Op44 = op_multDirMatrix<S, T>;
};

template <class Kind, class M, class V>
void matrixTransformInto(const M& m, const V& src, V& dst)
{
    Zid::FloatTrapGuard guard;
    Kind::evaluate(m, src, dst);
}

template <class Kind, class M, class V>
V matrixTransform(const M& m, const V& src)
{
    Zid::FloatTrapGuard guard;
    V dst;
    Kind::evaluate(m, src, dst);
    return dst;
}

template <class Kind, class M, class V>
FixedArray<V> matrixTransformArray(const M& m, const FixedArray<V>& src)
{
    using S = typename V::BaseType;
    using T = typename M::BaseType;
    Zid::FloatTrapGuard guard;
    const size_t n = static_cast<size_t>(src.len());
    FixedArray<V> dst(static_cast<Py_ssize_t>(n), LeaveUninitialized);
    if constexpr (M::dimensions() == 4)
    {
        MatrixVecTask<S, T, typename Kind::template Op44<S, T>> task(m, src, dst);
        dispatchTask(task, n);
    }
    else
    {
        changeOnCallingThread<IntoDestination<Kind>>(dst, m, src);
    }
    return dst;
}

} // namespace Vexel

#endif
