#ifndef VEXEL_VECTORIZEDACCESS_H
#define VEXEL_VECTORIZEDACCESS_H

// How the vectorized loops reach element i of an operand. Each operand is
// named by its declared type in the task: an array (FixedArray<T>& or
// const FixedArray<T>&) or a scalar (const U&, U&, or U by value), which
// stands for the same value at every index.
//
//  - MaskedAccess follows the operand's mask, if it has one;
//  - DirectAccess addresses by index times stride and ignores masks;
//  - UnitStrideAccess is DirectAccess for stride 1, through a plain pointer,
//    so that the loop over it can be vectorized.

#include <core/FixedArray.h>

#include <cstddef>
#include <type_traits>

namespace Vexel {
namespace detail {

template <class Arg>
struct MaskedAccess
{
    using Value = std::remove_reference_t<Arg>;
    static Value& elementAt(Value& scalar, size_t) { return scalar; }
};

template <class T>
struct MaskedAccess<FixedArray<T>&>
{
    static T& elementAt(FixedArray<T>& a, size_t i) { return a[i]; }
};

template <class T>
struct MaskedAccess<const FixedArray<T>&>
{
    static const T& elementAt(const FixedArray<T>& a, size_t i) { return a[i]; }
};

template <class Arg>
struct DirectAccess
{
    using Value = std::remove_reference_t<Arg>;
    static Value& elementAt(Value& scalar, size_t) { return scalar; }
};

template <class T>
struct DirectAccess<FixedArray<T>&>
{
    static T& elementAt(FixedArray<T>& a, size_t i) { return a.direct_index(i); }
};

template <class T>
struct DirectAccess<const FixedArray<T>&>
{
    static const T& elementAt(const FixedArray<T>& a, size_t i) { return a.direct_index(i); }
};

// A cursor is what a unit-stride loop indexes: the first element of an
// array, or the scalar, which every index reaches.
template <class T>
struct ArrayCursor
{
    T* first;
    T& operator[](size_t i) const { return first[i]; }
};

template <class U>
struct ScalarCursor
{
    U* value;
    U& operator[](size_t) const { return *value; }
};

template <class Arg>
struct UnitStrideAccess
{
    using Value = std::remove_reference_t<Arg>;
    static bool applies(const Value&) { return true; }
    static ScalarCursor<Value> cursor(Value& scalar) { return {&scalar}; }
};

template <class T>
struct UnitStrideAccess<FixedArray<T>&>
{
    static bool applies(const FixedArray<T>& a) { return a.stride() == 1; }
    static ArrayCursor<T> cursor(FixedArray<T>& a) { return {a.data()}; }
};

template <class T>
struct UnitStrideAccess<const FixedArray<T>&>
{
    static bool applies(const FixedArray<T>& a) { return a.stride() == 1; }
    static ArrayCursor<const T> cursor(const FixedArray<T>& a) { return {a.data()}; }
};

// True when any operand is a masked reference; scalars never are. Tested
// from left to right, stopping at the first masked operand.
template <class T>
bool hasMaskedArgument(const T&)
{
    return false;
}

template <class T>
bool hasMaskedArgument(const FixedArray<T>& a)
{
    return a.isMaskedReference();
}

template <class A, class B>
bool hasMaskedArgument(const A& a, const B& b)
{
    return hasMaskedArgument(a) || hasMaskedArgument(b);
}

template <class A, class B, class C>
bool hasMaskedArgument(const A& a, const B& b, const C& c)
{
    return hasMaskedArgument(a, b) || hasMaskedArgument(c);
}

template <class A, class B, class C, class D>
bool hasMaskedArgument(const A& a, const B& b, const C& c, const D& d)
{
    return hasMaskedArgument(a, b) || hasMaskedArgument(c, d);
}

template <class... Args>
bool allUnitStride(const Args&... args)
{
    return (UnitStrideAccess<const Args&>::applies(args) && ...);
}

} // namespace detail
} // namespace Vexel

#endif
