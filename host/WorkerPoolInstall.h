#ifndef VEXEL_HOST_WORKERPOOLINSTALL_H
#define VEXEL_HOST_WORKERPOOLINSTALL_H

#include <cstddef>

namespace VexelHost {

// The shortest chunk the pool hands out. Measured on the cheapest operation
// (a float add): a range gains from two chunks of this size, and taking a
// chunk costs about 0.2 us while eight threads take them, a few percent of
// the chunk's 5 us on one thread; shorter chunks cost more, longer ones
// balance ranges of 10^6 indices worse over eight threads.
constexpr size_t minimumPoolChunk = 16384;

// The most threads VEXEL_NUM_THREADS can ask for, and the most the default
// takes.
constexpr size_t maximumConfiguredCount = 64;
constexpr size_t maximumDefaultCount = 8;

// Worker count from VEXEL_NUM_THREADS: decimal digits, optionally after a
// '+' and with white space around them, giving a number from 1 to
// maximumConfiguredCount as given, a larger one capped; unset or empty, the
// CPUs this process may run on, at most maximumDefaultCount. A value that is
// capped or ignored (any other text, or below 1) is named in a warning on
// standard error. Called with the interpreter lock held.
size_t configuredWorkerCount();

// Installs the module's pool once, unless the count is 1. The pool lives
// until the process ends: its threads wait idle between ranges, and
// nothing at interpreter exit has to stop them.
void installWorkerPool();

} // namespace VexelHost

#endif
