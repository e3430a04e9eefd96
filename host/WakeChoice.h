#ifndef VEXEL_HOST_WAKECHOICE_H
#define VEXEL_HOST_WAKECHOICE_H

// What the pool pays for and what it gains: how many threads a range is
// worth from its work on one thread and the time a worker takes to start on
// it, the CPUs a machine leaves idle, and how long a worker that found no
// work watches for more.

#include <chrono>
#include <cstddef>

namespace VexelHost {

// One thread's time per byte an index touches. Measured on float and
// three-float adds: 0.015 to 0.023 ns over 10^5 to 10^6 indices, about
// 0.045 ns from memory at 10^7; the lower figure wakes fewer workers.
constexpr double nsPerIndexByte = 0.02;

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

// The CPUs of a machine of cpus left to the caller's workers while runnable
// threads run or wait for a CPU, ownRunning of them the caller's and its
// pool's.
inline size_t idleCpus(size_t cpus, size_t runnable, size_t ownRunning)
{
    const size_t others = runnable > ownRunning ? runnable - ownRunning : 0;
    return cpus > others + 1 ? cpus - others - 1 : 0;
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
