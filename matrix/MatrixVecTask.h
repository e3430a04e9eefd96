#ifndef VEXEL_MATRIXVECTASK_H
#define VEXEL_MATRIXVECTASK_H

// The transform of a Vec3 array by a 4x4 matrix as a task: element i of the
// destination is Op applied to element i of the source, both read through
// their masks and strides, by the element loops of the vectorized tasks.
// S is the vector, T the matrix element type. The task holds references
// only; each sub-range writes its own elements.

#include <core/FixedArray.h>
#include <core/Task.h>
#include <vectorize/VectorizedElementLoops.h>
#include <veriv/Matrix44.h>
#include <veriv/Vec3.h>

#include <cstddef>

namespace Vexel {

template <class S, class T>
struct op_multVecMatrix
{
    static inline void evaluate(const Veriv::Matrix44<T>& m, const Veriv::Vec3<S>& src, Veriv::Vec3<S>& dst)
    {
        m.multVecMatrix(src, dst);
    }
};

template <class S, class T>
struct op_multDirMatrix
{
    static inline void evaluate(const Veriv::Matrix44<T>& m, const Veriv::Vec3<S>& src, Veriv::Vec3<S>& dst)
    {
        m.multDirMatrix(src, dst);
    }
};

// A transform Op (evaluate(m, src, dst)) with the destination first, as the
// element loops' in-place kernel takes the operand it changes.
template <class Op>
struct IntoDestination
{
    template <class V, class M>
    static void evaluate(V& dst, const M& m, const V& src)
    {
        Op::evaluate(m, src, dst);
    }
};

template <class S, class T, class Op>
struct MatrixVecTask : public Task
{
    const Veriv::Matrix44<T>& m_matrix;
    const FixedArray<Veriv::Vec3<S>>& m_src;
    FixedArray<Veriv::Vec3<S>>& m_dst;

    MatrixVecTask(const Veriv::Matrix44<T>& matrix, const FixedArray<Veriv::Vec3<S>>& src,
                  FixedArray<Veriv::Vec3<S>>& dst)
        : m_matrix(matrix), m_src(src), m_dst(dst)
    {
    }

    void execute(size_t start, size_t end) override
    {
        // A local copy of the matrix: the compiler need not reload it after
        // every store into the destination.
        const Veriv::Matrix44<T> m = m_matrix;
        using V = Veriv::Vec3<S>;
        detail::runElementLoops<detail::ChangeInPlace<IntoDestination<Op>>>(
            detail::OperandTypes<FixedArray<V>&, const Veriv::Matrix44<T>&, const FixedArray<V>&>(), start, end, m_dst,
            m, m_src);
    }
};

} // namespace Vexel

#endif
