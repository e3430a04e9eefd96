/*
 * Holds the six factors as named public members and also reaches them by index, through one
 * private table of member pointers. Equality, the binary operators and negation are loops over
 * that index, so the table decides which component each step touches. Binary operators pass a
 * wrapping function to one shared loop that builds a new value; the compound forms assign that
 * value back.
 */
#ifndef VERIV_SHEAR6_H
#define VERIV_SHEAR6_H

// Six shear factors of a 3D transform, in the order xy, xz, yz, yx, zx, zy
// (the factor of x along y first). Component-wise arithmetic, integer
// components wrapping (VerivWrapping.h).

#include "Vec3.h"
#include "VecCompare.h"
#include "VerivLimits.h"
#include "VerivNarrow.h"
#include "VerivWrapping.h"

namespace Veriv {

// Unlike Vec2 and Vec3, a default-constructed object is zeroed, so map can declare its result
// without leaving anything unwritten.
template <class T>
class Shear6
{
  public:
    using BaseType = T;

    // This order is repeated in the constructors' arguments and in the table of component(); a
    // change here must be made in all of them.
    T xy, xz, yz, yx, zx, zy;

    static constexpr int dimensions() { return 6; }

    // Components by index, 0 to 5 in the order above. No range check.
    T& operator[](int i) { return this->*component(i); }
    const T& operator[](int i) const { return this->*component(i); }

    // (0, 0, 0, 0, 0, 0).
    Shear6() : xy(0), xz(0), yz(0), yx(0), zx(0), zy(0) {}
    // (xy, xz, yz, 0, 0, 0).
    Shear6(T a, T b, T c) : xy(a), xz(b), yz(c), yx(0), zx(0), zy(0) {}
    Shear6(T a, T b, T c, T d, T e, T f) : xy(a), xz(b), yz(c), yx(d), zx(e), zy(f) {}
    // (v.x, v.y, v.z, 0, 0, 0).
    template <class S>
    explicit Shear6(const Vec3<S>& v)
        : xy(static_cast<T>(v.x)), xz(static_cast<T>(v.y)), yz(static_cast<T>(v.z)), yx(0), zx(0), zy(0)
    {
    }
    template <class S>
    explicit Shear6(const Shear6<S>& h)
        : xy(static_cast<T>(h.xy)), xz(static_cast<T>(h.xz)), yz(static_cast<T>(h.yz)), yx(static_cast<T>(h.yx)),
          zx(static_cast<T>(h.zx)), zy(static_cast<T>(h.zy))
    {
    }

    void setValue(T a, T b, T c, T d, T e, T f) { *this = Shear6(a, b, c, d, e, f); }
    void setValue(const Shear6& h) { *this = h; }
    void getValue(Shear6& h) const { h = *this; }

    // Stops at the first differing pair. A NaN component makes the result false, even against the
    // object itself, while 0.0 and -0.0 compare equal.
    bool operator==(const Shear6& h) const
    {
        for (int i = 0; i < 6; ++i)
            if (!((*this)[i] == h[i]))
                return false;
        return true;
    }
    bool operator!=(const Shear6& h) const { return !(*this == h); }

    bool equalWithAbsError(const Shear6& h, T e) const { return vectorEqualWithAbsError(*this, h, e); }
    bool equalWithRelError(const Shear6& h, T e) const { return vectorEqualWithRelError(*this, h, e); }

    // Calls f(own, other) for indices 0 to 5 and collects the results in a separate object.
    // Neither operand is written, so h may be *this, and if f throws, a compound assignment leaves
    // its target as it was.
    template <class F>
    Shear6 map(const Shear6& h, F f) const
    {
        Shear6 r;
        for (int i = 0; i < 6; ++i)
            r[i] = f((*this)[i], h[i]);
        return r;
    }

    Shear6 operator+(const Shear6& h) const { return map(h, [](T a, T b) { return wrapAdd(a, b); }); }
    Shear6 operator-(const Shear6& h) const { return map(h, [](T a, T b) { return wrapSub(a, b); }); }
    Shear6 operator*(const Shear6& h) const { return map(h, [](T a, T b) { return wrapMul(a, b); }); }
    Shear6 operator/(const Shear6& h) const { return map(h, [](T a, T b) { return wrapDiv(a, b); }); }
    // The scalar is spread over six components, so scaling follows the same rules as the
    // component-wise product: (1, 2, 3, 0, 0, 0) * 2 gives (2, 4, 6, 0, 0, 0).
    Shear6 operator*(T a) const { return *this * Shear6(a, a, a, a, a, a); }
    Shear6 operator/(T a) const { return *this / Shear6(a, a, a, a, a, a); }
    // Negates a temporary copy; negate() itself changes the object.
    Shear6 operator-() const { return Shear6(*this).negate(); }

    Shear6& operator+=(const Shear6& h) { return *this = *this + h; }
    Shear6& operator-=(const Shear6& h) { return *this = *this - h; }
    Shear6& operator*=(const Shear6& h) { return *this = *this * h; }
    Shear6& operator/=(const Shear6& h) { return *this = *this / h; }
    Shear6& operator*=(T a) { return *this = *this * a; }
    Shear6& operator/=(T a) { return *this = *this / a; }

    Shear6& negate()
    {
        for (int i = 0; i < 6; ++i)
            (*this)[i] = wrapNeg((*this)[i]);
        return *this;
    }

    static constexpr T baseTypeMin() { return Limits<T>::min(); }
    static constexpr T baseTypeMax() { return Limits<T>::max(); }
    static constexpr T baseTypeSmallest() { return Limits<T>::smallest(); }
    static constexpr T baseTypeEpsilon() { return Limits<T>::epsilon(); }

  private:
    // Member pointers select a named member without pointer arithmetic across separate members.
    // Index 3, for example, yields yx.
    static T Shear6::*component(int i)
    {
        static constexpr T Shear6::*members[] = {&Shear6::xy, &Shear6::xz, &Shear6::yz,
                                                 &Shear6::yx, &Shear6::zx, &Shear6::zy};
        return members[i];
    }
};

static_assert(sizeof(Shear6<float>) == 6 * sizeof(float));

} // namespace Veriv

#endif
