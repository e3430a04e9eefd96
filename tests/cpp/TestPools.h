#ifndef VEXEL_TESTS_TESTPOOLS_H
#define VEXEL_TESTS_TESTPOOLS_H

// Worker pools the C++ tests install: a pool with real threads, and the
// scope that installs one for a test.

#include <core/Task.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace VexelTest {

using Vexel::Task;
using Vexel::WorkerPool;

// Installs a pool for one test and removes it afterwards.
struct PoolScope
{
    explicit PoolScope(WorkerPool* pool) { WorkerPool::setCurrentPool(pool); }
    ~PoolScope() { WorkerPool::setCurrentPool(nullptr); }
};

// A pool with real threads that splits the range into disjoint pieces and
// hands the first exception of any worker to the caller after all stopped.
class ThreadTestPool : public WorkerPool
{
  public:
    explicit ThreadTestPool(size_t count) : m_count(count) {}

    size_t workerCount() override { return m_count; }
    bool isWorkerThread() override { return t_isWorker; }

    void runTask(Task& task, size_t length) override
    {
        std::exception_ptr first;
        std::mutex firstMutex;
        std::vector<std::thread> threads;
        const size_t piece = (length + m_count - 1) / m_count;
        for (size_t w = 0; w < m_count; ++w)
        {
            const size_t start = std::min(length, w * piece);
            const size_t end = std::min(length, start + piece);
            threads.emplace_back([&, start, end, w] {
                t_isWorker = true;
                try
                {
                    task.execute(start, end, static_cast<int>(w));
                }
                catch (...)
                {
                    std::lock_guard<std::mutex> lock(firstMutex);
                    if (!first)
                        first = std::current_exception();
                }
            });
        }
        for (auto& t : threads)
            t.join();
        if (first)
            std::rethrow_exception(first);
    }

  private:
    static inline thread_local bool t_isWorker = false;
    size_t m_count;
};


} // namespace VexelTest

#endif
