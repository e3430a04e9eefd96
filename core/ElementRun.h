#ifndef VEXEL_ELEMENTRUN_H
#define VEXEL_ELEMENTRUN_H

// The loops of slice reads, slice and mask assignment and conversion copies:
// an array's first element, stride and mask indices taken into locals once,
// then plain pointer reads and writes. ElementRun reaches the elements
// start, start + step, ... of an array in index order, as its own indexing
// does (through its mask, if it has one).

#include <Python.h>

#include <cstddef>
#include <type_traits>

#include "Task.h"
#include "VectorizedLoop.h"

namespace Vexel {
namespace detail {

// Runs of fewer elements than this are visited where they are: handing
// them to the pool would cost more than it saves.
constexpr size_t elementRunPoolMinimum = 32768;

template <class T>
struct ElementRun
{
    T* first;
    size_t stride;
    const size_t* indices;

    // The elements start, start + 1, ... as one plain run of memory, or null
    // when they are not (a mask, a stride, a step).
    T* plainRun(size_t start, Py_ssize_t step) const
    {
        return !indices && stride == 1 && step == 1 ? first + start : nullptr;
    }

    // The distance in memory between the elements start + k * step and
    // start + (k + 1) * step of a run of count elements. A step that the
    // run never takes (count below 2) may be of any size, up to the largest
    // slice step, and gives 0; with two elements or more both lie in the
    // array, so the product is at most the array's span.
    ptrdiff_t elementJump(Py_ssize_t step, size_t count) const
    {
        return count < 2 ? 0 : step * static_cast<ptrdiff_t>(stride);
    }

    // Element k, as the array's own indexing reaches it.
    T& at(size_t k) const { return first[(indices ? indices[k] : k) * stride]; }

    // Calls visit(k, element) for k in [begin, end), element being the
    // array's element start + k * step of a run of count elements.
    template <class Visit>
    VEXEL_VECTORIZED_LOOP void visitPart(size_t start, Py_ssize_t step, size_t count, size_t begin, size_t end,
                                         Visit& visit) const
    {
        if (indices)
        {
            const size_t* index = indices + start;
            for (size_t k = begin; k < end; ++k)
                visit(k, first[index[static_cast<ptrdiff_t>(k) * step] * stride]);
        }
        else if (step == 1 && stride == 1)
        {
            T* element = first + start;
            for (size_t k = begin; k < end; ++k)
                visit(k, element[k]);
        }
        else
        {
            T* element = first + start * stride;
            const ptrdiff_t jump = elementJump(step, count);
            for (size_t k = begin; k < end; ++k)
                visit(k, element[static_cast<ptrdiff_t>(k) * jump]);
        }
    }

    // Calls visit(k, element) for k in [0, count) in index order, on the
    // calling thread.
    template <class Visit>
    void visit(size_t start, Py_ssize_t step, size_t count, Visit visit) const
    {
        runVectorizedLoop<&ElementRun::visitPart<Visit>>(this, start, step, count, 0, count, visit);
    }

    // out[k] = element start + k * step for k in [begin, end). A strided
    // run reads four elements before it writes them: a read that follows
    // a write to an address of the same offset in its page waits for it,
    // and new storage often lies at the source's offsets.
    VEXEL_VECTORIZED_LOOP void copyPart(size_t start, Py_ssize_t step, size_t count, size_t begin, size_t end,
                                        std::remove_const_t<T>* out) const
    {
        if (indices || (step == 1 && stride == 1))
        {
            auto copy = [out](size_t k, const T& element) { out[k] = element; };
            visitPart(start, step, count, begin, end, copy);
            return;
        }
        const T* element = first + start * stride;
        const ptrdiff_t jump = elementJump(step, count);
        size_t k = begin;
        for (; k + 4 <= end; k += 4)
        {
            const T* at = element + static_cast<ptrdiff_t>(k) * jump;
            const std::remove_const_t<T> a = at[0], b = at[jump], c = at[2 * jump], d = at[3 * jump];
            out[k] = a;
            out[k + 1] = b;
            out[k + 2] = c;
            out[k + 3] = d;
        }
        for (; k < end; ++k)
            out[k] = element[static_cast<ptrdiff_t>(k) * jump];
    }

    // The same calls as visit in any order, as tasks over the pool for a
    // long run: for a visit that writes only to its own k (or element) and
    // reads nothing another call writes.
    template <class Visit>
    void visitApart(size_t start, Py_ssize_t step, size_t count, Visit visit) const
    {
        runApart(count, [&](size_t begin, size_t end) {
            runVectorizedLoop<&ElementRun::visitPart<Visit>>(this, start, step, count, begin, end, visit);
        });
    }

    // copyPart over the whole run, as tasks over the pool for a long run.
    void copyApart(size_t start, Py_ssize_t step, size_t count, std::remove_const_t<T>* out) const
    {
        runApart(count, [&](size_t begin, size_t end) {
            runVectorizedLoop<&ElementRun::copyPart>(this, start, step, count, begin, end, out);
        });
    }

  private:
    // part(begin, end) over [0, count): where it is for a short run, else
    // as a task through the dispatcher.
    template <class Part>
    static void runApart(size_t count, const Part& part)
    {
        if (count < elementRunPoolMinimum)
        {
            part(0, count);
            return;
        }
        struct PartTask final : Task
        {
            const Part& part;
            explicit PartTask(const Part& p) : part(p) {}
            void execute(size_t begin, size_t end) override { part(begin, end); }
        } task(part);
        dispatchTask(task, count);
    }
};

template <class A>
auto elementRun(A& array)
{
    using T = std::remove_reference_t<decltype(array[0])>;
    return ElementRun<T>{array.data(), array.stride(), array.maskIndices()};
}

} // namespace detail
} // namespace Vexel

#endif
