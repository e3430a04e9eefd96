#ifndef VEXEL_HOST_STARTESTIMATES_H
#define VEXEL_HOST_STARTESTIMATES_H

// How long a worker takes to start on a range once it is announced, as the
// pool has seen it: one estimate for workers that watched for the range,
// one for workers that slept. Each start seen moves its estimate a quarter
// of the way to a later start, half the way to an earlier one: one slow
// start is outweighed by the fast ones after it, a lasting change is
// followed within a few starts, and a start found fast again counts at
// once.
//
// A start after a sleep of longSleep or more counts only where it lowers
// the sleepers' estimate. The system may have put that worker's processor
// away, and such a start tells nothing of the next ones, after the short
// sleeps between the calls of a program that keeps calling; its own range
// meets it as it is, the worker coming late to chunks the caller has run.
//
// An estimate that keeps workers idle would never be measured again: when
// no range has been announced for probePeriod, a range the estimates leave
// to the caller is offered to one worker (rangeThreads, WakeChoice.h),
// whose start measures them again.
//
// The times are given in ns of the pool's clock, so that the estimates
// follow from the starts alone. Workers note their starts at the same time
// as others: a start may be lost, no more. The announcements are noted by
// the caller that holds the pool.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>

namespace VexelHost {

class StartEstimates
{
  public:
    // The starts assumed before any is seen: a watching worker's takes a
    // look at a shared word, a sleeping one's a wake-up by the system.
    static constexpr std::chrono::nanoseconds watchingGuess{1000};
    static constexpr std::chrono::nanoseconds sleepingGuess{30000};
    static constexpr std::chrono::milliseconds longSleep{20};
    static constexpr std::chrono::milliseconds probePeriod{5};

    int64_t watching() const { return m_watching.load(std::memory_order_relaxed); }
    int64_t sleeping() const { return m_sleeping.load(std::memory_order_relaxed); }

    // A start late after the announcement; a start before it (a clock read
    // on another processor) is not counted.
    void noteWatchingStart(int64_t late) { moveTowards(m_watching, late); }

    // The same for a worker that slept for slept before the announcement.
    void noteSleepingStart(int64_t late, int64_t slept)
    {
        if (slept >= std::chrono::nanoseconds(longSleep).count() && late >= sleeping())
            return;
        moveTowards(m_sleeping, late);
    }

    // A range announced at now; returns how long before it the range before
    // was announced, the longest the sleepers can have slept.
    int64_t noteAnnounced(int64_t now)
    {
        const int64_t since = m_lastAnnounced == noAnnouncement ? std::numeric_limits<int64_t>::max()
                                                                 : now - m_lastAnnounced;
        m_lastAnnounced = now;
        return since;
    }

    bool probeDue(int64_t now) const
    {
        return m_lastAnnounced == noAnnouncement ||
               now - m_lastAnnounced >= std::chrono::nanoseconds(probePeriod).count();
    }

  private:
    static constexpr int64_t noAnnouncement = std::numeric_limits<int64_t>::min();

    static void moveTowards(std::atomic<int64_t>& estimate, int64_t start)
    {
        if (start < 0)
            return;
        const int64_t old = estimate.load(std::memory_order_relaxed);
        estimate.store(old + (start - old) / (start > old ? 4 : 2), std::memory_order_relaxed);
    }

    std::atomic<int64_t> m_watching{watchingGuess.count()};
    std::atomic<int64_t> m_sleeping{sleepingGuess.count()};
    int64_t m_lastAnnounced = noAnnouncement;
};

} // namespace VexelHost

#endif
