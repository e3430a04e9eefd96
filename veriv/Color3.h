#ifndef VERIV_COLOR3_H
#define VERIV_COLOR3_H

// Three-channel color: a Vec3 whose x, y, z are the channels r, g, b, and
// nothing else. Channels of unsigned char are plain integers 0 to 255, never
// scaled to [0, 1]: arithmetic wraps modulo 256, division truncates toward
// zero and a zero divisor throws Zid::MathExc "Division by zero" before any
// channel is written. Float channels follow IEEE arithmetic.
//
// Conversion from another base type takes each channel by narrowTo: the low
// 8 bits of an integer; a floating value truncated toward zero to a 64-bit
// integer first, a NaN or a value outside that range giving 0 (so 300 -> 44,
// -1.5 -> 255, 1e30 -> 0). The arithmetic members return colors.

#include "ColorScalarOperators.h"
#include "Vec3.h"
#include "VerivNarrow.h"

namespace Veriv {

template <class T>
class Color3 : public Vec3<T>
{
  public:
    using BaseType = T;

    // (0, 0, 0).
    Color3() : Vec3<T>(T(0)) {}
    explicit Color3(T a) : Vec3<T>(a) {}
    Color3(T r, T g, T b) : Vec3<T>(r, g, b) {}
    Color3(const Vec3<T>& v) : Vec3<T>(v) {}

    // From a vector or color of another base type, each channel by narrowTo.
    template <class S>
    explicit Color3(const Vec3<S>& v) : Vec3<T>(v)
    {
    }

    Color3& operator+=(const Color3& c)
    {
        Vec3<T>::operator+=(c);
        return *this;
    }
    Color3& operator-=(const Color3& c)
    {
        Vec3<T>::operator-=(c);
        return *this;
    }
    Color3& operator*=(const Color3& c)
    {
        Vec3<T>::operator*=(c);
        return *this;
    }
    Color3& operator*=(T a)
    {
        Vec3<T>::operator*=(a);
        return *this;
    }
    Color3& operator/=(const Color3& c)
    {
        Vec3<T>::operator/=(c);
        return *this;
    }
    Color3& operator/=(T a)
    {
        Vec3<T>::operator/=(a);
        return *this;
    }
    Color3& negate()
    {
        Vec3<T>::negate();
        return *this;
    }

    Color3 operator+(const Color3& c) const { return Vec3<T>::operator+(c); }
    Color3 operator+(T a) const { return Vec3<T>::operator+(Vec3<T>(a)); }
    Color3 operator-(const Color3& c) const { return Vec3<T>::operator-(c); }
    Color3 operator-(T a) const { return Vec3<T>::operator-(Vec3<T>(a)); }
    Color3 operator-() const { return Vec3<T>::operator-(); }
    Color3 operator*(const Color3& c) const { return Vec3<T>::operator*(c); }
    Color3 operator*(T a) const { return Vec3<T>::operator*(a); }
    Color3 operator/(const Color3& c) const { return Vec3<T>::operator/(c); }
    Color3 operator/(T a) const { return Vec3<T>::operator/(a); }
};

template <class T>
struct IsColor<Color3<T>> : std::true_type
{
};

static_assert(sizeof(Color3<unsigned char>) == 3 && sizeof(Color3<float>) == 3 * sizeof(float));

} // namespace Veriv

#endif
