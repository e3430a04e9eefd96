#include "FloatControl.h"

namespace Zid {

namespace {
// Like the processor's own control word, the mask belongs to a thread; in
// the static block of thread-locals, which every float call reads without
// asking the dynamic linker.
thread_local int s_trapMask __attribute__((tls_model("initial-exec"))) = 0;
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
