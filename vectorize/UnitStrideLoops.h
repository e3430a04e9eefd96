#ifndef VEXEL_UNITSTRIDELOOPS_H
#define VEXEL_UNITSTRIDELOOPS_H

// The fast loops of the vectorized tasks: every array operand unmasked with
// stride 1, reached through cursors (VectorizedAccess.h). They compute the
// same elements in the same order as the direct loops; only the addressing
// is simpler, which lets the compiler turn them into vector instructions.
// They ask for the vectorizer themselves (core/VectorizedLoop.h).

#include <cstddef>

#include <core/VectorizedLoop.h>

namespace Vexel {
namespace detail {

// A result is always a new array that no operand shares.
template <class Op, class R, class C1>
VEXEL_VECTORIZED_LOOP void unitStrideLoop(R* __restrict result, C1 a1, size_t start, size_t end)
{
    for (size_t i = start; i < end; ++i)
        result[i] = Op::evaluate(a1[i]);
}

template <class Op, class R, class C1, class C2>
VEXEL_VECTORIZED_LOOP void unitStrideLoop(R* __restrict result, C1 a1, C2 a2, size_t start, size_t end)
{
    for (size_t i = start; i < end; ++i)
        result[i] = Op::evaluate(a1[i], a2[i]);
}

template <class Op, class R, class C1, class C2, class C3>
VEXEL_VECTORIZED_LOOP void unitStrideLoop(R* __restrict result, C1 a1, C2 a2, C3 a3, size_t start,
                                          size_t end)
{
    for (size_t i = start; i < end; ++i)
        result[i] = Op::evaluate(a1[i], a2[i], a3[i]);
}

// In place: self may be its own argument, so nothing is assumed about
// overlap.
template <class Op, class C1>
VEXEL_VECTORIZED_LOOP void unitStrideVoidLoop(C1 self, size_t start, size_t end)
{
    for (size_t i = start; i < end; ++i)
        Op::evaluate(self[i]);
}

template <class Op, class C1, class C2>
VEXEL_VECTORIZED_LOOP void unitStrideVoidLoop(C1 self, C2 a2, size_t start, size_t end)
{
    for (size_t i = start; i < end; ++i)
        Op::evaluate(self[i], a2[i]);
}

// Whether any element satisfies the test; reads them all, with no early
// exit, so that the loop vectorizes.
template <class Test, class T>
VEXEL_VECTORIZED_LOOP bool unitStrideAny(const T* first, size_t length)
{
    bool found = false;
    for (size_t i = 0; i < length; ++i)
        found |= Test::test(first[i]);
    return found;
}

} // namespace detail
} // namespace Vexel

#endif
