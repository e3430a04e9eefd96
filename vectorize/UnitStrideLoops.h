#ifndef VEXEL_UNITSTRIDELOOPS_H
#define VEXEL_UNITSTRIDELOOPS_H

// The fast loops of the vectorized tasks: every array operand unmasked with
// stride 1, reached through cursors (VectorizedAccess.h). They compute the
// same elements in the same order as the direct loops; only the addressing
// is simpler, which lets the compiler turn them into vector instructions.
// They ask for the vectorizer themselves (core/VectorizedLoop.h).

#include <algorithm>
#include <cstddef>

#include <core/VectorizedLoop.h>

namespace Vexel {

// An operation whose evaluate takes a rare branch, which keeps its loop
// scalar, may name its common case in a specialisation (shown for one
// operand; an operation of several takes them all, in the same order):
//
//   static constexpr bool exists = true;
//   static bool applies(const A& a);   // true when the common form gives
//                                      // exactly what evaluate gives
//   static R evaluate(const A& a);     // the common form, without branches
//                                      // (or void evaluate(A& a) in place)
//
// The unit-stride loops of such an operation then run in blocks, each in
// the common form when all its elements pass applies and element by
// element with the operation's own evaluate otherwise. A value loop computes
// the common form while it tests, and computes a block again only when one
// of its elements failed; an in-place loop tests a block before it changes
// it. The common form must be harmless for any element.
template <class Op>
struct CommonCase
{
    static constexpr bool exists = false;
};

namespace detail {

// Elements per block of the common-case loops: a block read again is read
// from the first-level cache.
inline constexpr size_t commonCaseBlockLength = 256;

inline size_t commonCaseBlockEnd(size_t first, size_t end)
{
    return first + std::min(end - first, commonCaseBlockLength);
}

// A result is always a new array that no operand shares. The block flags
// are ints, as a bool flag keeps the loop scalar.
template <class Op, class R, class... Cs>
VEXEL_VECTORIZED_LOOP void unitStrideLoop(R* __restrict result, size_t start, size_t end, Cs... a)
{
    if constexpr (CommonCase<Op>::exists)
    {
        for (size_t first = start, last; first < end; first = last)
        {
            last = commonCaseBlockEnd(first, end);
            unsigned failed = 0;
            for (size_t i = first; i < last; ++i)
            {
                failed |= CommonCase<Op>::applies(a[i]...) ? 0u : 1u;
                result[i] = CommonCase<Op>::evaluate(a[i]...);
            }
            if (failed != 0)
                for (size_t i = first; i < last; ++i)
                    result[i] = Op::evaluate(a[i]...);
        }
    }
    else
    {
        for (size_t i = start; i < end; ++i)
            result[i] = Op::evaluate(a[i]...);
    }
}

// In place: self, the first cursor, may be its own argument, so nothing is
// assumed about overlap.
template <class Op, class... Cs>
VEXEL_VECTORIZED_LOOP void unitStrideVoidLoop(size_t start, size_t end, Cs... a)
{
    if constexpr (CommonCase<Op>::exists)
    {
        for (size_t first = start, last; first < end; first = last)
        {
            last = commonCaseBlockEnd(first, end);
            unsigned passed = 1;
            for (size_t i = first; i < last; ++i)
                passed &= CommonCase<Op>::applies(a[i]...) ? 1u : 0u;
            if (passed != 0)
                for (size_t i = first; i < last; ++i)
                    CommonCase<Op>::evaluate(a[i]...);
            else
                for (size_t i = first; i < last; ++i)
                    Op::evaluate(a[i]...);
        }
    }
    else
    {
        for (size_t i = start; i < end; ++i)
            Op::evaluate(a[i]...);
    }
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
