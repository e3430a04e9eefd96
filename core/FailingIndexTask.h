#ifndef VEXEL_FAILINGINDEXTASK_H
#define VEXEL_FAILINGINDEXTASK_H

// Tasks whose element operation can raise part way through a range, run so
// that the pool leaves what the calling thread alone leaves: running the
// indices in order, that thread changes every index before the first one
// that raises, raises that index's exception, and leaves that index and
// every later one as they were.
//
// dispatchUpToFailure runs the pool's ranges of such a task so: each range
// is first searched for its first failing index (firstFailingIndex, which
// writes nothing), and the indices below the first failing index of the
// whole task are run without the test (executeWithoutFailure), by the
// thread that searched them when it can; then the indices from the first
// failing one on run on the calling thread in index order (execute), where
// that index raises. A pool that runs the task as one range runs it with
// executeInIndexOrder.
//
// A task whose failure leaves nothing but its exception (one that writes
// only a result the failure discards) needs no order between its ranges:
// dispatchEachInIndexOrder runs each range with executeInIndexOrder, and
// the pool raises the exception of the lowest range that raised, the one
// of the task's first failing index.

#include <cstddef>

#include "Task.h"

namespace Vexel {

struct FailingIndexTask : Task
{
    // The first index of [start, end) whose element raises, or end. Reads
    // only and raises nothing. It may name an index that does not raise
    // (the indices from there on then run on the calling thread), never
    // pass over one that does.
    virtual size_t firstFailingIndex(size_t start, size_t end) = 0;

    // execute over a range that holds no failing index.
    virtual void executeWithoutFailure(size_t start, size_t end) { execute(start, end); }

    // The whole task on one thread: execute, or the search and the two
    // forms above where those are the faster way to the same result.
    virtual void executeInIndexOrder(size_t start, size_t end) { execute(start, end); }
};

void dispatchUpToFailure(FailingIndexTask& task, size_t length);
void dispatchEachInIndexOrder(FailingIndexTask& task, size_t length);

} // namespace Vexel

#endif
