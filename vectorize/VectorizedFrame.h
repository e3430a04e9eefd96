#ifndef VEXEL_VECTORIZEDFRAME_H
#define VEXEL_VECTORIZEDFRAME_H

// The scopes every vectorized entry runs its work in: the floating-point
// trap scope first, then the interpreter lock released. Leaving the frame
// takes the lock back and then restores the trap mask, also when an
// exception passes.

#include <core/PyLock.h>
#include <zid/FloatControl.h>

#include <optional>
#include <utility>

#include "VectorizedResult.h"

namespace Vexel {
namespace detail {

struct VectorizedFrame
{
    Zid::FloatTrapGuard trap;
    PyReleaseLock unlock;
};

// Builds the result of a call in place inside the optional that holds it
// across the frame (Result is not movable).
template <class Result>
struct ResultMaker
{
    size_t length;
    operator Result() const { return VectorizedResult<Result>::makeResult(length); }
};

template <class Result>
void makeResultIn(std::optional<Result>& result, size_t length)
{
    result.emplace(ResultMaker<Result>{length});
}

} // namespace detail
} // namespace Vexel

#endif
