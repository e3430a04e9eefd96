#ifndef VEXEL_FAILINGINDEXFORMS_H
#define VEXEL_FAILINGINDEXFORMS_H

// The failing-index forms (core/FailingIndexTask.h) of a vectorized task of
// Op, from three members of the task Derived:
//
//   run<Form>(start, end)       the task's loop with element operation Form;
//   search<Failure>(start, end) the first index Failure::fails, or end;
//   searchPays()                whether, on one thread, the search and the
//                               unfailing form take less time than the loop
//                               with the test: over unmasked operands of
//                               stride 1 they run as vector instructions,
//                               through masks and strides they do not.
//
// For an operation that cannot raise no index fails.

#include <core/FailingIndexTask.h>

#include <cstddef>

#include "ElementFailure.h"

namespace Vexel {
namespace detail {

template <class Derived, class Op>
struct FailingIndexForms : public FailingIndexTask
{
    void execute(size_t start, size_t end) override { derived().template run<Op>(start, end); }

    void executeWithoutFailure(size_t start, size_t end) override
    {
        derived().template run<Unfailing<Op>>(start, end);
    }

    size_t firstFailingIndex(size_t start, size_t end) override
    {
        if constexpr (ElementFailure<Op>::possible)
            return derived().template search<ElementFailure<Op>>(start, end);
        else
            return end;
    }

    void executeInIndexOrder(size_t start, size_t end) override
    {
        if (!derived().searchPays())
        {
            execute(start, end);
            return;
        }
        const size_t failing = firstFailingIndex(start, end);
        executeWithoutFailure(start, failing);
        if (failing < end)
            execute(failing, end);
    }

  private:
    Derived& derived() { return static_cast<Derived&>(*this); }
};

} // namespace detail
} // namespace Vexel

#endif
