#ifndef VEXEL_MATRIXVECTASK_H
#define VEXEL_MATRIXVECTASK_H

// The transform of a Vec3 array by a 4x4 matrix as a task: element i of the
// destination is Op applied to element i of the source, both read through
// their masks and strides. S is the vector, T the matrix element type. The
// task holds references only; each sub-range writes its own elements.

#include <core/FixedArray.h>
#include <core/Task.h>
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
        if (!m_src.isMaskedReference() && !m_dst.isMaskedReference())
        {
            const Veriv::Vec3<S>* src = m_src.data();
            Veriv::Vec3<S>* dst = m_dst.data();
            const size_t srcStride = m_src.stride(), dstStride = m_dst.stride();
            for (size_t i = start; i < end; ++i)
                Op::evaluate(m, src[i * srcStride], dst[i * dstStride]);
        }
        else
        {
            for (size_t i = start; i < end; ++i)
                Op::evaluate(m, m_src[i], m_dst[i]);
        }
    }
};

} // namespace Vexel

#endif
