#ifndef VEXEL_CALLINGTHREADLOOPS_H
#define VEXEL_CALLINGTHREADLOOPS_H

// The element loops of the members that run on the calling thread, without
// a task and without the pool: the loops of VectorizedElementLoops.h over
// the whole range, inline. The caller keeps or gives up the interpreter
// lock and holds the floating-point trap scope, as its member requires, and
// checks the lengths. Operands are arrays, read through their masks and
// strides, or scalars, the same at every index.
//
//   mapOnCallingThread<Op, R>(length, operands...)  a new FixedArray<R>,
//       element i Op::evaluate(the operands' elements i)
//   storeOnCallingThread<Op>(result, operands...)  the same into a new,
//       dense result that exists already
//   changeOnCallingThread<Op>(self, operands...)  Op::evaluate(self's
//       element i, the operands' elements i) for every index of self

#include <core/FixedArray.h>

#include <cstddef>

#include "VectorizedElementLoops.h"
#include "VectorizedOperands.h"

namespace Vexel {

template <class Op, class R, class... Operands>
void storeOnCallingThread(FixedArray<R>& result, const Operands&... operands)
{
    detail::runElementLoops<detail::StoreResult<Op>>(detail::OperandTypes<FixedArray<R>&, const Operands&...>(), 0,
                                                     static_cast<size_t>(result.len()), result, operands...);
}

template <class Op, class R, class... Operands>
FixedArray<R> mapOnCallingThread(size_t length, const Operands&... operands)
{
    FixedArray<R> result(static_cast<Py_ssize_t>(length), LeaveUninitialized);
    storeOnCallingThread<Op>(result, operands...);
    return result;
}

template <class Op, class T, class... Operands>
void changeOnCallingThread(FixedArray<T>& self, const Operands&... operands)
{
    detail::runElementLoops<detail::ChangeInPlace<Op>>(detail::OperandTypes<FixedArray<T>&, const Operands&...>(), 0,
                                                       static_cast<size_t>(self.len()), self, operands...);
}

} // namespace Vexel

#endif
