#include "FailingIndexTask.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace Vexel {

namespace {

using Clock = std::chrono::steady_clock;

// How much longer than its own search a range waits for the ranges below it
// before it searches the one at the frontier itself.
constexpr std::chrono::microseconds extraWait{50};

inline void cpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// One pass over the pool's ranges that searches each range and writes it
// while its elements are still in the cache of the thread that read them,
// once every index below it is known not to fail. The indices known not to
// fail are [0, frontier): the frontier advances over the searched ranges in
// index order, up to the first failing index.
//
// A range whose lower ranges are still being searched waits for them; when
// it has waited about as long as its own search took (they started before
// it), its thread searches the range at the frontier itself, as one whose
// thread the system does not run would hold every later range up. Searches
// only read, so two of one range do no harm; a range is written only by its
// own thread once no search reads it, or, if that thread gave up waiting,
// by the caller once the pass has ended.
class SearchAndWrite final : public Task
{
  public:
    SearchAndWrite(FailingIndexTask& task, size_t length) : m_task(task), m_length(length)
    {
        indexNs = task.indexNs;
    }

    void execute(size_t start, size_t end) override
    {
        if (start >= end)
            return;
        if (start == 0 && end == m_length)
        {
            // One thread, in index order: there is nothing to wait for.
            m_ranAsOne = true;
            m_task.executeInIndexOrder(start, end);
            return;
        }
        Range& range = enter(start, end);
        const Clock::time_point began = Clock::now();
        const size_t found = m_task.firstFailingIndex(start, end);
        const Clock::duration took = Clock::now() - began;
        publish(range, found);
        if (awaitLowerRanges(start, took) && claim(range, took))
            m_task.executeWithoutFailure(start, range.found);
    }

    // Called once the pass has ended: the first failing index, or the
    // length, after the ranges left unwritten below it are written.
    size_t finish(size_t length)
    {
        if (m_ranAsOne)
            return length;
        const size_t frontier = m_frontier.load(std::memory_order_relaxed);
        std::vector<std::pair<size_t, size_t>> left;
        for (const auto& [start, range] : m_ranges)
        {
            if (start >= frontier)
                break;
            if (!range.written)
                left.emplace_back(start, std::min(range.found, frontier));
        }
        if (!left.empty())
        {
            LeftRanges rest(m_task, left);
            dispatchTask(rest, frontier);
        }
        return std::min(frontier, length);
    }

  private:
    // A range of the pass; all fields under m_mutex.
    struct Range
    {
        size_t end;
        size_t found = 0;
        bool searched = false;
        bool written = false;
        // The searches reading the range now.
        int readers = 1;
    };

    // The ranges left unwritten, written over the pool: each range of the
    // pass writes the parts of them that lie in it.
    class LeftRanges final : public Task
    {
      public:
        LeftRanges(FailingIndexTask& task, const std::vector<std::pair<size_t, size_t>>& left)
            : m_task(task), m_left(left)
        {
            indexNs = task.indexNs;
        }

        void execute(size_t start, size_t end) override
        {
            for (const auto& [from, to] : m_left)
            {
                const size_t a = std::max(from, start), b = std::min(to, end);
                if (a < b)
                    m_task.executeWithoutFailure(a, b);
            }
        }

      private:
        FailingIndexTask& m_task;
        const std::vector<std::pair<size_t, size_t>>& m_left;
    };

    // The range, with its own thread's search reading it. A node of the map
    // stays where it is while others are added.
    Range& enter(size_t start, size_t end)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Range range;
        range.end = end;
        return m_ranges.emplace(start, range).first->second;
    }

    // Ends a search of range that found found, and advances the frontier
    // over the searched ranges.
    void publish(Range& range, size_t found)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --range.readers;
        if (range.searched)
            return;
        range.searched = true;
        range.found = found;
        size_t frontier = m_frontier.load(std::memory_order_relaxed);
        for (auto next = m_ranges.find(frontier); next != m_ranges.end() && next->second.searched;
             next = m_ranges.find(frontier))
        {
            frontier = next->second.found;
            if (frontier < next->second.end)
            {
                m_failing.store(frontier, std::memory_order_relaxed);
                break;
            }
        }
        m_frontier.store(frontier, std::memory_order_release);
    }

    // Watches the frontier until it reaches start (true) or a failing index
    // below start is known. After each wait of about took it searches the
    // range at the frontier if that range's own search has not ended; it
    // gives up when there is none to search.
    bool awaitLowerRanges(size_t start, Clock::duration took)
    {
        Clock::time_point deadline = Clock::now() + took + extraWait;
        for (unsigned round = 1;; ++round)
        {
            if (m_frontier.load(std::memory_order_acquire) >= start)
                return true;
            if (m_failing.load(std::memory_order_relaxed) < start)
                return false;
            cpuRelax();
            if (round % 64 != 0 || Clock::now() < deadline)
                continue;
            if (!searchAtFrontier())
                return false;
            deadline = Clock::now() + took + extraWait;
        }
    }

    bool searchAtFrontier()
    {
        Range* range = nullptr;
        size_t start = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            start = m_frontier.load(std::memory_order_relaxed);
            const auto at = m_ranges.find(start);
            if (at == m_ranges.end() || at->second.searched)
                return at != m_ranges.end();
            range = &at->second;
            ++range->readers;
        }
        publish(*range, m_task.firstFailingIndex(start, range->end));
        return true;
    }

    // Takes the writing of the range for its own thread once no other
    // search reads it (one that started before the range's own ended);
    // false when it is not free within about took.
    bool claim(Range& range, Clock::duration took)
    {
        const Clock::time_point deadline = Clock::now() + took + extraWait;
        for (unsigned round = 1;; ++round)
        {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (range.readers == 0)
                {
                    range.written = true;
                    return true;
                }
            }
            cpuRelax();
            if (round % 64 == 0 && Clock::now() >= deadline)
                return false;
        }
    }

    FailingIndexTask& m_task;
    const size_t m_length;
    bool m_ranAsOne = false;
    std::mutex m_mutex;
    std::map<size_t, Range> m_ranges;
    std::atomic<size_t> m_frontier{0};
    std::atomic<size_t> m_failing{std::numeric_limits<size_t>::max()};
};

class EachInIndexOrder final : public Task
{
  public:
    explicit EachInIndexOrder(FailingIndexTask& task) : m_task(task) { indexNs = task.indexNs; }

    void execute(size_t start, size_t end) override { m_task.executeInIndexOrder(start, end); }

  private:
    FailingIndexTask& m_task;
};

} // namespace

void dispatchEachInIndexOrder(FailingIndexTask& task, size_t length)
{
    EachInIndexOrder ranges(task);
    dispatchTask(ranges, length);
}

void dispatchUpToFailure(FailingIndexTask& task, size_t length)
{
    SearchAndWrite pass(task, length);
    dispatchTask(pass, length);
    const size_t failing = pass.finish(length);
    if (failing < length)
        task.execute(failing, length, 0);
}

} // namespace Vexel
