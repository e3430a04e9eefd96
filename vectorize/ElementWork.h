#ifndef VEXEL_ELEMENTWORK_H
#define VEXEL_ELEMENTWORK_H

// What an element operation itself costs per index on one thread (ns),
// where that is far above the bytes its loop moves (IndexWork.h), named by
// a specialisation of ElementWork<Op> beside the operation:
//
//   static constexpr double unitStride = ...;  // in the unit-stride loop
//   static constexpr double oneAtATime = ...;  // in the strided and masked
//                                              // loops, which take one
//                                              // element at a time
//
// Every other operation costs only its bytes. The pool weighs the sum
// against the start of its workers, so an operation left out here is judged
// cheaper than it is and is given fewer threads, never a wrong result.

namespace Vexel {

template <class Op>
struct ElementWork
{
    static constexpr double unitStride = 0;
    static constexpr double oneAtATime = 0;
};

} // namespace Vexel

#endif
