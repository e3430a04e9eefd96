#ifndef VEXEL_HOST_WAKECHOICE_H
#define VEXEL_HOST_WAKECHOICE_H

// What the pool pays for and what it gains: how many threads a range is
// worth from its work on one thread and the time a worker takes to start on
// it, the CPUs of the affinity set that the machine leaves idle, and how
// long a worker that found no work watches for more.

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace VexelHost {

// A woken worker takes part only when its share of the range, what is left
// once it has started split over the threads, is this many times its start:
// two threads then take at most 4/7 of one thread's time.
constexpr double wakePayoff = 3.0;

// Threads, the caller included, for workNs of work on one thread when a
// worker starts on it startNs after it is announced: from 1 (the caller
// alone) to most.
inline size_t threadsWorthWaking(double workNs, double startNs, size_t most)
{
    if (most <= 1 || !(workNs > startNs))
        return 1;
    if (!(startNs > 0))
        return most;
    const double threads = (workNs - startNs) / (wakePayoff * startNs);
    if (threads >= static_cast<double>(most))
        return most;
    return threads < 1 ? 1 : static_cast<size_t>(threads);
}

// The same for workers that sleep. A sleeper's start is the system's delay
// in running it, while the caller works on the range; it costs the machine
// little processor time, and once woken the worker watches for the calls
// that follow. So the pool wakes them all when together they make the
// range at least sleeperGain times faster (the processor time of the extra
// threads then buys time), and none otherwise.
constexpr double sleeperGain = 1.5;

inline size_t sleepersWorthWaking(double workNs, double startNs, size_t most)
{
    if (most > 1 && workNs > startNs && startNs + (workNs - startNs) / static_cast<double>(most) <= workNs / sleeperGain)
        return most;
    return 1;
}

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

// A watching and a sleeping worker's start on a range (ns), as the pool
// estimates them.
struct WorkerStartsNs
{
    double watching, sleeping;
};

// Threads, the caller included, for a range of workNs on one thread, at
// most most of them, watching workers of them: as many as the watching
// workers are worth by their start, or every thread where the sleepers are
// worth waking by theirs, each start counted at least at its least above.
// Where that leaves the caller alone though the range would be worth
// workers that started at the least, it is the estimate that keeps them
// idle: when probeDue, the range is then offered to one worker (2 threads),
// whose start measures the estimate again.
inline size_t rangeThreads(double workNs, WorkerStartsNs starts, size_t most, size_t watching, bool probeDue)
{
    const double leastWatching = static_cast<double>(leastWatchingStart.count());
    const double leastSleeping = static_cast<double>(leastStart.count());
    const size_t watchers = std::min(most, watching + 1);
    const size_t threads = std::max(threadsWorthWaking(workNs, std::max(starts.watching, leastWatching), watchers),
                                    sleepersWorthWaking(workNs, std::max(starts.sleeping, leastSleeping), most));
    if (threads > 1 || !probeDue)
        return threads;
    const bool worthAtTheLeast = threadsWorthWaking(workNs, leastWatching, watchers) > 1 ||
                                 sleepersWorthWaking(workNs, leastSleeping, most) > 1;
    return worthAtTheLeast ? 2 : 1;
}

// The CPUs of an affinity set of setCpus, on a machine of onlineCpus, that
// are left to the caller's workers while `others` threads of other
// processes run or wait for a CPU: those are taken as spread over all the
// online CPUs (they may run where this process may not, and on its CPUs
// too), and the caller takes one CPU of the set.
inline size_t idleCpus(size_t setCpus, size_t onlineCpus, double others)
{
    if (onlineCpus < setCpus)
        onlineCpus = setCpus;
    const double shareOfOthers = others * static_cast<double>(setCpus) / static_cast<double>(onlineCpus);
    const double idle = static_cast<double>(setCpus) - shareOfOthers - 1;
    return idle >= 1 ? static_cast<size_t>(idle) : 0;
}

// How long a worker that found no work watches for the next range: watch
// while an idle CPU is left for each of the workers, a share of it
// otherwise, none when no CPU is idle.
inline std::chrono::nanoseconds workerWatch(std::chrono::nanoseconds watch, size_t idle, size_t workers)
{
    if (idle >= workers)
        return watch;
    return watch * static_cast<long>(idle) / static_cast<long>(workers);
}

} // namespace VexelHost

#endif
