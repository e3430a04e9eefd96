#ifndef ZID_ZIDTHROW_H
#define ZID_ZIDTHROW_H

// The one way the system throws a Zid (or Veriv) exception: the process-wide
// debug hook runs first, then the exception leaves with its message.

#include <string>

namespace Zid {

// Called with the message before every throw. A debugger breakpoint or a
// test can install one; the default does nothing.
using ThrowHook = void (*)(const char* message);

void setThrowHook(ThrowHook hook);
ThrowHook throwHook();
void callThrowHook(const char* message);

template <class Exc>
[[noreturn]] void throwExc(const char* message)
{
    callThrowHook(message);
    throw Exc(message);
}

template <class Exc>
[[noreturn]] void throwExc(const std::string& message)
{
    throwExc<Exc>(message.c_str());
}

} // namespace Zid

#endif
