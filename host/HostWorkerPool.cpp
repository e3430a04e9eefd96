#include "HostWorkerPool.h"

#include <climits>
#include <utility>

#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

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

using Clock = HostWorkerPool::Clock;

// A gap between two looks at the clock longer than this is time the system
// ran something else on the processor.
constexpr std::chrono::microseconds offProcessorGap{50};

// A wake-up that kept the caller this long has given its processor to the
// woken worker; the caller's back-off after such wake-ups stops at
// maximumWakeBackoff ranges.
constexpr std::chrono::microseconds displacedWake{50};
constexpr size_t maximumWakeBackoff = 1024;

// A range of this many chunks and more always wakes a worker: what the
// workers save on it outweighs the caller's lost turn on the processor.
constexpr size_t alwaysWakeChunks = 256;

// Sleeps while word holds expected, or until a wake-up (which may be
// spurious); wakes up to count sleepers of word.
void futexWait(std::atomic<uint32_t>& word, uint32_t expected)
{
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAIT_PRIVATE, expected, nullptr, nullptr, 0);
}

void futexWake(std::atomic<uint32_t>& word, int count)
{
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&word), FUTEX_WAKE_PRIVATE, count, nullptr, nullptr, 0);
}

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Spins until done() holds or the thread has spun for spinWatch while it
// ran, counted in spun, which the caller keeps or resets; true when done()
// holds. On a busy machine a thread thus watches as long on the processor
// as on a quiet one.
template <class Done>
bool watch(Done done, Clock::duration& spun)
{
    Clock::time_point last = Clock::now();
    for (unsigned round = 1;; ++round)
    {
        if (done())
            return true;
        cpuRelax();
        if (round % 64 == 0)
        {
            const Clock::time_point now = Clock::now();
            if (now - last < offProcessorGap)
                spun += now - last;
            last = now;
            if (spun >= HostWorkerPool::spinWatch)
                return done();
        }
    }
}

constexpr unsigned halfBits = 32;
constexpr uint64_t lowHalf = (uint64_t(1) << halfBits) - 1;

bool chunksLeft(uint64_t claims) { return (claims & lowHalf) < (claims >> halfBits); }

} // namespace

thread_local HostWorkerPool* HostWorkerPool::t_ownPool = nullptr;

HostWorkerPool::HostWorkerPool(size_t count, size_t minimumChunk)
    : m_count(count < 1 ? 1 : (count > maximumCount ? maximumCount : count)),
      m_minimumChunk(minimumChunk < 1 ? 1 : minimumChunk), m_forkGeneration(forkGenerationOnceWatched())
{
    m_threads.reserve(m_count - 1);
    for (size_t worker = 1; worker < m_count; ++worker)
        m_threads.emplace_back([this, worker] { workerLoop(static_cast<int>(worker)); });
}

HostWorkerPool::~HostWorkerPool()
{
    if (forkedAway())
    {
        // The threads stayed in the parent: nothing here can be joined.
        new std::vector<std::thread>(std::move(m_threads));
        return;
    }
    m_stop.store(true);
    m_announced.fetch_add(1);
    futexWake(m_announced, INT_MAX);
    for (auto& thread : m_threads)
        thread.join();
}

bool HostWorkerPool::forkedAway() const
{
    return s_forkGeneration.load(std::memory_order_relaxed) != m_forkGeneration;
}

size_t HostWorkerPool::chunkCount(size_t length) const
{
    if (m_count < 2)
        return 1;
    const size_t chunks = length / m_minimumChunk;
    return chunks > maximumChunks ? maximumChunks : (chunks < 1 ? 1 : chunks);
}

bool HostWorkerPool::takeChunk(size_t& chunk, size_t& chunks)
{
    // A take after the last chunk only raises the counter past the count,
    // by at most one per thread and range (a thread stops at the first), far
    // from reaching the high half.
    const uint64_t claims = m_claims.fetch_add(1, std::memory_order_acq_rel);
    chunk = static_cast<size_t>(claims & lowHalf);
    chunks = static_cast<size_t>(claims >> halfBits);
    return chunk < chunks;
}

bool HostWorkerPool::runChunks(int tid)
{
    size_t chunk = 0, chunks = 0, ran = 0;
    while (takeChunk(chunk, chunks))
    {
        const size_t base = m_length / chunks;
        const size_t extra = m_length % chunks;
        const size_t start = chunk * base + (chunk < extra ? chunk : extra);
        const size_t end = start + base + (chunk < extra ? 1 : 0);
        try
        {
            m_task->execute(start, end, tid);
        }
        catch (...)
        {
            keepError(chunk, std::current_exception());
        }
        ++ran;
    }
    // The flag is read after the count is published (seq_cst), and set by a
    // sleeping caller before it reads the count.
    if (ran != 0 && m_finished.fetch_add(static_cast<uint32_t>(ran)) + ran == chunks && m_callerSleeps.load())
        futexWake(m_finished, 1);
    return ran != 0;
}

void HostWorkerPool::keepError(size_t chunk, std::exception_ptr error)
{
    std::lock_guard<std::mutex> lock(m_errorMutex);
    if (!m_error || chunk < m_errorChunk)
    {
        m_errorChunk = chunk;
        m_error = std::move(error);
    }
}

void HostWorkerPool::runTask(Vexel::Task& task, size_t length)
{
    const size_t chunks = chunkCount(length);
    if (chunks < 2 || forkedAway() || m_busy.exchange(true, std::memory_order_acquire))
    {
        task.execute(0, length, 0);
        return;
    }
    m_task = &task;
    m_length = length;
    m_error = nullptr;
    m_finished.store(0, std::memory_order_relaxed);
    m_claims.store(uint64_t(chunks) << halfBits);
    // Announced before the sleepers are counted: a worker that counts itself
    // a sleeper after this point sees the new count (all seq_cst).
    m_announced.fetch_add(1);
    if (m_sleepingWorkers.load() == m_count - 1)
        wakeFirstWorker(chunks);
    runChunks(0);
    waitForChunks(chunks);
    m_task = nullptr;
    std::exception_ptr error = m_error;
    m_error = nullptr;
    m_busy.store(false, std::memory_order_release);
    if (error)
        std::rethrow_exception(error);
}

void HostWorkerPool::wakeFirstWorker(size_t chunks)
{
    if (m_wakesToSkip != 0 && chunks < alwaysWakeChunks)
    {
        --m_wakesToSkip;
        return;
    }
    const Clock::time_point start = Clock::now();
    futexWake(m_announced, 1);
    if (Clock::now() - start < displacedWake)
    {
        m_wakeBackoff /= 2;
        return;
    }
    m_wakeBackoff = m_wakeBackoff == 0 ? 1 : (m_wakeBackoff < maximumWakeBackoff ? 2 * m_wakeBackoff : m_wakeBackoff);
    m_wakesToSkip = m_wakeBackoff;
}

void HostWorkerPool::wakeSleepers()
{
    if (m_sleepingWorkers.load() != 0 && chunksLeft(m_claims.load(std::memory_order_relaxed)))
        futexWake(m_announced, 2);
}

void HostWorkerPool::waitForChunks(size_t chunks)
{
    Clock::duration spun{0};
    if (watch([&] { return m_finished.load(std::memory_order_acquire) == chunks; }, spun))
        return;
    m_callerSleeps.store(true);
    for (uint32_t finished; (finished = m_finished.load()) != chunks;)
        futexWait(m_finished, finished);
    m_callerSleeps.store(false);
}

uint32_t HostWorkerPool::waitForRange(uint32_t seen, Clock::duration& spun)
{
    auto arrived = [&] { return m_announced.load(std::memory_order_acquire) != seen; };
    if (!watch(arrived, spun))
    {
        spun = Clock::duration{0};
        m_sleepingWorkers.fetch_add(1);
        while (!arrived())
            futexWait(m_announced, seen);
        m_sleepingWorkers.fetch_sub(1);
    }
    return m_announced.load(std::memory_order_acquire);
}

void HostWorkerPool::workerLoop(int tid)
{
    t_ownPool = this;
    uint32_t seen = 0;
    Clock::duration spun{0};
    // A worker that looks and finds no chunk left keeps counting its watch
    // time, so that one that keeps coming late goes to sleep.
    for (;;)
    {
        seen = waitForRange(seen, spun);
        if (m_stop.load())
            return;
        wakeSleepers();
        if (runChunks(tid))
            spun = Clock::duration{0};
    }
}

} // namespace VexelHost
