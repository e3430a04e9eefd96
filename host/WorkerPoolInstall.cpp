/*
 * Turns the VEXEL_NUM_THREADS setting into a thread count and starts the worker pool with it. Text
 * that is set goes through readCount; missing or rejected text falls back to the CPU count, capped
 * at 8. installWorkerPool takes the resulting number, publishes the new pool as the current one
 * and remembers it in a static pointer, so that a second pool is never made.
 */
#include "WorkerPoolInstall.h"

#include "CpuCounts.h"
#include "HostWorkerPool.h"

#include <Python.h>

#include <cstdlib>

namespace VexelHost {

namespace {

size_t defaultWorkerCount()
{
    const size_t cpus = affinityCpuCount();
    return cpus < maximumDefaultCount ? cpus : maximumDefaultCount;
}

// Reads text as white space, an optional '+', decimal digits, white space;
// false for anything else. A value past maximumConfiguredCount is kept as
// maximumConfiguredCount + 1, which the caller caps.
bool readCount(const char* text, size_t& value)
{
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (space(*text))
        ++text;
    if (*text == '+')
        ++text;
    if (*text < '0' || *text > '9')
        return false;
    value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        // Capping inside the loop keeps long input from overflowing: value enters each round at 65
        // or less, so it reaches at most 659 before the test. "1000" goes 1, 10, 100 cut to 65,
        // then 650 cut to 65.
        value = value * 10 + static_cast<size_t>(*text - '0');
        if (value > maximumConfiguredCount)
            value = maximumConfiguredCount + 1;
    }
    while (space(*text))
        ++text;
    return *text == '\0';
}

} // namespace

size_t configuredWorkerCount()
{
    const char* text = std::getenv("VEXEL_NUM_THREADS");
    if (!text || *text == '\0')
        return defaultWorkerCount();
    size_t value = 0;
    if (!readCount(text, value) || value < 1)
    {
        const size_t count = defaultWorkerCount();
        PySys_WriteStderr("vexel: VEXEL_NUM_THREADS=\"%.100s\" is ignored (it takes a whole number from 1 to %zu); "
                          "the default thread count, %zu, is used\n",
                          text, maximumConfiguredCount, count);
        return count;
    }
    if (value > maximumConfiguredCount)
    {
        PySys_WriteStderr("vexel: VEXEL_NUM_THREADS=\"%.100s\" is above %zu; %zu threads are used\n", text,
                          maximumConfiguredCount, maximumConfiguredCount);
        return maximumConfiguredCount;
    }
    return value;
}

void installWorkerPool()
{
    static HostWorkerPool* installed = nullptr;
    if (installed)
        return;
    const size_t count = configuredWorkerCount();
    // A single thread needs no pool. The pointer stays null here, so a further call would read the
    // setting again.
    if (count < 2)
        return;
    installed = new HostWorkerPool(count, minimumPoolChunk);
    Vexel::WorkerPool::setCurrentPool(installed);
}

} // namespace VexelHost
