#ifndef VEXEL_ELEMENTFAILURE_H
#define VEXEL_ELEMENTFAILURE_H

// The element operations that can raise inside a task's loop, named by a
// specialisation of ElementFailure<Op> beside the operation:
//
//   static constexpr bool possible = true;
//   static bool fails(const A& a, ...);  // the operands' elements of one
//                                        // index, in the task's order: true
//                                        // for every index Op raises at
//   using Unfailing = ...;               // an operation that does what Op
//                                        // does where fails() is false,
//                                        // without the test
//
// A task of such an operation, in place or with a result, runs up to its
// first failing index (VectorizedDispatch.h, core/FailingIndexTask.h); the
// tasks of every other operation are plain tasks. The divisions are not
// named: their divisors are refused before anything is computed
// (DivisorCheck.h). An operation that can raise and is not named here (the
// integer vectors' point products with a 4x4 matrix, whose w may be 0) has
// a result and no in-place form: what it leaves is only its exception,
// which the pool takes from the lowest failing range.

namespace Vexel {

template <class Op>
struct ElementFailure
{
    static constexpr bool possible = false;
};

} // namespace Vexel

#endif
