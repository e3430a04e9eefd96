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

#include <core/Task.h>

#include <atomic>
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
    ~HostWorkerPool() override;
    HostWorkerPool(const HostWorkerPool&) = delete;
    HostWorkerPool& operator=(const HostWorkerPool&) = delete;

    size_t workerCount() override { return m_count; }
    void runTask(Vexel::Task& task, size_t length) override;
    bool isWorkerThread() override { return t_ownPool == this; }

    // Number of pieces runTask cuts a range of length indices into.
    size_t pieceCount(size_t length) const;

  private:
    void workerLoop(size_t worker);
    void runPiece(size_t piece);
    bool forkedAway() const;

    const size_t m_count;
    const size_t m_minimumPiece;
    const uint64_t m_forkGeneration;
    std::vector<std::thread> m_threads;

    std::atomic<bool> m_busy{false};
    std::mutex m_mutex;
    std::condition_variable m_start;
    std::condition_variable m_done;
    uint64_t m_generation = 0;
    bool m_stop = false;
    size_t m_running = 0;

    // The range in progress: written by the caller before it wakes the
    // workers, read by them under m_mutex.
    Vexel::Task* m_task = nullptr;
    size_t m_length = 0;
    size_t m_pieces = 0;
    std::exception_ptr m_error;

    static thread_local HostWorkerPool* t_ownPool;
};

} // namespace VexelHost

#endif
