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

} // namespace

thread_local HostWorkerPool* HostWorkerPool::t_ownPool = nullptr;

HostWorkerPool::HostWorkerPool(size_t count, size_t minimumPiece)
    : m_count(count < 1 ? 1 : count), m_minimumPiece(minimumPiece < 1 ? 1 : minimumPiece),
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
        m_stop = true;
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

void HostWorkerPool::runPiece(size_t piece)
{
    // Piece p is [p * length / pieces, (p + 1) * length / pieces), computed
    // without overflow: the pieces differ in size by at most one index.
    const size_t base = m_length / m_pieces;
    const size_t extra = m_length % m_pieces;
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_task = &task;
        m_length = length;
        m_pieces = pieces;
        m_error = nullptr;
        m_running = pieces - 1;
        ++m_generation;
    }
    m_start.notify_all();
    runPiece(0);
    std::exception_ptr error;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_running == 0; });
        m_task = nullptr;
        error = m_error;
        m_error = nullptr;
    }
    m_busy.store(false, std::memory_order_release);
    if (error)
        std::rethrow_exception(error);
}

void HostWorkerPool::workerLoop(size_t worker)
{
    t_ownPool = this;
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_start.wait(lock, [&] { return m_stop || m_generation != seen; });
        if (m_stop)
            return;
        seen = m_generation;
        if (worker >= m_pieces)
            continue;
        lock.unlock();
        runPiece(worker);
        lock.lock();
        if (--m_running == 0)
            m_done.notify_one();
    }
}

} // namespace VexelHost
