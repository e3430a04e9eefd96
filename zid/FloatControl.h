#ifndef ZID_FLOATCONTROL_H
#define ZID_FLOATCONTROL_H

// Floating-point exception control. The trap mask is bookkeeping only: no
// processor trap is ever enabled and no signal handler is installed, so
// float and double operations always give their IEEE results.

namespace Zid {

enum FloatTrapBits
{
    FloatTrapOverflow = 1,
    FloatTrapUnderflow = 2,
    FloatTrapDivzero = 4,
    FloatTrapInexact = 8,
    FloatTrapInvalid = 16,
};

// Overflow, divide-by-zero and invalid operation.
constexpr int standardTrapMask = FloatTrapOverflow | FloatTrapDivzero | FloatTrapInvalid;

int floatTrapMask();
void setFloatTrapMask(int mask);

// Scope over the trap mask: saves it and sets the standard mask on entry,
// restores the saved one on exit (also when an exception passes).
class FloatTrapGuard
{
  public:
    FloatTrapGuard();
    ~FloatTrapGuard();
    FloatTrapGuard(const FloatTrapGuard&) = delete;
    FloatTrapGuard& operator=(const FloatTrapGuard&) = delete;

    // Hands the floating-point exceptions raised inside the scope to Zid.
    // Nothing traps here, so nothing is ever reported.
    void reportPending() const {}

  private:
    int m_savedMask;
};

} // namespace Zid

#endif
