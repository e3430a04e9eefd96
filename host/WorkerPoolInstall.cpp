#include "WorkerPoolInstall.h"

#include "HostWorkerPool.h"

#include <cstdlib>
#include <thread>

namespace VexelHost {

size_t configuredWorkerCount()
{
    if (const char* text = std::getenv("VEXEL_NUM_THREADS"))
    {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && value > 0)
            return value < 64 ? static_cast<size_t>(value) : 64;
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    if (hardware == 0)
        return 1;
    return hardware < 8 ? hardware : 8;
}

void installWorkerPool()
{
    static HostWorkerPool* installed = nullptr;
    if (installed)
        return;
    const size_t count = configuredWorkerCount();
    if (count < 2)
        return;
    installed = new HostWorkerPool(count, minimumPoolPiece);
    Vexel::WorkerPool::setCurrentPool(installed);
}

} // namespace VexelHost
