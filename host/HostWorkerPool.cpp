#include "HostWorkerPool.h"

#include <algorithm>
#include <climits>
#include <utility>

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

// CPUs of those idle at a look left to the rest of the machine: its work
// rises between looks, and a worker that shares a CPU holds up the chunk it
// has taken.
constexpr size_t spareCpus = 2;

// The starts assumed before any is seen: a watching worker's takes a look
// at a shared word, a sleeping one's a wake-up by the system. A sleeping
// worker's start not seen for staleStart halves, down to the guess, so that
// after a busy spell the pool tries its workers again.
constexpr std::chrono::nanoseconds watchingStartGuess{1000};
constexpr std::chrono::nanoseconds sleepingStartGuess{30000};
constexpr std::chrono::milliseconds staleStart{100};

// The least start the choice counts, whatever the workers' starts: what a
// range loses beyond the time its chunks take on their threads, to the
// starts, to the taking of chunks and to chunks whose data lie in the caches
// of other threads. Measured on 8 threads: a float add over 10^5 indices
// took 13.7 us in 6 chunks where one thread took 28 us, 9 us more than
// 28 / 6; a three-float add 33.4 us where one thread took 54.9 us, 24 us
// more than 54.9 / 6. The choice counts 20 us, between the two.
constexpr std::chrono::nanoseconds leastStart{20000};

// The same for workers that watch for the range: they start at once, and
// a range loses only the taking of chunks and the caches to them.
constexpr std::chrono::nanoseconds leastWatchingStart{4000};

int64_t nanoseconds(Clock::duration d) { return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count(); }

int64_t nanosecondsAt(Clock::time_point t) { return nanoseconds(t.time_since_epoch()); }

// Moves estimate half the way to a later start, an eighth of the way to an
// earlier one: a few late starts keep the pool from waking workers for a
// while. Threads that smooth at once may lose a sample, no more.
void smooth(std::atomic<int64_t>& estimate, int64_t sample)
{
    const int64_t old = estimate.load(std::memory_order_relaxed);
    estimate.store(old + (sample - old) / (sample > old ? 2 : 8), std::memory_order_relaxed);
}

size_t onlineCpus()
{
    const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    return cpus < 1 ? 1 : static_cast<size_t>(cpus);
}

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
      m_watchingStart(nanoseconds(watchingStartGuess)), m_sleepingStart(nanoseconds(sleepingStartGuess)),
      m_workerWatch(nanoseconds(spinWatch)), m_cpus(onlineCpus()), m_idleCpus(m_cpus - 1)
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

template <class AfterChunk>
bool HostWorkerPool::runChunks(int tid, AfterChunk afterChunk)
{
    size_t chunk = 0, chunks = 0, ran = 0;
    while (takeChunk(chunk, chunks))
    {
        runPiece(chunk, chunk + 1, chunks, tid);
        ++ran;
        if (afterChunk(ran, chunks))
        {
            // The rest as one piece: the chunks no thread has taken.
            const size_t next = static_cast<size_t>(m_claims.fetch_add(chunks, std::memory_order_acq_rel) & lowHalf);
            if (next < chunks)
            {
                runPiece(next, chunks, chunks, tid);
                ran += chunks - next;
            }
            break;
        }
    }
    // The flag is read after the count is published (seq_cst), and set by a
    // sleeping caller before it reads the count.
    if (ran != 0 && m_finished.fetch_add(static_cast<uint32_t>(ran)) + ran == chunks && m_callerSleeps.load())
        futexWake(m_finished, 1);
    return ran != 0;
}

void HostWorkerPool::runPiece(size_t first, size_t end, size_t chunks, int tid)
{
    const size_t base = m_length / chunks;
    const size_t extra = m_length % chunks;
    const auto startOf = [&](size_t chunk) { return chunk * base + (chunk < extra ? chunk : extra); };
    try
    {
        m_task->execute(startOf(first), startOf(end), tid);
    }
    catch (...)
    {
        keepError(first, std::current_exception());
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
    const double workNs = static_cast<double>(length) * static_cast<double>(task.indexBytes) * nsPerIndexByte;
    const size_t threads = task.indexBytes == 0 ? m_count : threadsFor(workNs, began);
    m_task = &task;
    m_length = length;
    m_error = nullptr;
    m_finished.store(0, std::memory_order_relaxed);
    m_claims.store(uint64_t(chunks) << halfBits);
    bool announced = threads > 1;
    if (announced)
        announce(threads, began);
    // Alone, the caller judges the rest of the range by the faster of its
    // first two chunks (during one the system may have run something else
    // on its processor), and announces it or runs it as one piece.
    Clock::time_point last = began;
    Clock::duration fastest = Clock::duration::max();
    runChunks(0, [&](size_t ran, size_t total) {
        if (announced)
            return false;
        const Clock::time_point now = Clock::now();
        fastest = std::min(fastest, now - last);
        last = now;
        if (ran < 2 || ran >= total)
            return false;
        const double leftNs = static_cast<double>(nanoseconds(fastest)) * static_cast<double>(total - ran);
        const size_t more = threadsFor(leftNs, now);
        if (more < 2)
            return true;
        announced = true;
        announce(more, now);
        return false;
    });
    waitForChunks(chunks);
    m_task = nullptr;
    std::exception_ptr error = m_error;
    m_error = nullptr;
    m_busy.store(false, std::memory_order_release);
    if (error)
        std::rethrow_exception(error);
}

size_t HostWorkerPool::threadsFor(double workNs, Clock::time_point now)
{
    const size_t most = std::min(m_count, m_idleCpus + 1);
    const size_t watching = m_count - 1 - std::min<size_t>(m_sleepingWorkers.load(), m_count - 1);
    int64_t sleepingStart = m_sleepingStart.load(std::memory_order_relaxed);
    if (nanosecondsAt(now) - m_sleepingStartAt.load(std::memory_order_relaxed) > nanoseconds(staleStart))
    {
        sleepingStart = std::max(sleepingStart / 2, nanoseconds(sleepingStartGuess));
        m_sleepingStart.store(sleepingStart, std::memory_order_relaxed);
        m_sleepingStartAt.store(nanosecondsAt(now), std::memory_order_relaxed);
    }
    const auto counted = [](int64_t start, std::chrono::nanoseconds least) {
        return static_cast<double>(std::max(start, nanoseconds(least)));
    };
    const size_t byWatching =
        threadsWorthWaking(workNs, counted(m_watchingStart.load(std::memory_order_relaxed), leastWatchingStart),
                           std::min(most, watching + 1));
    const size_t bySleeping = sleepersWorthWaking(workNs, counted(sleepingStart, leastStart), most);
    return std::max(byWatching, bySleeping);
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
    const size_t idle = idleCpus(m_cpus, static_cast<size_t>(m_othersRunning + 0.5), 0);
    m_idleCpus = idle > spareCpus ? idle - spareCpus : 0;
    m_workerWatch.store(nanoseconds(workerWatch(spinWatch, m_idleCpus, m_count - 1)), std::memory_order_relaxed);
}

void HostWorkerPool::announce(size_t threads, Clock::time_point now)
{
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
    {
        smooth(m_sleepingStart, nanoseconds(took));
        m_sleepingStartAt.store(nanosecondsAt(start), std::memory_order_relaxed);
    }
}

void HostWorkerPool::noteStart(bool slept)
{
    const int64_t now = nanosecondsAt(Clock::now());
    const int64_t late = now - m_announcedAt.load(std::memory_order_relaxed);
    if (late < 0)
        return;
    if (!slept)
    {
        smooth(m_watchingStart, late);
        return;
    }
    smooth(m_sleepingStart, late);
    m_sleepingStartAt.store(now, std::memory_order_relaxed);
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

uint32_t HostWorkerPool::waitForRange(uint32_t seen, Clock::duration& spun, bool& slept)
{
    auto arrived = [&] { return m_announced.load(std::memory_order_acquire) != seen; };
    const std::chrono::nanoseconds budget{m_workerWatch.load(std::memory_order_relaxed)};
    slept = !watch(arrived, spun, budget);
    if (slept)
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
    // A worker that looks and finds no chunk or seat left keeps counting its
    // watch time, so that one that keeps coming late goes to sleep.
    for (bool slept = false;;)
    {
        seen = waitForRange(seen, spun, slept);
        if (m_stop.load())
            return;
        noteStart(slept);
        if (m_seats.fetch_sub(1) <= 0)
            continue;
        wakeSleepers();
        if (runChunks(tid, [](size_t, size_t) { return false; }))
            spun = Clock::duration{0};
    }
}

} // namespace VexelHost
