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

#include "VectorizedLoop.h"

namespace Vexel {
namespace detail {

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

    // Calls visit(k, element) for k in [0, count), element being the
    // array's element start + k * step.
    template <class Visit>
    VEXEL_VECTORIZED_LOOP void visit(size_t start, Py_ssize_t step, size_t count, Visit visit) const
    {
        if (indices)
        {
            const size_t* index = indices + start;
            for (size_t k = 0; k < count; ++k)
                visit(k, first[index[static_cast<ptrdiff_t>(k) * step] * stride]);
        }
        else if (step == 1 && stride == 1)
        {
            T* element = first + start;
            for (size_t k = 0; k < count; ++k)
                visit(k, element[k]);
        }
        else
        {
            T* element = first + start * stride;
            const ptrdiff_t jump = elementJump(step, count);
            for (size_t k = 0; k < count; ++k)
                visit(k, element[static_cast<ptrdiff_t>(k) * jump]);
        }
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
