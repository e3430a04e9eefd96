#ifndef VEXEL_HOST_HOSTWORKERPOOL_H
#define VEXEL_HOST_HOSTWORKERPOOL_H

// The worker pool the host module installs: count - 1 threads of its own
// plus the calling thread, which take the chunks of a range one at a time.
//
// runTask cuts [0, length) into chunks of at least minimumChunk indices
// (chunkCount) and announces them; the calling thread and every worker that
// is running take the next chunk from a shared counter until none is left,
// so a worker that the system has not run yet holds nothing up: when none
// has started, the caller runs every chunk itself. The caller then waits
// only for chunks that workers have taken and not finished. A thread keeps
// its own tid (the caller 0, worker w w) for every chunk it runs, so one
// tid never runs two chunks at once.
//
// A range of fewer than two chunks, a call while the pool is busy with
// another range (a second caller, or a task dispatching from a chunk on the
// calling thread) and every call in a child made by fork() run the task
// inline with tid 0. Every chunk runs to its end (or to an exception that
// it raises); the exception thrown to the caller, once all chunks have
// stopped, is the one of the lowest chunk that raised: the one the calling
// thread alone, running the chunks in index order, would meet first.
//
// The counter word holds the range's number of chunks and the next chunk
// to take: one atomic increment takes a chunk, or tells a thread that comes
// late that none is left, so it reads nothing else of the range. A thread
// that has taken a chunk reads the range's fields while the caller still
// waits for that chunk.
//
// How many threads take part is chosen per range (WakeChoice.h). A task
// that gives its work per index (Task::indexNs) is judged by its work
// against the time a worker takes to start on a range, estimated from the
// starts of workers that watched and of workers that slept
// (StartEstimates.h); the threads are also held to the CPUs of the affinity
// set that the machine leaves idle, counted at a look at the machine's
// runnable threads at most every loadLookPeriod (MachineLoad.h). A range
// worth one thread is not announced: the caller runs it as one piece. When
// no range has been announced for a while and the estimates leave a range
// to the caller that workers starting at the least start counted would be
// worth, the range is offered to one worker, whose start measures the
// estimate again. A task without an estimate gets every thread.
// The threads beyond the caller take part through seats: a worker that
// finds none left runs nothing of the range.
//
// A worker that has finished watches for the next announcement while it
// runs, for spinWatch while every worker has an idle CPU, for less on a
// busier machine (a look that finds no chunk or seat left does not start
// the watch anew), then sleeps; a worker that sees a range with chunks and
// seats left wakes up to two sleepers, and the caller wakes one only when
// every worker sleeps. The caller waits for the last chunks the same way,
// watching for spinWatch, then sleeping.

#include <core/Task.h>

#include "StartEstimates.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace VexelHost {

class HostWorkerPool : public Vexel::WorkerPool
{
  public:
    using Clock = std::chrono::steady_clock;
    HostWorkerPool(size_t count, size_t minimumChunk);
    // At most maximumCount threads, the caller included.
    static constexpr size_t maximumCount = 255;
    ~HostWorkerPool() override;
    HostWorkerPool(const HostWorkerPool&) = delete;
    HostWorkerPool& operator=(const HostWorkerPool&) = delete;

    size_t workerCount() override { return m_count; }
    void runTask(Vexel::Task& task, size_t length) override;
    bool isWorkerThread() override { return t_ownPool == this; }

    // Number of chunks runTask cuts a range of length indices into: as many
    // of minimumChunk indices as fit, at most maximumChunks, and 1 in a pool
    // of one thread. Chunk c is [c * length / chunks, (c + 1) * length /
    // chunks): the chunks differ in length by at most one index.
    size_t chunkCount(size_t length) const;
    static constexpr size_t maximumChunks = 0xffff;

    // How long a thread watches for its next step, counting only the time
    // it runs, before it sleeps.
    static constexpr std::chrono::microseconds spinWatch{200};
    static constexpr std::chrono::milliseconds loadLookPeriod{50};

  private:
    void workerLoop(int tid);
    bool takeChunk(size_t& chunk, size_t& chunks);
    // Takes and runs chunks until none is left.
    bool runChunks(int tid);
    void runChunk(size_t chunk, size_t chunks, int tid);
    size_t threadsFor(double workNs, Clock::time_point now);
    void lookAtLoad(Clock::time_point now);
    void announce(size_t threads, Clock::time_point now);
    void noteStart(Clock::duration slept);
    void wakeSleepers();
    // The announcement count once it differs from seen; slept is how long
    // the worker slept before the range was announced, zero if it watched.
    uint32_t waitForRange(uint32_t seen, Clock::duration& spun, Clock::duration& slept);
    void waitForChunks(size_t chunks);
    bool forkedAway() const;
    void keepError(size_t chunk, std::exception_ptr error);

    const size_t m_count;
    const size_t m_minimumChunk;
    const uint64_t m_forkGeneration;
    std::vector<std::thread> m_threads;

    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_stop{false};
    std::atomic<uint32_t> m_sleepingWorkers{0};
    std::atomic<bool> m_callerSleeps{false};
    // Number of chunks in the high half, next chunk to take in the low half.
    alignas(64) std::atomic<uint64_t> m_claims{0};
    // Counts the announced ranges; the sleepers wait on it. Stop counts too.
    alignas(64) std::atomic<uint32_t> m_announced{0};
    // Chunks of the range in progress that have finished.
    alignas(64) std::atomic<uint32_t> m_finished{0};
    // Workers that may still take part in the announced range; below 0 once
    // late ones have found none.
    alignas(64) std::atomic<int32_t> m_seats{0};
    // When the range was announced (ns of Clock), and the times from there
    // to a worker's start on it.
    std::atomic<int64_t> m_announcedAt{0};
    StartEstimates m_starts;
    // How long a worker watches for the next range (ns).
    std::atomic<int64_t> m_workerWatch;

    // The range in progress: written by the caller before it announces the
    // range, read by the threads that have taken a chunk of it.
    Vexel::Task* m_task = nullptr;
    size_t m_length = 0;
    // The lowest chunk that raised, and its exception.
    std::mutex m_errorMutex;
    size_t m_errorChunk = 0;
    std::exception_ptr m_error;

    // The CPUs of the affinity set and of the machine, and the callers'
    // view of its load: the threads not of this pool that ran at the looks,
    // and the CPUs of the set they left.
    const size_t m_setCpus;
    const size_t m_onlineCpus;
    double m_othersRunning = 0;
    size_t m_idleCpus;
    Clock::time_point m_nextLoadLook{};

    static thread_local HostWorkerPool* t_ownPool;
};

} // namespace VexelHost

#endif
