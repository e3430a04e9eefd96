#ifndef VEXEL_HOST_CPUCOUNTS_H
#define VEXEL_HOST_CPUCOUNTS_H

// The CPUs this process may run on (its affinity set) and the CPUs of the
// machine that are online; each at least 1.

#include <sched.h>
#include <unistd.h>

#include <cstddef>
#include <thread>

namespace VexelHost {

inline size_t onlineCpuCount()
{
    const long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    return cpus < 1 ? 1 : static_cast<size_t>(cpus);
}

// The CPUs of the affinity set, else the machine's hardware threads.
inline size_t affinityCpuCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<size_t>(CPU_COUNT(&set));
    const unsigned hardware = std::thread::hardware_concurrency();
    return hardware == 0 ? 1 : hardware;
}

} // namespace VexelHost

#endif
