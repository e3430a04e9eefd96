#ifndef VEXEL_THREADENDPARKING_H
#define VEXEL_THREADENDPARKING_H

// A finalizing interpreter ends every thread but its own that asks it for
// the lock, with pthread_exit, also inside Python code a bound call called
// (a sequence's __getitem__, a number's __float__, an index's __index__).
// The unwinding that ends the thread cannot pass the library's frames:
// their destructors would drop Python references without the lock, and the
// bindings' catch-all handlers would swallow it (the process then aborts).
// Such a thread waits instead, holding nothing, until the process exits; it
// would never run Python again anyway.

namespace Vexel {

[[noreturn]] void parkUntilProcessExit();

// From now on, the calling thread parks when the finalizing interpreter
// ends it, wherever it is then, before a single frame of it unwinds. Made
// first by every call of the module's own bound functions
// (ThreadEndGuardedOverloads.h) and by the slots the library puts in the
// interpreter's own type slots, which no bound call precedes; a thread that
// never calls the module is left as the interpreter made it.
void parkThisThreadIfFinalizationEndsIt();

} // namespace Vexel

#endif
