#ifndef VERIV_VEC2_H
#define VERIV_VEC2_H

// Two-component vector of a numeric base type: the components x, y stored
// back to back and nothing else. Arithmetic, conversions and the length and
// normalization rules are those of every vector class (see Vec3.h); the
// point product with a 3x3 matrix is in Matrix33.h.

#include "VecCompare.h"
#include "VecComponentwise.h"
#include "VecLength.h"
#include "VecNormalize.h"
#include "VerivLimits.h"
#include "VerivNarrow.h"
#include "VerivWrapping.h"

#include <cstddef>
#include <type_traits>

namespace Veriv {

template <class T>
class Vec2
{
  public:
    using BaseType = T;

    T x, y;

    // Components by index: 0 is x, 1 is y. No range check.
    T& operator[](int i) { return this->*component(i); }
    const T& operator[](int i) const { return this->*component(i); }

    // The default constructor leaves the components unwritten.
    Vec2() = default;
    constexpr explicit Vec2(T a) : x(a), y(a) {}
    constexpr Vec2(T a, T b) : x(a), y(b) {}

    template <class S>
    constexpr explicit Vec2(const Vec2<S>& v) : x(narrowTo<T>(v.x)), y(narrowTo<T>(v.y))
    {
    }

    void setValue(T a, T b)
    {
        x = a;
        y = b;
    }

    bool operator==(const Vec2& v) const { return componentwiseEqual(*this, v); }
    bool operator!=(const Vec2& v) const { return !(*this == v); }

    bool equalWithAbsError(const Vec2& v, T e) const { return vectorEqualWithAbsError(*this, v, e); }
    bool equalWithRelError(const Vec2& v, T e) const { return vectorEqualWithRelError(*this, v, e); }

    T dot(const Vec2& v) const { return componentwiseDot(*this, v); }
    T operator^(const Vec2& v) const { return dot(v); }

    // The z component of the cross product of (x, y, 0) and (v.x, v.y, 0).
    T cross(const Vec2& v) const { return wrapSub(wrapMul(x, v.y), wrapMul(y, v.x)); }
    T operator%(const Vec2& v) const { return cross(v); }

    Vec2& operator+=(const Vec2& v) { return componentwiseAddInPlace(*this, v); }
    Vec2 operator+(const Vec2& v) const { return componentwiseAdd(*this, v); }

    Vec2& operator-=(const Vec2& v) { return componentwiseSubInPlace(*this, v); }
    Vec2 operator-(const Vec2& v) const { return componentwiseSub(*this, v); }

    Vec2 operator-() const { return componentwiseNeg(*this); }
    Vec2& negate() { return componentwiseNegInPlace(*this); }

    Vec2& operator*=(const Vec2& v) { return componentwiseMulInPlace(*this, v); }
    Vec2& operator*=(T a) { return componentwiseScaleInPlace(*this, a); }
    Vec2 operator*(const Vec2& v) const { return componentwiseMul(*this, v); }
    Vec2 operator*(T a) const { return componentwiseScale(*this, a); }

    Vec2& operator/=(const Vec2& v) { return *this = *this / v; }
    Vec2& operator/=(T a) { return *this = *this / a; }
    Vec2 operator/(const Vec2& v) const { return componentwiseDiv(*this, v); }
    Vec2 operator/(T a) const { return componentwiseDivScalar(*this, a); }

    T length2() const { return vectorLength2(*this); }
    T length() const { return vectorLength(*this); }

    Vec2& normalize()
    {
        vectorNormalize(*this);
        return *this;
    }
    Vec2& normalizeExc()
    {
        vectorNormalizeExc(*this);
        return *this;
    }
    Vec2& normalizeNonNull()
    {
        vectorNormalizeNonNull(*this);
        return *this;
    }
    Vec2 normalized() const { return vectorNormalized(*this); }
    Vec2 normalizedExc() const { return vectorNormalizedExc(*this); }
    Vec2 normalizedNonNull() const { return vectorNormalizedNonNull(*this); }

    static constexpr int dimensions() { return 2; }
    static constexpr T baseTypeEpsilon() { return Limits<T>::epsilon(); }
    static constexpr T baseTypeMax() { return Limits<T>::max(); }
    static constexpr T baseTypeMin() { return Limits<T>::min(); }
    static constexpr T baseTypeSmallest() { return Limits<T>::smallest(); }

  private:
    static constexpr T Vec2::*component(int i)
    {
        constexpr T Vec2::*components[2] = {&Vec2::x, &Vec2::y};
        return components[i];
    }
};

template <class T>
Vec2<T> operator*(T a, const Vec2<T>& v)
{
    return v * a;
}

// The component views of vector arrays rely on this layout.
template <class T>
inline constexpr bool hasPackedVec2Layout = sizeof(Vec2<T>) == 2 * sizeof(T) && std::is_standard_layout_v<Vec2<T>> &&
                                            std::is_trivially_copyable_v<Vec2<T>> && offsetof(Vec2<T>, y) == sizeof(T);

static_assert(hasPackedVec2Layout<short>);
static_assert(hasPackedVec2Layout<int>);
static_assert(hasPackedVec2Layout<float>);
static_assert(hasPackedVec2Layout<double>);

} // namespace Veriv

#endif
