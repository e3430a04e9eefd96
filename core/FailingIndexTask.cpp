#include "FailingIndexTask.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace Vexel {

namespace {

// The search pass of dispatchUpToFailure. Each range is searched for its
// first failing index, and the lowest found is kept in one atomic: a range
// that starts at it or later is not searched. The ranges searched from index
// 0 up without a failure make the frontier; the thread whose search moves
// the frontier writes the ranges it moves it over, its own among them while
// its elements are still in its caches. No range waits for another: once
// every range below the first failing one has been searched, the frontier
// has passed them all.
class SearchPass final : public Task
{
  public:
    SearchPass(FailingIndexTask& task, size_t length) : m_task(task), m_length(length), m_lowest(length)
    {
        indexBytes = task.indexBytes;
    }

    void execute(size_t start, size_t end) override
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
        const auto [from, to] = searched(start, end, found);
        if (from < to)
            m_task.executeWithoutFailure(from, to);
    }

    // Once the pass has ended: whether the task ran whole, else the indices
    // written, [0, frontier()), and the first failing index, from which the
    // rest runs on the calling thread.
    bool ranAsOne() const { return m_ranAsOne; }
    size_t frontier() const { return m_frontier; }
    size_t failing() const { return m_lowest.load(std::memory_order_relaxed); }

  private:
    struct Searched
    {
        size_t end;
        size_t found;
    };

    // Records the search of [start, end) that found found, and moves the
    // frontier over the ranges searched without a failure: the indices it
    // moved over, which this thread writes.
    std::pair<size_t, size_t> searched(size_t start, size_t end, size_t found)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ranges.emplace(start, Searched{end, found});
        const size_t from = m_frontier;
        for (auto next = m_ranges.find(m_frontier); next != m_ranges.end() && next->second.found == next->second.end;
             next = m_ranges.find(m_frontier))
            m_frontier = next->second.end;
        return {from, m_frontier};
    }

    FailingIndexTask& m_task;
    const size_t m_length;
    bool m_ranAsOne = false;
    std::atomic<size_t> m_lowest;
    std::mutex m_mutex;
    // The searched ranges by start.
    std::map<size_t, Searched> m_ranges;
    size_t m_frontier = 0;
};

class EachInIndexOrder final : public Task
{
  public:
    explicit EachInIndexOrder(FailingIndexTask& task) : m_task(task) { indexBytes = task.indexBytes; }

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
    if (search.frontier() < failing)
        task.executeWithoutFailure(search.frontier(), failing);
    if (failing < length)
        task.execute(failing, length, 0);
}

} // namespace Vexel
