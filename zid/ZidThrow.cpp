/*
 * Keeps the process-wide hook that throwExc runs before throwing.
 */
#include "ZidThrow.h"

namespace Zid {

namespace {
void noHook(const char*) {}
ThrowHook s_hook = &noHook;
} // namespace

// Null reinstalls noHook, so callThrowHook needs no null check.
void setThrowHook(ThrowHook hook) { s_hook = hook ? hook : &noHook; }
ThrowHook throwHook() { return s_hook; }
void callThrowHook(const char* message) { s_hook(message); }

} // namespace Zid
