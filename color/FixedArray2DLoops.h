#ifndef VEXEL_FIXEDARRAY2DLOOPS_H
#define VEXEL_FIXEDARRAY2DLOOPS_H

// The element loops of the grids, run as one task over the elements, row
// by row (y outer, x inner), each element visited once:
//
//   gridFill(out, f, in...)     out(x, y) = f(in(x, y)...); out is new
//                               storage that no operand shares
//   gridUpdate(self, f, in...)  self(x, y) = f(self(x, y), in(x, y)...); an
//                               operand may share self's storage
//   gridAny(g, test)            whether test holds for any element
//
// f is called with the operands' elements (scalars it captures). When every
// grid involved is packed (rows back to back, x fastest) the loop is one
// flat pass over plain pointers, which the compiler turns into vector
// instructions; otherwise each grid is read through its own strides. An
// operand element is read before the element of self it combines with is
// written, so a view of self's own storage is a sound operand. The engine
// takes the lengths as they are: callers test them first. Included by
// FixedArray2D.h after the class.

#include <core/Task.h>
#include <core/VectorizedLoop.h>

#include <algorithm>
#include <cstddef>

namespace Vexel {
namespace detail {

// Rows back to back, x fastest: element (x, y) is element x + y * lengthX.
template <class E>
bool isPacked(const FixedArray2D<E>& g)
{
    return g.strideX() == 1 && g.strideY() == g.lengthX();
}

// One grid's addressing: element (x, y) is at data + x * stepX + y * stepY.
template <class E>
struct GridCursor
{
    E* data;
    std::ptrdiff_t stepX;
    std::ptrdiff_t stepY;

    E& at(size_t x, size_t y) const
    {
        return data[static_cast<std::ptrdiff_t>(x) * stepX + static_cast<std::ptrdiff_t>(y) * stepY];
    }
};

template <class E>
GridCursor<const E> readCursor(const FixedArray2D<E>& g)
{
    const auto stepX = static_cast<std::ptrdiff_t>(g.strideX());
    return {g.data(), stepX, stepX * static_cast<std::ptrdiff_t>(g.strideY())};
}

template <class E>
GridCursor<E> writeCursor(FixedArray2D<E>& g)
{
    const auto stepX = static_cast<std::ptrdiff_t>(g.strideX());
    return {g.data(), stepX, stepX * static_cast<std::ptrdiff_t>(g.strideY())};
}

template <class R, class F, class... E>
VEXEL_VECTORIZED_LOOP void packedFill(R* __restrict out, size_t start, size_t end, F f, const E*... in)
{
    for (size_t i = start; i < end; ++i)
        out[i] = f(in[i]...);
}

template <class R, class F, class... E>
VEXEL_VECTORIZED_LOOP void packedUpdate(R* self, size_t start, size_t end, F f, const E*... in)
{
    for (size_t i = start; i < end; ++i)
        self[i] = f(self[i], in[i]...);
}

// Elements start to end of a grid lengthX wide, in row order.
template <bool Update, class R, class F, class... E>
void stridedLoop(GridCursor<R> out, size_t lengthX, size_t start, size_t end, F f, GridCursor<const E>... in)
{
    size_t y = start / lengthX;
    size_t x = start % lengthX;
    for (size_t i = start; i < end; ++y, x = 0)
    {
        const size_t stop = std::min(lengthX, x + (end - i));
        for (size_t a = x; a < stop; ++a)
        {
            R& r = out.at(a, y);
            if constexpr (Update)
                r = f(r, in.at(a, y)...);
            else
                r = f(in.at(a, y)...);
        }
        i += stop - x;
    }
}

template <class Range>
struct GridTask final : Task
{
    explicit GridTask(const Range& range) : m_range(range) {}
    void execute(size_t start, size_t end) override { m_range(start, end); }
    const Range& m_range;
};

template <bool Update, class R, class F, class... E>
void runGridLoop(FixedArray2D<R>& out, F f, const FixedArray2D<E>&... in)
{
    const size_t n = out.len();
    if (n == 0)
        return;
    const bool packed = isPacked(out) && (isPacked(in) && ...);
    const auto range = [&](size_t start, size_t end) {
        if (!packed)
            stridedLoop<Update>(writeCursor(out), out.lengthX(), start, end, f, readCursor(in)...);
        else if constexpr (Update)
            runVectorizedLoop<&packedUpdate<R, F, E...>>(out.data(), start, end, f, static_cast<const E*>(in.data())...);
        else
            runVectorizedLoop<&packedFill<R, F, E...>>(out.data(), start, end, f, static_cast<const E*>(in.data())...);
    };
    GridTask<decltype(range)> task(range);
    dispatchTask(task, n);
}

template <class Test, class E>
VEXEL_VECTORIZED_LOOP bool packedAny(const E* g, size_t n, Test test)
{
    bool found = false;
    for (size_t i = 0; i < n; ++i)
        found |= test(g[i]);
    return found;
}

} // namespace detail

template <class R, class F, class... E>
void gridFill(FixedArray2D<R>& out, F f, const FixedArray2D<E>&... in)
{
    detail::runGridLoop<false>(out, f, in...);
}

template <class R, class F, class... E>
void gridUpdate(FixedArray2D<R>& self, F f, const FixedArray2D<E>&... in)
{
    detail::runGridLoop<true>(self, f, in...);
}

// A new grid of the first operand's lengths, element (x, y) f(in(x, y)...).
template <class R, class F, class E, class... Rest>
FixedArray2D<R> gridMap(F f, const FixedArray2D<E>& first, const FixedArray2D<Rest>&... rest)
{
    FixedArray2D<R> result(static_cast<Py_ssize_t>(first.lengthX()), static_cast<Py_ssize_t>(first.lengthY()),
                           LeaveUninitialized);
    gridFill(result, f, first, rest...);
    return result;
}

template <class E, class Test>
bool gridAny(const FixedArray2D<E>& g, Test test)
{
    if (detail::isPacked(g))
        return runVectorizedLoop<&detail::packedAny<Test, E>>(static_cast<const E*>(g.data()), g.len(), test);
    const detail::GridCursor<const E> cursor = detail::readCursor(g);
    bool found = false;
    for (size_t y = 0; y < g.lengthY(); ++y)
        for (size_t x = 0; x < g.lengthX(); ++x)
            found |= test(cursor.at(x, y));
    return found;
}

} // namespace Vexel

#endif
