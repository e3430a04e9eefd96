#ifndef VEXEL_FAILINGINDEXTASK_H
#define VEXEL_FAILINGINDEXTASK_H

// Tasks whose element operation can raise part way through a range, run so
// that the pool leaves what the calling thread alone leaves: running the
// indices in order, that thread changes every index before the first one
// that raises, raises that index's exception, and leaves that index and
// every later one as they were.
//
// dispatchUpToFailure runs such a task without waiting for another
// thread's progress. Over the pool, each range is searched for its first
// failing index (firstFailingIndex, which writes nothing), and the lowest
// index found is kept in one atomic: a range that starts at it or later is
// not searched. The ranges searched from index 0 up without a failure make
// a frontier. A range that the frontier has passed when its search ends is
// run at once without the test (executeWithoutFailure) by the thread that
// searched it; one it has not passed is left, and run so by that thread
// when it comes back with another range and finds it passed, or else over
// the pool once the search has ended. Then the indices from the first
// failing one on run on the calling thread in index order (execute), where
// that index raises. A pool that runs the search as one range has the task
// run there at once, with executeInIndexOrder.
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
    // (the indices from there on then run with the test), never pass over
    // one that does.
    virtual size_t firstFailingIndex(size_t start, size_t end) = 0;

    // execute over a range that holds no failing index.
    virtual void executeWithoutFailure(size_t start, size_t end) = 0;

    // Whether, on one thread, the search and executeWithoutFailure take
    // less time than execute.
    virtual bool searchPays() { return true; }

    // The range on one thread in index order: the search, the indices
    // below the index it names without the test and the rest with it where
    // that pays, else execute.
    void executeInIndexOrder(size_t start, size_t end);
};

void dispatchUpToFailure(FailingIndexTask& task, size_t length);
void dispatchEachInIndexOrder(FailingIndexTask& task, size_t length);

} // namespace Vexel

#endif
