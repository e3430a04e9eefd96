#ifndef VEXEL_VECTORIZEDLENGTH_H
#define VEXEL_VECTORIZEDLENGTH_H

// The number of elements of a vectorized call that creates a new result:
// the len() of the first array argument, which every further array argument
// must share; scalars are never measured, and a call of scalars alone has
// one element.

#include <core/FixedArray.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cstddef>

namespace Vexel {

struct ArgumentLength
{
    size_t length;
    bool isArray;
};

namespace detail {

template <class T>
ArgumentLength argumentLength(const T&)
{
    return {1, false};
}

template <class T>
ArgumentLength argumentLength(const FixedArray<T>& a)
{
    return {static_cast<size_t>(a.len()), true};
}

} // namespace detail

// The pairwise form of the rule.
inline ArgumentLength mergeArgumentLength(ArgumentLength a, ArgumentLength b)
{
    if (!a.isArray)
        return b;
    if (b.isArray && b.length != a.length)
        Zid::throwExc<Zid::ArgExc>("Array dimensions passed into function do not match");
    return a;
}

template <class... Args>
size_t vectorizedLength(const Args&... args)
{
    ArgumentLength merged{1, false};
    ((merged = mergeArgumentLength(merged, detail::argumentLength(args))), ...);
    return merged.isArray ? merged.length : 1;
}

} // namespace Vexel

#endif
