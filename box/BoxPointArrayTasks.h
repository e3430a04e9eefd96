#ifndef VEXEL_BOXPOINTARRAYTASKS_H
#define VEXEL_BOXPOINTARRAYTASKS_H

// A box extended by, or tested against, every point of a point array, as
// tasks through the dispatcher. Both run with the interpreter lock held and
// without a floating-point trap scope.
//
// ExtendByTask keeps one partial box per thread id; the partial boxes are
// merged into the target after the dispatch. A pool that hands out a thread
// id outside the partial boxes (one that numbers from 1, or reports no
// workers) does not make the task write out of bounds: such a range is
// gathered in a box of its own and merged, under a lock, into the spill box,
// which is merged with the others.

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

#include <core/FixedArray.h>
#include <core/Task.h>
#include <vectorize/VectorizedElementLoops.h>
#include <veriv/Box.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

namespace Vexel {

namespace detail {

// Calls body(i, point i) for i in [start, end), through mask and stride:
// the gathering loop of the partial boxes.
template <class V, class Body>
inline void forEachPoint(const FixedArray<V>& points, size_t start, size_t end, Body&& body)
{
    if (points.isMaskedReference())
    {
        for (size_t i = start; i < end; ++i)
            body(i, points[i]);
        return;
    }
    const V* data = points.data();
    const size_t stride = points.stride();
    for (size_t i = start; i < end; ++i)
        body(i, data[i * stride]);
}

template <class V>
void extendByPoints(Veriv::Box<V>& box, const FixedArray<V>& points, size_t start, size_t end)
{
    forEachPoint(points, start, end, [&box](size_t, const V& p) { box.extendBy(p); });
}

} // namespace detail

template <class V>
struct ExtendByTask : public Task
{
    std::vector<Veriv::Box<V>>& boxes;
    const FixedArray<V>& points;
    Veriv::Box<V> spill;
    std::mutex spillMutex;

    ExtendByTask(std::vector<Veriv::Box<V>>& b, const FixedArray<V>& p) : boxes(b), points(p) {}

    void execute(size_t start, size_t end, int tid) override
    {
        if (tid >= 0 && static_cast<size_t>(tid) < boxes.size())
        {
            detail::extendByPoints(boxes[static_cast<size_t>(tid)], points, start, end);
            return;
        }
        Veriv::Box<V> range;
        detail::extendByPoints(range, points, start, end);
        std::lock_guard<std::mutex> lock(spillMutex);
        spill.extendBy(range);
    }

    void execute(size_t, size_t) override
    {
        Zid::throwExc<Zid::NoImplExc>("Box::ExtendBy execute requires a thread id");
    }
};

template <class V>
struct op_boxIntersects
{
    static int evaluate(const Veriv::Box<V>& b, const V& p) { return b.intersects(p) ? 1 : 0; }
};

template <class V>
struct IntersectsTask : public Task
{
    const Veriv::Box<V>& box;
    const FixedArray<V>& points;
    FixedArray<int>& result;

    IntersectsTask(const Veriv::Box<V>& b, const FixedArray<V>& p, FixedArray<int>& r) : box(b), points(p), result(r)
    {
    }

    // The element loops of the vectorized tasks, over a local copy of the
    // box, into the dense result.
    void execute(size_t start, size_t end) override
    {
        const Veriv::Box<V> b = box;
        detail::runElementLoops<detail::StoreResult<op_boxIntersects<V>>>(
            detail::OperandTypes<FixedArray<int>&, const Veriv::Box<V>&, const FixedArray<V>&>(), start, end, result, b,
            points);
    }
};

template <class V>
void boxExtendByArray(Veriv::Box<V>& box, const FixedArray<V>& points)
{
    std::vector<Veriv::Box<V>> boxes(std::max<size_t>(workers(), 1));
    ExtendByTask<V> task(boxes, points);
    dispatchTask(task, static_cast<size_t>(points.len()));
    for (const Veriv::Box<V>& partial : boxes)
        box.extendBy(partial);
    box.extendBy(task.spill);
}

template <class V>
FixedArray<int> boxIntersectsArray(Veriv::Box<V>& box, const FixedArray<V>& points)
{
    const Py_ssize_t length = points.len();
    FixedArray<int> result(length, LeaveUninitialized);
    IntersectsTask<V> task(box, points, result);
    dispatchTask(task, static_cast<size_t>(length));
    return result;
}

} // namespace Vexel

#endif
