#include "HostWorkerPool.h"

#include <pthread.h>

namespace VexelHost {

namespace {

// Counts the children made by fork(): a pool belongs to the process of the
// generation it was made in, and its threads exist there only.
std::atomic<uint64_t> s_forkGeneration{0};
std::once_flag s_forkHandler;

void afterForkInChild() { s_forkGeneration.fetch_add(1, std::memory_order_relaxed); }

uint64_t forkGenerationOnceWatched()
{
    std::call_once(s_forkHandler, [] { pthread_atfork(nullptr, nullptr, afterForkInChild); });
    return s_forkGeneration.load(std::memory_order_relaxed);
}

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Spins until done() holds or spinWatch has passed; true when done() holds.
template <class Done>
bool watch(Done done)
{
    const auto until = std::chrono::steady_clock::now() + HostWorkerPool::spinWatch;
    for (unsigned round = 1;; ++round)
    {
        if (done())
            return true;
        cpuRelax();
        if (round % 64 == 0 && std::chrono::steady_clock::now() >= until)
            return done();
    }
}

} // namespace

thread_local HostWorkerPool* HostWorkerPool::t_ownPool = nullptr;

HostWorkerPool::HostWorkerPool(size_t count, size_t minimumPiece)
    : m_count(count < 1 ? 1 : (count > maximumCount ? maximumCount : count)), m_minimumPiece(minimumPiece < 1 ? 1 : minimumPiece),
      m_forkGeneration(forkGenerationOnceWatched())
{
    m_threads.reserve(m_count - 1);
    for (size_t worker = 1; worker < m_count; ++worker)
        m_threads.emplace_back([this, worker] { workerLoop(worker); });
}

HostWorkerPool::~HostWorkerPool()
{
    if (forkedAway())
    {
        // The threads stayed in the parent: nothing here can be joined.
        new std::vector<std::thread>(std::move(m_threads));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop.store(true);
    }
    m_start.notify_all();
    for (auto& thread : m_threads)
        thread.join();
}

bool HostWorkerPool::forkedAway() const
{
    return s_forkGeneration.load(std::memory_order_relaxed) != m_forkGeneration;
}

size_t HostWorkerPool::pieceCount(size_t length) const
{
    const size_t pieces = length / m_minimumPiece;
    return pieces < m_count ? (pieces < 1 ? 1 : pieces) : m_count;
}

void HostWorkerPool::runPiece(size_t piece, size_t pieces)
{
    // Piece p is [p * length / pieces, (p + 1) * length / pieces), computed
    // without overflow: the pieces differ in size by at most one index.
    const size_t base = m_length / pieces;
    const size_t extra = m_length % pieces;
    const size_t start = piece * base + (piece < extra ? piece : extra);
    const size_t end = start + base + (piece < extra ? 1 : 0);
    try
    {
        m_task->execute(start, end, static_cast<int>(piece));
    }
    catch (...)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_error)
            m_error = std::current_exception();
    }
}

void HostWorkerPool::runTask(Vexel::Task& task, size_t length)
{
    const size_t pieces = pieceCount(length);
    if (pieces < 2 || forkedAway() || m_busy.exchange(true, std::memory_order_acquire))
    {
        task.execute(0, length, 0);
        return;
    }
    m_task = &task;
    m_length = length;
    m_error = nullptr;
    m_running.store(pieces - 1);
    // Published before the sleepers are counted: a worker that counts itself
    // a sleeper after this point sees the new ticket (all seq_cst).
    const uint64_t generation = (m_ticket.load(std::memory_order_relaxed) >> pieceBits) + 1;
    m_ticket.store(generation << pieceBits | pieces);
    if (m_sleepingWorkers.load() != 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_start.notify_all();
    }
    runPiece(0, pieces);
    waitForPieces();
    m_task = nullptr;
    std::exception_ptr error = m_error;
    m_error = nullptr;
    m_busy.store(false, std::memory_order_release);
    if (error)
        std::rethrow_exception(error);
}

void HostWorkerPool::waitForPieces()
{
    if (watch([this] { return m_running.load(std::memory_order_acquire) == 0; }))
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_callerSleeps.store(true);
    m_done.wait(lock, [this] { return m_running.load() == 0; });
    m_callerSleeps.store(false);
}

uint64_t HostWorkerPool::waitForRange(uint64_t seen)
{
    uint64_t ticket = seen;
    auto arrived = [&] {
        ticket = m_ticket.load(std::memory_order_acquire);
        return ticket != seen || m_stop.load(std::memory_order_acquire);
    };
    if (!watch(arrived))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_sleepingWorkers.fetch_add(1);
        m_start.wait(lock, arrived);
        m_sleepingWorkers.fetch_sub(1);
    }
    return ticket;
}

void HostWorkerPool::workerLoop(size_t worker)
{
    t_ownPool = this;
    uint64_t seen = 0;
    for (;;)
    {
        seen = waitForRange(seen);
        if (m_stop.load())
            return;
        const size_t pieces = seen & ((uint64_t(1) << pieceBits) - 1);
        if (worker >= pieces)
            continue;
        runPiece(worker, pieces);
        // The last piece wakes a caller that went to sleep; the flag is read
        // after the count is published (seq_cst), and set by the caller before
        // it reads the count under the mutex.
        if (m_running.fetch_sub(1) == 1 && m_callerSleeps.load())
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done.notify_one();
        }
    }
}

} // namespace VexelHost
