#ifndef VERIV_COLOR4_H
#define VERIV_COLOR4_H

// Four-channel color: the channels r, g, b, a stored back to back and
// nothing else. Alpha is an ordinary fourth channel in every operation.
// Arithmetic, division and conversion follow the three-channel colors
// (Color3.h): unsigned char wraps modulo 256 and truncates, a zero divisor
// throws Zid::MathExc "Division by zero" before any channel is written,
// float is IEEE, and other base types convert channel by channel by
// narrowTo.

#include "ColorScalarOperators.h"
#include "VerivLimits.h"
#include "VerivNarrow.h"
#include "VerivWrapping.h"

#include <cstddef>
#include <type_traits>

namespace Veriv {

template <class T>
class Color4
{
  public:
    using BaseType = T;

    T r, g, b, a;

    // Channels by index: 0 r, 1 g, 2 b, 3 a. No range check.
    T& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    const T& operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // (0, 0, 0, 0).
    Color4() : r(0), g(0), b(0), a(0) {}
    explicit Color4(T x) : r(x), g(x), b(x), a(x) {}
    Color4(T cr, T cg, T cb, T ca) : r(cr), g(cg), b(cb), a(ca) {}

    // Each channel by narrowTo.
    template <class S>
    explicit Color4(const Color4<S>& c) : r(narrowTo<T>(c.r)), g(narrowTo<T>(c.g)), b(narrowTo<T>(c.b)), a(narrowTo<T>(c.a))
    {
    }

    void setValue(T cr, T cg, T cb, T ca)
    {
        r = cr;
        g = cg;
        b = cb;
        a = ca;
    }
    void setValue(const Color4& c) { *this = c; }
    void getValue(T& cr, T& cg, T& cb, T& ca) const
    {
        cr = r;
        cg = g;
        cb = b;
        ca = a;
    }
    void getValue(Color4& c) const { c = *this; }

    bool operator==(const Color4& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const Color4& c) const { return !(*this == c); }

    Color4& operator+=(const Color4& c) { return *this = *this + c; }
    Color4& operator-=(const Color4& c) { return *this = *this - c; }
    Color4& operator*=(const Color4& c) { return *this = *this * c; }
    Color4& operator*=(T x) { return *this = *this * x; }
    Color4& operator/=(const Color4& c) { return *this = *this / c; }
    Color4& operator/=(T x) { return *this = *this / x; }
    Color4& negate() { return *this = -*this; }

    Color4 operator+(const Color4& c) const { return Color4(wrapAdd(r, c.r), wrapAdd(g, c.g), wrapAdd(b, c.b), wrapAdd(a, c.a)); }
    Color4 operator+(T x) const { return *this + Color4(x); }
    Color4 operator-(const Color4& c) const { return Color4(wrapSub(r, c.r), wrapSub(g, c.g), wrapSub(b, c.b), wrapSub(a, c.a)); }
    Color4 operator-(T x) const { return *this - Color4(x); }
    Color4 operator-() const { return Color4(wrapNeg(r), wrapNeg(g), wrapNeg(b), wrapNeg(a)); }
    Color4 operator*(const Color4& c) const { return Color4(wrapMul(r, c.r), wrapMul(g, c.g), wrapMul(b, c.b), wrapMul(a, c.a)); }
    Color4 operator*(T x) const { return *this * Color4(x); }
    Color4 operator/(const Color4& c) const
    {
        if (isZeroDivisor(c.r) || isZeroDivisor(c.g) || isZeroDivisor(c.b) || isZeroDivisor(c.a))
            throwDivisionByZero();
        return Color4(wrapDiv(r, c.r), wrapDiv(g, c.g), wrapDiv(b, c.b), wrapDiv(a, c.a));
    }
    Color4 operator/(T x) const { return *this / Color4(x); }

    static constexpr int dimensions() { return 4; }
    static constexpr T baseTypeEpsilon() { return Limits<T>::epsilon(); }
    static constexpr T baseTypeMax() { return Limits<T>::max(); }
    static constexpr T baseTypeMin() { return Limits<T>::min(); }
    static constexpr T baseTypeSmallest() { return Limits<T>::smallest(); }
};

template <class T>
struct IsColor<Color4<T>> : std::true_type
{
};

// The channel views of color arrays rely on this layout.
template <class T>
inline constexpr bool hasPackedColor4Layout = sizeof(Color4<T>) == 4 * sizeof(T) &&
                                              std::is_standard_layout_v<Color4<T>> &&
                                              std::is_trivially_copyable_v<Color4<T>> &&
                                              offsetof(Color4<T>, g) == sizeof(T) &&
                                              offsetof(Color4<T>, b) == 2 * sizeof(T) &&
                                              offsetof(Color4<T>, a) == 3 * sizeof(T);

static_assert(hasPackedColor4Layout<unsigned char>);
static_assert(hasPackedColor4Layout<int>);
static_assert(hasPackedColor4Layout<float>);

} // namespace Veriv

#endif
