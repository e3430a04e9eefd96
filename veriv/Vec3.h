#ifndef VERIV_VEC3_H
#define VERIV_VEC3_H

// Three-component vector of a numeric base type. The object is exactly the
// components x, y, z stored back to back, so an array of vectors can be
// viewed as a strided array of one component.
//
// Integer arithmetic wraps (VerivWrapping.h); an integer division by a zero
// component or scalar throws Zid::MathExc "Division by zero" before anything
// is written. Conversions between base types follow narrowTo.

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
class Vec3
{
  public:
    using BaseType = T;

    T x, y, z;

    // Components by index: 0 is x, 1 is y, 2 is z. No range check. Written
    // as a choice, so that a constant index costs nothing and the loops over
    // vectors can become vector instructions.
    T& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    const T& operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // The default constructor leaves the components unwritten.
    Vec3() = default;
    constexpr explicit Vec3(T a) : x(a), y(a), z(a) {}
    constexpr Vec3(T a, T b, T c) : x(a), y(b), z(c) {}

    template <class S>
    constexpr explicit Vec3(const Vec3<S>& v) : x(narrowTo<T>(v.x)), y(narrowTo<T>(v.y)), z(narrowTo<T>(v.z))
    {
    }

    void setValue(T a, T b, T c)
    {
        x = a;
        y = b;
        z = c;
    }

    bool operator==(const Vec3& v) const { return componentwiseEqual(*this, v); }
    bool operator!=(const Vec3& v) const { return !(*this == v); }

    bool equalWithAbsError(const Vec3& v, T e) const { return vectorEqualWithAbsError(*this, v, e); }
    bool equalWithRelError(const Vec3& v, T e) const { return vectorEqualWithRelError(*this, v, e); }

    // Inner product, summed from x to z.
    T dot(const Vec3& v) const { return componentwiseDot(*this, v); }
    T operator^(const Vec3& v) const { return dot(v); }

    // Right-handed cross product, this vector on the left.
    Vec3 cross(const Vec3& v) const
    {
        return Vec3(wrapSub(wrapMul(y, v.z), wrapMul(z, v.y)), wrapSub(wrapMul(z, v.x), wrapMul(x, v.z)),
                    wrapSub(wrapMul(x, v.y), wrapMul(y, v.x)));
    }
    Vec3 operator%(const Vec3& v) const { return cross(v); }
    Vec3& operator%=(const Vec3& v) { return *this = cross(v); }

    Vec3& operator+=(const Vec3& v) { return componentwiseAddInPlace(*this, v); }
    Vec3 operator+(const Vec3& v) const { return componentwiseAdd(*this, v); }

    Vec3& operator-=(const Vec3& v) { return componentwiseSubInPlace(*this, v); }
    Vec3 operator-(const Vec3& v) const { return componentwiseSub(*this, v); }

    Vec3 operator-() const { return componentwiseNeg(*this); }
    Vec3& negate() { return componentwiseNegInPlace(*this); }

    Vec3& operator*=(const Vec3& v) { return componentwiseMulInPlace(*this, v); }
    Vec3& operator*=(T a) { return componentwiseScaleInPlace(*this, a); }
    Vec3 operator*(const Vec3& v) const { return componentwiseMul(*this, v); }
    Vec3 operator*(T a) const { return componentwiseScale(*this, a); }

    Vec3& operator/=(const Vec3& v) { return *this = *this / v; }
    Vec3& operator/=(T a) { return *this = *this / a; }
    Vec3 operator/(const Vec3& v) const { return componentwiseDiv(*this, v); }
    Vec3 operator/(T a) const { return componentwiseDivScalar(*this, a); }

    T length2() const { return vectorLength2(*this); }
    T length() const { return vectorLength(*this); }

    Vec3& normalize()
    {
        vectorNormalize(*this);
        return *this;
    }
    Vec3& normalizeExc()
    {
        vectorNormalizeExc(*this);
        return *this;
    }
    Vec3& normalizeNonNull()
    {
        vectorNormalizeNonNull(*this);
        return *this;
    }
    Vec3 normalized() const { return vectorNormalized(*this); }
    Vec3 normalizedExc() const { return vectorNormalizedExc(*this); }
    Vec3 normalizedNonNull() const { return vectorNormalizedNonNull(*this); }

    static constexpr int dimensions() { return 3; }
    static constexpr T baseTypeEpsilon() { return Limits<T>::epsilon(); }
    static constexpr T baseTypeMax() { return Limits<T>::max(); }
    static constexpr T baseTypeMin() { return Limits<T>::min(); }
    static constexpr T baseTypeSmallest() { return Limits<T>::smallest(); }
};

template <class T>
Vec3<T> operator*(T a, const Vec3<T>& v)
{
    return v * a;
}

// The component views of vector arrays rely on this layout.
template <class T>
inline constexpr bool hasPackedVec3Layout = sizeof(Vec3<T>) == 3 * sizeof(T) && std::is_standard_layout_v<Vec3<T>> &&
                                            std::is_trivially_copyable_v<Vec3<T>> &&
                                            offsetof(Vec3<T>, y) == sizeof(T) && offsetof(Vec3<T>, z) == 2 * sizeof(T);

static_assert(hasPackedVec3Layout<unsigned char>);
static_assert(hasPackedVec3Layout<short>);
static_assert(hasPackedVec3Layout<int>);
static_assert(hasPackedVec3Layout<float>);
static_assert(hasPackedVec3Layout<double>);

} // namespace Veriv

#endif
