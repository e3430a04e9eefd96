#ifndef VEXEL_VECTORIZEDLOOP_H
#define VEXEL_VECTORIZEDLOOP_H

// Loops that should become vector instructions. The release build's general
// optimisation level keeps loops of unknown length scalar, so the few element
// loops on the fast path ask for the vectorizer themselves. On x86-64 each is
// compiled twice, for AVX2 and for the baseline, and a call runs the version
// the processor supports. Contraction stays off in both, so every element is
// the same as the scalar loop's.
//
// A loop is written once, as a function (or member function) marked
// VEXEL_VECTORIZED_LOOP, and called through runVectorizedLoop<&loop>(...):
// the loop is inlined into both versions, which are ordinary functions, so
// this works for templates and inline functions alike.

#include <functional>
#include <utility>

#if defined(__GNUC__) && !defined(__clang__)
#define VEXEL_VECTORIZED_LOOP inline __attribute__((always_inline))
#define VEXEL_VECTORIZER_ON optimize("tree-vectorize", "vect-cost-model=dynamic")
#else
#define VEXEL_VECTORIZED_LOOP inline
#endif

namespace Vexel {
namespace detail {

#if defined(__GNUC__) && !defined(__clang__)
template <auto loop, class... Args>
__attribute__((noinline, VEXEL_VECTORIZER_ON)) decltype(auto) baselineLoop(Args&&... args)
{
    return std::invoke(loop, std::forward<Args>(args)...);
}
#endif

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
template <auto loop, class... Args>
__attribute__((noinline, VEXEL_VECTORIZER_ON, target("avx2"))) decltype(auto) avx2Loop(Args&&... args)
{
    return std::invoke(loop, std::forward<Args>(args)...);
}
#endif

} // namespace detail

// Whether the AVX2 versions run: the processor and the system support it.
inline bool vectorizedLoopsUseAvx2()
{
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// Calls loop(args...) (or (args[0]->*loop)(args[1]...) for a member) in the
// version of it the processor runs best.
template <auto loop, class... Args>
inline decltype(auto) runVectorizedLoop(Args&&... args)
{
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
    if (vectorizedLoopsUseAvx2())
        return detail::avx2Loop<loop>(std::forward<Args>(args)...);
#endif
#if defined(__GNUC__) && !defined(__clang__)
    return detail::baselineLoop<loop>(std::forward<Args>(args)...);
#else
    return std::invoke(loop, std::forward<Args>(args)...);
#endif
}

} // namespace Vexel

#endif
