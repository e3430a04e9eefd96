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
//
// An array operand yields a modifiable element when it is declared
// modifiable and a read-only one when it is declared const.

#include <core/FixedArray.h>

#include <cstddef>
#include <type_traits>

namespace Vexel {
namespace detail {

template <class A>
struct IsFixedArray : std::false_type
{
};

template <class T>
struct IsFixedArray<FixedArray<T>> : std::true_type
{
};

// Whether the declared operand type Arg names an array.
template <class Arg>
inline constexpr bool isArrayOperand = IsFixedArray<std::remove_cv_t<std::remove_reference_t<Arg>>>::value;

// Where element i of an array lies: through its mask, or at i times stride.
struct ThroughMask
{
    template <class A>
    static decltype(auto) element(A& a, size_t i)
    {
        return a[i];
    }
};

struct AtPosition
{
    template <class A>
    static decltype(auto) element(A& a, size_t i)
    {
        return a.direct_index(i);
    }
};

template <class Addressing, class Arg, bool IsArray = isArrayOperand<Arg>>
struct ElementAccess
{
    using Value = std::remove_reference_t<Arg>;
    static Value& elementAt(Value& scalar, size_t) { return scalar; }
};

template <class Addressing, class Arg>
struct ElementAccess<Addressing, Arg, true>
{
    using Array = std::remove_reference_t<Arg>;
    static decltype(auto) elementAt(Array& a, size_t i) { return Addressing::element(a, i); }
};

template <class Arg>
using MaskedAccess = ElementAccess<ThroughMask, Arg>;

template <class Arg>
using DirectAccess = ElementAccess<AtPosition, Arg>;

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

// The cursors of the strided and masked loops: an array's first element,
// its stride and (masked loop only) its mask indices, taken into locals
// once per range, so that the loop reads and writes through plain pointers
// instead of reloading the array's fields for every element. A masked
// cursor of an unmasked operand holds no indices and reads at i times
// stride, as the array's own indexing does.
template <class T>
struct StridedCursor
{
    T* first;
    size_t stride;
    T& operator[](size_t i) const { return first[i * stride]; }
};

template <class T>
struct MaskedCursor
{
    T* first;
    size_t stride;
    const size_t* indices;
    T& operator[](size_t i) const { return first[(indices ? indices[i] : i) * stride]; }
};

// The cursors of an operand as long as the whole array that a masked self
// was taken from: index i reads the operand's element at self's i-th
// position, at that position times stride or through the operand's own mask.
template <class T>
struct PositionCursor
{
    T* first;
    size_t stride;
    const size_t* positions;
    T& operator[](size_t i) const { return first[positions[i] * stride]; }
};

template <class T>
struct MaskedPositionCursor
{
    T* first;
    size_t stride;
    const size_t* indices;
    const size_t* positions;
    T& operator[](size_t i) const
    {
        const size_t p = positions[i];
        return first[(indices ? indices[p] : p) * stride];
    }
};

template <class Arg, bool IsArray = isArrayOperand<Arg>>
struct StridedAccess
{
    using Value = std::remove_reference_t<Arg>;
    static ScalarCursor<Value> strided(Value& scalar) { return {&scalar}; }
    static ScalarCursor<Value> masked(Value& scalar) { return {&scalar}; }
    static ScalarCursor<Value> atPositions(Value& scalar, const size_t*) { return {&scalar}; }
    static ScalarCursor<Value> maskedAtPositions(Value& scalar, const size_t*) { return {&scalar}; }
};

template <class Arg>
struct StridedAccess<Arg, true>
{
    using Array = std::remove_reference_t<Arg>;
    using Element = std::remove_reference_t<decltype(std::declval<Array&>()[0])>;
    static StridedCursor<Element> strided(Array& a) { return {a.data(), a.stride()}; }
    static MaskedCursor<Element> masked(Array& a) { return {a.data(), a.stride(), a.maskIndices()}; }
    static PositionCursor<Element> atPositions(Array& a, const size_t* positions)
    {
        return {a.data(), a.stride(), positions};
    }
    static MaskedPositionCursor<Element> maskedAtPositions(Array& a, const size_t* positions)
    {
        return {a.data(), a.stride(), a.maskIndices(), positions};
    }
};

template <class Arg, bool IsArray = isArrayOperand<Arg>>
struct UnitStrideAccess
{
    using Value = std::remove_reference_t<Arg>;
    static bool applies(const Value&) { return true; }
    static ScalarCursor<Value> cursor(Value& scalar) { return {&scalar}; }
};

template <class Arg>
struct UnitStrideAccess<Arg, true>
{
    using Array = std::remove_reference_t<Arg>;
    using Element = std::remove_reference_t<decltype(std::declval<Array&>()[0])>;
    static bool applies(const Array& a) { return a.stride() == 1; }
    static ArrayCursor<Element> cursor(Array& a) { return {a.data()}; }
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

template <class A, class B, class... Rest>
bool hasMaskedArgument(const A& a, const B& b, const Rest&... rest)
{
    return hasMaskedArgument(a) || hasMaskedArgument(b) || (hasMaskedArgument(rest) || ...);
}

template <class... Args>
bool allUnitStride(const Args&... args)
{
    return (UnitStrideAccess<const Args&>::applies(args) && ...);
}

} // namespace detail
} // namespace Vexel

#endif
