#include "FailingIndexTask.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Vexel {

namespace {

// The search pass of dispatchUpToFailure. Each range is searched for its
// first failing index, and the lowest found is kept in one atomic: a range
// that starts at it or later is not searched. The ranges searched from index
// 0 up without a failure make the frontier; a range that the frontier has
// passed when its own search ends is written at once, while its elements
// are still in the caches of the thread that read them. One whose lower
// ranges are still being searched is left: its thread writes it when it
// comes back with another range and finds it passed, and what no thread
// came back for is written in a second pass. No range waits for another.
class SearchPass final : public Task
{
  public:
    SearchPass(FailingIndexTask& task, size_t length) : m_task(task), m_length(length), m_lowest(length)
    {
        indexNs = task.indexNs;
    }

    void execute(size_t start, size_t end) override { execute(start, end, 0); }

    void execute(size_t start, size_t end, int tid) override
    {
        if (start == 0 && end == m_length)
        {
            // The whole task on one thread: it runs in index order at once.
            m_ranAsOne = true;
            m_task.executeInIndexOrder(start, end);
            return;
        }
        if (start >= end || start >= m_lowest.load(std::memory_order_relaxed))
            return;
        const size_t found = m_task.firstFailingIndex(start, end);
        size_t lowest = m_lowest.load(std::memory_order_relaxed);
        while (found < end && found < lowest &&
               !m_lowest.compare_exchange_weak(lowest, found, std::memory_order_relaxed))
        {
        }
        for (const auto& [from, to] : searched(start, end, found, tid))
            m_task.executeWithoutFailure(from, to);
    }

    bool ranAsOne() const { return m_ranAsOne; }

    // Once the pass has ended: the index the rest runs from on the calling
    // thread, and the ranges below it that the pass left unwritten.
    size_t failing() const { return m_lowest.load(std::memory_order_relaxed); }

    std::vector<std::pair<size_t, size_t>> left() const
    {
        std::vector<std::pair<size_t, size_t>> out;
        const size_t below = failing();
        for (const auto& [start, range] : m_ranges)
        {
            if (start >= below)
                break;
            const size_t to = std::min(range.found, below);
            if (!range.written && start < to)
                out.emplace_back(start, to);
        }
        return out;
    }

  private:
    struct Range
    {
        size_t end;
        size_t found;
        bool written;
    };

    // Records the search of [start, end) by thread tid and moves the
    // frontier over the ranges searched without a failure. The ranges this
    // thread writes now: its own where the frontier has passed it, then the
    // ones it searched before and left, now passed.
    std::vector<std::pair<size_t, size_t>> searched(size_t start, size_t end, size_t found, int tid)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Range& range = m_ranges.emplace(start, Range{end, found, false}).first->second;
        for (auto next = m_ranges.find(m_frontier); next != m_ranges.end() && next->second.found == next->second.end;
             next = m_ranges.find(m_frontier))
            m_frontier = next->second.end;
        std::vector<std::pair<size_t, size_t>> now;
        std::vector<size_t>& left = m_leftBy[tid];
        if (m_frontier >= end)
        {
            range.written = true;
            now.emplace_back(start, end);
        }
        else if (found == end)
            left.push_back(start);
        for (auto at = left.begin(); at != left.end();)
        {
            Range& earlier = m_ranges.at(*at);
            if (m_frontier < earlier.end)
            {
                ++at;
                continue;
            }
            earlier.written = true;
            now.emplace_back(*at, earlier.end);
            at = left.erase(at);
        }
        return now;
    }

    FailingIndexTask& m_task;
    const size_t m_length;
    bool m_ranAsOne = false;
    std::atomic<size_t> m_lowest;
    std::mutex m_mutex;
    std::map<size_t, Range> m_ranges;
    size_t m_frontier = 0;
    // The ranges each thread searched without a failure and left unwritten.
    std::map<int, std::vector<size_t>> m_leftBy;
};

// The second pass: the ranges the search pass left, laid end to end, so
// that the pool sees only their indices, written without the test.
class LeftRanges final : public Task
{
  public:
    LeftRanges(FailingIndexTask& task, const std::vector<std::pair<size_t, size_t>>& left)
        : m_task(task), m_left(left)
    {
        indexNs = task.indexNs;
    }

    size_t length() const
    {
        size_t total = 0;
        for (const auto& [from, to] : m_left)
            total += to - from;
        return total;
    }

    void execute(size_t start, size_t end) override
    {
        size_t at = 0;
        for (const auto& [from, to] : m_left)
        {
            const size_t a = std::max(at, start), b = std::min(at + (to - from), end);
            if (a < b)
                m_task.executeWithoutFailure(from + (a - at), from + (b - at));
            at += to - from;
        }
    }

  private:
    FailingIndexTask& m_task;
    const std::vector<std::pair<size_t, size_t>>& m_left;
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

void FailingIndexTask::executeInIndexOrder(size_t start, size_t end)
{
    if (!searchPays())
    {
        execute(start, end);
        return;
    }
    const size_t failing = firstFailingIndex(start, end);
    executeWithoutFailure(start, failing);
    if (failing < end)
        execute(failing, end);
}

void dispatchEachInIndexOrder(FailingIndexTask& task, size_t length)
{
    EachInIndexOrder ranges(task);
    dispatchTask(ranges, length);
}

void dispatchUpToFailure(FailingIndexTask& task, size_t length)
{
    SearchPass search(task, length);
    dispatchTask(search, length);
    if (search.ranAsOne())
        return;
    const size_t failing = search.failing();
    const std::vector<std::pair<size_t, size_t>> left = search.left();
    if (!left.empty())
    {
        LeftRanges rest(task, left);
        dispatchTask(rest, rest.length());
    }
    if (failing < length)
        task.execute(failing, length, 0);
}

} // namespace Vexel
