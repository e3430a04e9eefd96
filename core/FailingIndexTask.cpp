#include "FailingIndexTask.h"

#include <atomic>

namespace Vexel {

namespace {

// The search of dispatchUpToFailure: the lowest index that the search of
// any range named, or the length. A range that starts at that index or
// later is not searched: its indices run with the test anyway.
class LowestFailingIndex final : public Task
{
  public:
    LowestFailingIndex(FailingIndexTask& task, size_t length) : m_task(task), m_length(length), m_lowest(length)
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
        if (start >= m_lowest.load(std::memory_order_relaxed))
            return;
        const size_t found = m_task.firstFailingIndex(start, end);
        size_t lowest = m_lowest.load(std::memory_order_relaxed);
        while (found < end && found < lowest &&
               !m_lowest.compare_exchange_weak(lowest, found, std::memory_order_relaxed))
        {
        }
    }

    // Once the search has returned: whether the task ran whole, else the
    // index the rest runs from on the calling thread.
    bool ranAsOne() const { return m_ranAsOne; }
    size_t lowest() const { return m_lowest.load(std::memory_order_relaxed); }

  private:
    FailingIndexTask& m_task;
    const size_t m_length;
    bool m_ranAsOne = false;
    std::atomic<size_t> m_lowest;
};

class WithoutFailure final : public Task
{
  public:
    explicit WithoutFailure(FailingIndexTask& task) : m_task(task) { indexBytes = task.indexBytes; }

    void execute(size_t start, size_t end) override { m_task.executeWithoutFailure(start, end); }

  private:
    FailingIndexTask& m_task;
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
    LowestFailingIndex search(task, length);
    dispatchTask(search, length);
    if (search.ranAsOne())
        return;
    const size_t failing = search.lowest();
    if (failing > 0)
    {
        WithoutFailure below(task);
        dispatchTask(below, failing);
    }
    if (failing < length)
        task.execute(failing, length, 0);
}

} // namespace Vexel
