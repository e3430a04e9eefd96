#ifndef VERIV_VEC4_H
#define VERIV_VEC4_H

// Four-component vector of a numeric base type: the components x, y, z, w
// stored back to back and nothing else, so an array of vectors can be
// viewed as a strided array of one component.
//
// Integer arithmetic wraps (VerivWrapping.h); an integer division by a zero
// component or scalar throws Zid::MathExc "Division by zero" before anything
// is written. Conversions between base types follow narrowTo. The length
// and normalization rules are those of every vector class (VecLength.h,
// VecNormalize.h); the product with a 4x4 matrix is in Vec4MatrixProduct.h.

#include "VecCompare.h"
#include "VecComponentwise.h"
#include "VecLength.h"
#include "VecNormalize.h"
#include "VerivLimits.h"
#include "VerivNarrow.h"

#include <cstddef>
#include <type_traits>

namespace Veriv {

template <class T>
class Vec4
{
  public:
    using BaseType = T;

    T x, y, z, w;

    // Components by index: 0 is x, 1 is y, 2 is z, 3 is w. No range check.
    // Written as a choice, so that a constant index costs nothing and the
    // loops over vectors can become vector instructions.
    T& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    const T& operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // The default constructor leaves the components unwritten.
    Vec4() = default;
    constexpr explicit Vec4(T a) : x(a), y(a), z(a), w(a) {}
    constexpr Vec4(T a, T b, T c, T d) : x(a), y(b), z(c), w(d) {}

    template <class S>
    constexpr explicit Vec4(const Vec4<S>& v)
        : x(narrowTo<T>(v.x)), y(narrowTo<T>(v.y)), z(narrowTo<T>(v.z)), w(narrowTo<T>(v.w))
    {
    }

    void setValue(T a, T b, T c, T d)
    {
        x = a;
        y = b;
        z = c;
        w = d;
    }

    bool operator==(const Vec4& v) const { return componentwiseEqual(*this, v); }
    bool operator!=(const Vec4& v) const { return !(*this == v); }

    bool equalWithAbsError(const Vec4& v, T e) const { return vectorEqualWithAbsError(*this, v, e); }
    bool equalWithRelError(const Vec4& v, T e) const { return vectorEqualWithRelError(*this, v, e); }

    // Inner product, summed from x to w.
    T dot(const Vec4& v) const { return componentwiseDot(*this, v); }
    T operator^(const Vec4& v) const { return dot(v); }

    Vec4& operator+=(const Vec4& v) { return componentwiseAddInPlace(*this, v); }
    Vec4 operator+(const Vec4& v) const { return componentwiseAdd(*this, v); }

    Vec4& operator-=(const Vec4& v) { return componentwiseSubInPlace(*this, v); }
    Vec4 operator-(const Vec4& v) const { return componentwiseSub(*this, v); }

    Vec4 operator-() const { return componentwiseNeg(*this); }
    Vec4& negate() { return componentwiseNegInPlace(*this); }

    Vec4& operator*=(const Vec4& v) { return componentwiseMulInPlace(*this, v); }
    Vec4& operator*=(T a) { return componentwiseScaleInPlace(*this, a); }
    Vec4 operator*(const Vec4& v) const { return componentwiseMul(*this, v); }
    Vec4 operator*(T a) const { return componentwiseScale(*this, a); }

    Vec4& operator/=(const Vec4& v) { return *this = *this / v; }
    Vec4& operator/=(T a) { return *this = *this / a; }
    Vec4 operator/(const Vec4& v) const { return componentwiseDiv(*this, v); }
    Vec4 operator/(T a) const { return componentwiseDivScalar(*this, a); }

    T length2() const { return vectorLength2(*this); }
    T length() const { return vectorLength(*this); }

    Vec4& normalize()
    {
        vectorNormalize(*this);
        return *this;
    }
    Vec4& normalizeExc()
    {
        vectorNormalizeExc(*this);
        return *this;
    }
    Vec4& normalizeNonNull()
    {
        vectorNormalizeNonNull(*this);
        return *this;
    }
    Vec4 normalized() const { return vectorNormalized(*this); }
    Vec4 normalizedExc() const { return vectorNormalizedExc(*this); }
    Vec4 normalizedNonNull() const { return vectorNormalizedNonNull(*this); }

    static constexpr int dimensions() { return 4; }
    static constexpr T baseTypeEpsilon() { return Limits<T>::epsilon(); }
    static constexpr T baseTypeMax() { return Limits<T>::max(); }
    static constexpr T baseTypeMin() { return Limits<T>::min(); }
    static constexpr T baseTypeSmallest() { return Limits<T>::smallest(); }
};

template <class T>
Vec4<T> operator*(T a, const Vec4<T>& v)
{
    return v * a;
}

// The component views of vector arrays rely on this layout.
template <class T>
inline constexpr bool hasPackedVec4Layout =
    sizeof(Vec4<T>) == 4 * sizeof(T) && std::is_standard_layout_v<Vec4<T>> && std::is_trivially_copyable_v<Vec4<T>> &&
    offsetof(Vec4<T>, y) == sizeof(T) && offsetof(Vec4<T>, z) == 2 * sizeof(T) && offsetof(Vec4<T>, w) == 3 * sizeof(T);

static_assert(hasPackedVec4Layout<unsigned char>);
static_assert(hasPackedVec4Layout<short>);
static_assert(hasPackedVec4Layout<int>);
static_assert(hasPackedVec4Layout<float>);
static_assert(hasPackedVec4Layout<double>);

} // namespace Veriv

#endif
