#ifndef VEXEL_HOST_MACHINELOAD_H
#define VEXEL_HOST_MACHINELOAD_H

// The threads that run or wait for a CPU on the machine, as the kernel
// counts them at the moment of the look: the fourth field of /proc/loadavg,
// "running/total". A look costs three system calls; the pool looks rarely.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>

namespace VexelHost {

// The count in text, the contents of /proc/loadavg; false when text holds
// none there.
inline bool parseRunnableThreads(const char* text, size_t& runnable)
{
    const char* at = text;
    for (int field = 0; field < 3; ++field)
    {
        while (*at && *at != ' ')
            ++at;
        while (*at == ' ')
            ++at;
    }
    if (*at < '0' || *at > '9')
        return false;
    size_t value = 0;
    for (; *at >= '0' && *at <= '9'; ++at)
        value = value * 10 + static_cast<size_t>(*at - '0');
    if (*at != '/')
        return false;
    runnable = value;
    return true;
}

// False when the count cannot be read.
inline bool readRunnableThreads(size_t& runnable)
{
    const int fd = open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[128];
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got <= 0)
        return false;
    text[got] = '\0';
    return parseRunnableThreads(text, runnable);
}

} // namespace VexelHost

#endif
