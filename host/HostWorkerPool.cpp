#include "HostWorkerPool.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "CpuCounts.h"
#include "MachineLoad.h"
#include "WakeChoice.h"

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
// woken worker: the caller lost that time as though the worker had started
// so late.
constexpr std::chrono::microseconds displacedWake{50};

// CPUs left to the rest of the machine, counted with its threads: its work
// rises between looks, and a worker that shares a CPU holds up the chunk it
// has taken.
constexpr double spareCpus = 2;

int64_t nanoseconds(Clock::duration d) { return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count(); }

int64_t nanosecondsAt(Clock::time_point t) { return nanoseconds(t.time_since_epoch()); }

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

// Spins until done() holds or the thread has spun for budget while it
// ran, counted in spun, which the caller keeps or resets; true when done()
// holds. Time the system ran something else on the processor is not
// counted.
template <class Done>
bool watch(Done done, Clock::duration& spun, Clock::duration budget)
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
            if (spun >= budget)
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
      m_minimumChunk(minimumChunk < 1 ? 1 : minimumChunk), m_forkGeneration(forkGenerationOnceWatched()),
      m_workerWatch(nanoseconds(spinWatch)), m_setCpus(affinityCpuCount()), m_onlineCpus(onlineCpuCount()),
      m_idleCpus(m_setCpus - 1)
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
    // by at most one per thread and range (a thread stops at the first) and
    // one count for the caller's take of the rest, far from reaching the
    // high half.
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
        runChunk(chunk, chunks, tid);
        ++ran;
    }
    // The flag is read after the count is published (seq_cst), and set by a
    // sleeping caller before it reads the count.
    if (ran != 0 && m_finished.fetch_add(static_cast<uint32_t>(ran)) + ran == chunks && m_callerSleeps.load())
        futexWake(m_finished, 1);
    return ran != 0;
}

void HostWorkerPool::runChunk(size_t chunk, size_t chunks, int tid)
{
    const size_t base = m_length / chunks;
    const size_t extra = m_length % chunks;
    const auto startOf = [&](size_t c) { return c * base + (c < extra ? c : extra); };
    try
    {
        m_task->execute(startOf(chunk), startOf(chunk + 1), tid);
    }
    catch (...)
    {
        keepError(chunk, std::current_exception());
    }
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
    const Clock::time_point began = Clock::now();
    lookAtLoad(began);
    const size_t threads =
        task.indexNs > 0 ? threadsFor(static_cast<double>(length) * task.indexNs, began) : m_count;
    std::exception_ptr error;
    if (threads < 2)
    {
        // Busy meanwhile: a dispatch from the task runs inline, as from a
        // chunk.
        try
        {
            task.execute(0, length, 0);
        }
        catch (...)
        {
            error = std::current_exception();
        }
    }
    else
    {
        m_task = &task;
        m_length = length;
        m_error = nullptr;
        m_finished.store(0, std::memory_order_relaxed);
        m_claims.store(uint64_t(chunks) << halfBits);
        announce(threads, began);
        runChunks(0);
        waitForChunks(chunks);
        m_task = nullptr;
        error = m_error;
        m_error = nullptr;
    }
    m_busy.store(false, std::memory_order_release);
    if (error)
        std::rethrow_exception(error);
}

size_t HostWorkerPool::threadsFor(double workNs, Clock::time_point now)
{
    const size_t most = std::min(m_count, m_idleCpus + 1);
    const size_t watching = m_count - 1 - std::min<size_t>(m_sleepingWorkers.load(), m_count - 1);
    const WorkerStartsNs starts{static_cast<double>(m_starts.watching()), static_cast<double>(m_starts.sleeping())};
    return rangeThreads(workNs, starts, most, watching, m_starts.probeDue(nanosecondsAt(now)));
}

void HostWorkerPool::lookAtLoad(Clock::time_point now)
{
    if (now < m_nextLoadLook)
        return;
    m_nextLoadLook = now + loadLookPeriod;
    size_t runnable = 0;
    if (!readRunnableThreads(runnable))
        return;
    // The caller, and the workers that are not asleep, watching or working.
    const size_t own = m_count - std::min<size_t>(m_sleepingWorkers.load(), m_count - 1);
    const size_t others = runnable > own ? runnable - own : 0;
    // A rise counts at once, a fall by halves.
    m_othersRunning = std::max(static_cast<double>(others), (m_othersRunning + static_cast<double>(others)) / 2);
    m_idleCpus = idleCpus(m_setCpus, m_onlineCpus, m_othersRunning + spareCpus);
    m_workerWatch.store(nanoseconds(workerWatch(spinWatch, m_idleCpus, m_count - 1)), std::memory_order_relaxed);
}

void HostWorkerPool::announce(size_t threads, Clock::time_point now)
{
    const int64_t slept = m_starts.noteAnnounced(nanosecondsAt(now));
    m_seats.store(static_cast<int32_t>(threads - 1));
    m_announcedAt.store(nanosecondsAt(now), std::memory_order_relaxed);
    // Announced before the sleepers are counted: a worker that counts itself
    // a sleeper after this point sees the new count (all seq_cst).
    m_announced.fetch_add(1);
    if (m_sleepingWorkers.load() != m_count - 1)
        return;
    const Clock::time_point start = Clock::now();
    futexWake(m_announced, 1);
    const Clock::duration took = Clock::now() - start;
    if (took >= displacedWake)
        m_starts.noteSleepingStart(nanoseconds(took), slept);
}

void HostWorkerPool::noteStart(Clock::duration slept)
{
    const int64_t late = nanosecondsAt(Clock::now()) - m_announcedAt.load(std::memory_order_relaxed);
    if (slept == Clock::duration::zero())
        m_starts.noteWatchingStart(late);
    else
        m_starts.noteSleepingStart(late, nanoseconds(slept));
}

void HostWorkerPool::wakeSleepers()
{
    const int32_t seats = m_seats.load();
    if (seats > 0 && m_sleepingWorkers.load() != 0 && chunksLeft(m_claims.load(std::memory_order_relaxed)))
        futexWake(m_announced, seats < 2 ? 1 : 2);
}

void HostWorkerPool::waitForChunks(size_t chunks)
{
    Clock::duration spun{0};
    if (watch([&] { return m_finished.load(std::memory_order_acquire) == chunks; }, spun, spinWatch))
        return;
    m_callerSleeps.store(true);
    for (uint32_t finished; (finished = m_finished.load()) != chunks;)
        futexWait(m_finished, finished);
    m_callerSleeps.store(false);
}

uint32_t HostWorkerPool::waitForRange(uint32_t seen, Clock::duration& spun, Clock::duration& slept)
{
    auto arrived = [&] { return m_announced.load(std::memory_order_acquire) != seen; };
    const std::chrono::nanoseconds budget{m_workerWatch.load(std::memory_order_relaxed)};
    slept = Clock::duration::zero();
    if (!watch(arrived, spun, budget))
    {
        spun = Clock::duration{0};
        const int64_t asleep = nanosecondsAt(Clock::now());
        m_sleepingWorkers.fetch_add(1);
        while (!arrived())
            futexWait(m_announced, seen);
        m_sleepingWorkers.fetch_sub(1);
        slept = std::chrono::nanoseconds(std::max<int64_t>(m_announcedAt.load(std::memory_order_relaxed) - asleep, 1));
    }
    return m_announced.load(std::memory_order_acquire);
}

void HostWorkerPool::workerLoop(int tid)
{
    t_ownPool = this;
    uint32_t seen = 0;
    Clock::duration spun{0};
    // A worker that looks and finds no chunk or seat left keeps counting its
    // watch time, so that one that keeps coming late goes to sleep.
    for (Clock::duration slept{0};;)
    {
        seen = waitForRange(seen, spun, slept);
        if (m_stop.load())
            return;
        noteStart(slept);
        if (m_seats.fetch_sub(1) <= 0)
            continue;
        wakeSleepers();
        if (runChunks(tid))
            spun = Clock::duration{0};
    }
}

} // namespace VexelHost
