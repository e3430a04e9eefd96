#include "FloatControl.h"

namespace Zid {

namespace {
// Like the processor's own control word, the mask belongs to a thread.
thread_local int s_trapMask = 0;
} // namespace

int floatTrapMask() { return s_trapMask; }
void setFloatTrapMask(int mask) { s_trapMask = mask; }

FloatTrapGuard::FloatTrapGuard() : m_savedMask(s_trapMask)
{
    if (s_trapMask != standardTrapMask)
        s_trapMask = standardTrapMask;
}

FloatTrapGuard::~FloatTrapGuard() { s_trapMask = m_savedMask; }

} // namespace Zid
