#ifndef VEXEL_HOST_HOSTWORKERPOOL_H
#define VEXEL_HOST_HOSTWORKERPOOL_H

// The worker pool the host module installs: count - 1 threads of its own
// plus the calling thread, each running one contiguous piece of a range.
//
// runTask splits [0, length) only when every piece gets at least
// minimumPiece indices; shorter ranges, a call while the pool is busy with
// another range (a second caller, or a task dispatching from its own piece
// on the calling thread) and every call in a child made by fork() run the
// task inline with tid 0. Every piece runs to its end; the first exception
// of any piece is thrown to the caller after all pieces have stopped.
//
// A range is handed over through atomics: a worker that has finished a
// piece watches for the next range for a short while (spinWatch) before it
// sleeps on the condition variable, and the caller watches the count of
// pieces still running the same way, so that array operations in a row pay
// no thread wake-up. The sleeper counts say whether a notification is due.
// A range is announced by one word, its ticket (a generation count and the
// number of pieces): a worker whose piece number is not below that count
// skips the range without reading anything else of it, and a worker that
// has a piece is waited for, so the range's fields stay as they are until
// every piece is done.

#include <core/Task.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    HostWorkerPool(size_t count, size_t minimumPiece);
    // At most maximumCount threads, the caller included.
    static constexpr size_t maximumCount = 255;
    ~HostWorkerPool() override;
    HostWorkerPool(const HostWorkerPool&) = delete;
    HostWorkerPool& operator=(const HostWorkerPool&) = delete;

    size_t workerCount() override { return m_count; }
    void runTask(Vexel::Task& task, size_t length) override;
    bool isWorkerThread() override { return t_ownPool == this; }

    // Number of pieces runTask cuts a range of length indices into.
    size_t pieceCount(size_t length) const;

    // How long a thread watches for its next step before it sleeps.
    static constexpr std::chrono::microseconds spinWatch{200};

  private:
    void workerLoop(size_t worker);
    void runPiece(size_t piece, size_t pieces);
    uint64_t waitForRange(uint64_t seen);
    void waitForPieces();
    bool forkedAway() const;

    const size_t m_count;
    const size_t m_minimumPiece;
    const uint64_t m_forkGeneration;
    std::vector<std::thread> m_threads;

    std::atomic<bool> m_busy{false};
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    static constexpr unsigned pieceBits = 8;
    std::atomic<uint64_t> m_ticket{0};
    std::atomic<bool> m_stop{false};
    std::atomic<size_t> m_running{0};
    std::atomic<size_t> m_sleepingWorkers{0};
    std::atomic<bool> m_callerSleeps{false};

    // The range in progress: written by the caller before it publishes the
    // ticket, read by the workers that have a piece of it.
    Vexel::Task* m_task = nullptr;
    size_t m_length = 0;
    std::exception_ptr m_error;

    static thread_local HostWorkerPool* t_ownPool;
};

} // namespace VexelHost

#endif
