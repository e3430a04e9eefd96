#ifndef VEXEL_HOST_WORKERPOOLINSTALL_H
#define VEXEL_HOST_WORKERPOOLINSTALL_H

#include <cstddef>

namespace VexelHost {

// Pieces of a range shorter than this many indices cost more to hand to
// another thread than to run where they are: measured on the cheapest
// operations (a float add), which gain from two pieces of this size, while
// the costlier ones (a vector length) gain from pieces half as long.
constexpr size_t minimumPoolPiece = 16384;

// Worker count from VEXEL_NUM_THREADS: a positive number as given (at most
// 64), otherwise the machine's hardware threads, at most 8.
size_t configuredWorkerCount();

// Installs the module's pool once, unless the count is 1. The pool lives
// until the process ends: its threads wait idle between ranges, and
// nothing at interpreter exit has to stop them.
void installWorkerPool();

} // namespace VexelHost

#endif
