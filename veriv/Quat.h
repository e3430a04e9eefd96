#ifndef VERIV_QUAT_H
#define VERIV_QUAT_H

// Quaternion r + v.x i + v.y j + v.z k of float or double, used as a
// rotation. The object is exactly the four components r, x, y, z stored back
// to back, so an array of quaternions can be viewed as a strided array of one
// component.
//
// Conventions (row vectors, as the matrices):
// - q * p is the Hamilton product; as rotations it applies p first:
//   v * (q * p) == (v * p) * q.
// - setAxisAngle(a, t) is the rotation by t radians about a, right-handed:
//   about (0, 0, 1) by pi/2 it turns (1, 0, 0) into (0, 1, 0).
// - toMatrix33() is the matrix M with v * M the rotated v; it assumes a unit
//   quaternion.
// - No operation tests for a zero divisor: the results are IEEE values.

#include "LibraryIndependentMath.h"
#include "Matrix33.h"
#include "Matrix44.h"
#include "Perpendicular.h"
#include "RotationAxes.h"
#include "Vec3.h"

#include <cmath>
#include <cstddef>
#include <type_traits>

namespace Veriv {

template <class T>
class Quat
{
    static_assert(std::is_floating_point_v<T>, "float or double components only");

  public:
    using BaseType = T;

    T r;
    Vec3<T> v;

    // The identity (1, 0, 0, 0).
    Quat() : r(1), v(T(0)) {}
    Quat(T s, T i, T j, T k) : r(s), v(i, j, k) {}
    Quat(T s, const Vec3<T>& d) : r(s), v(d) {}

    // Each component converted to T (double to float: the nearest float).
    template <class S>
    explicit Quat(const Quat<S>& q) : r(static_cast<T>(q.r)), v(q.v)
    {
    }

    static Quat identity() { return Quat(); }

    bool operator==(const Quat& q) const { return r == q.r && v == q.v; }
    bool operator!=(const Quat& q) const { return !(*this == q); }

    // this = this * q.
    Quat& operator*=(const Quat& q) { return *this = product(*this, q); }
    Quat& operator*=(T s)
    {
        r *= s;
        v *= s;
        return *this;
    }
    // this = this * q.inverse().
    Quat& operator/=(const Quat& q) { return *this = product(*this, q.inverse()); }
    Quat& operator/=(T s)
    {
        r /= s;
        v /= s;
        return *this;
    }
    Quat& operator+=(const Quat& q)
    {
        r += q.r;
        v += q.v;
        return *this;
    }
    Quat& operator-=(const Quat& q)
    {
        r -= q.r;
        v -= q.v;
        return *this;
    }

    // r*r + x*x + y*y + z*z.
    T length2() const { return r * r + v.dot(v); }
    T length() const { return std::sqrt(length2()); }

    // All four components divided by the length; a quaternion of length 0
    // becomes the identity.
    Quat& normalize()
    {
        const T n = length();
        if (n == T(0))
            return *this = Quat();
        r /= n;
        v /= n;
        return *this;
    }
    Quat normalized() const { return Quat(*this).normalize(); }

    // (r / n, -v / n) with n the squared length.
    Quat& invert()
    {
        const T n = length2();
        r /= n;
        v = -v / n;
        return *this;
    }
    Quat inverse() const { return Quat(*this).invert(); }

    // r = cos(angle / 2), v = the axis normalized times sin(angle / 2); a zero
    // axis gives v = 0.
    Quat& setAxisAngle(const Vec3<T>& axis, T angle)
    {
        const T half = angle / T(2);
        r = std::cos(half);
        v = axis.normalized() * std::sin(half);
        return *this;
    }

    // The rotation by the smallest angle that turns the direction of from
    // into the direction of to. A zero direction gives the identity, opposite
    // directions the half turn about a fixed perpendicular of from.
    Quat& setRotation(const Vec3<T>& from, const Vec3<T>& to);

    // 2 atan2(|v|, r), in [0, 2 pi].
    T angle() const { return T(2) * portableAtan2(v.length(), r); }
    // v normalized; (0, 0, 0) when v is zero.
    Vec3<T> axis() const { return v.normalized(); }

    Matrix33<T> toMatrix33() const;
    Matrix44<T> toMatrix44() const { return rotation::embed(toMatrix33()); }

    // The unit-quaternion logarithm: (0, axis * half angle), the half angle
    // atan2(|v|, r). exp is its inverse and ignores r: (cos |v|, v sin|v| / |v|).
    Quat log() const;
    Quat exp() const;

    // The Hamilton product a * b.
    static Quat product(const Quat& a, const Quat& b)
    {
        return Quat(a.r * b.r - a.v.dot(b.v), b.v * a.r + a.v * b.r + a.v.cross(b.v));
    }
};

template <class T>
Quat<T>& Quat<T>::setRotation(const Vec3<T>& from, const Vec3<T>& to)
{
    const Vec3<T> f = from.normalized();
    const Vec3<T> t = to.normalized();
    if (f.length2() == T(0) || t.length2() == T(0))
        return *this = Quat();

    if (f.dot(t) >= T(0))
    {
        // h halves the angle from f to t: r = cos, |f x h| = sin of the half.
        const Vec3<T> h = (f + t).normalized();
        r = f.dot(h);
        v = f.cross(h);
        return *this;
    }

    // Near the half turn f + t loses its precision; f - t halves the angle
    // phi from f to -t instead, and the rotation from f to t is the one by
    // pi - phi about the same axis: r = sin(phi / 2), v = cos(phi / 2) axis.
    const Vec3<T> h = (f - t).normalized();
    const Vec3<T> s = f.cross(h); // sin(phi / 2) times the axis of f x (-t)
    const T sinHalf = s.length();
    if (!(sinHalf > Limits<T>::epsilon()))
    {
        // Opposite directions (or as good as): any perpendicular axis.
        r = T(0);
        v = perpendicularUnit(f);
        return *this;
    }
    r = sinHalf;
    v = s * (-f.dot(h) / sinHalf);
    return *this;
}

template <class T>
Matrix33<T> Quat<T>::toMatrix33() const
{
    const T x = v.x, y = v.y, z = v.z;
    return Matrix33<T>(T(1) - T(2) * (y * y + z * z), T(2) * (x * y + z * r), T(2) * (z * x - y * r),
                       T(2) * (x * y - z * r), T(1) - T(2) * (z * z + x * x), T(2) * (y * z + x * r),
                       T(2) * (z * x + y * r), T(2) * (y * z - x * r), T(1) - T(2) * (y * y + x * x));
}

template <class T>
Quat<T> Quat<T>::log() const
{
    const T n = v.length();
    if (n == T(0))
        return Quat(T(0), Vec3<T>(T(0)));
    return Quat(T(0), v * (portableAtan2(n, r) / n));
}

template <class T>
Quat<T> Quat<T>::exp() const
{
    const T theta = v.length();
    return Quat(std::cos(theta), v * rotation::sinOverX(theta));
}

template <class T>
Quat<T> operator*(const Quat<T>& q, const Quat<T>& p)
{
    return Quat<T>::product(q, p);
}

// q * p.inverse().
template <class T>
Quat<T> operator/(const Quat<T>& q, const Quat<T>& p)
{
    return Quat<T>::product(q, p.inverse());
}

template <class T>
Quat<T> operator*(const Quat<T>& q, T s)
{
    return Quat<T>(q.r * s, q.v * s);
}

template <class T>
Quat<T> operator*(T s, const Quat<T>& q)
{
    return q * s;
}

template <class T>
Quat<T> operator/(const Quat<T>& q, T s)
{
    return Quat<T>(q.r / s, q.v / s);
}

template <class T>
Quat<T> operator+(const Quat<T>& q, const Quat<T>& p)
{
    return Quat<T>(q.r + p.r, q.v + p.v);
}

template <class T>
Quat<T> operator-(const Quat<T>& q, const Quat<T>& p)
{
    return Quat<T>(q.r - p.r, q.v - p.v);
}

template <class T>
Quat<T> operator-(const Quat<T>& q)
{
    return Quat<T>(-q.r, -q.v);
}

// The conjugate (r, -v).
template <class T>
Quat<T> operator~(const Quat<T>& q)
{
    return Quat<T>(q.r, -q.v);
}

// The four-dimensional dot product.
template <class T>
T operator^(const Quat<T>& q, const Quat<T>& p)
{
    return q.r * p.r + q.v.dot(p.v);
}

// The vector w rotated by q: w * q.toMatrix44() as a point.
template <class T>
Vec3<T> operator*(const Vec3<T>& w, const Quat<T>& q)
{
    return w * q.toMatrix44();
}

// The component views of quaternion arrays rely on this layout.
template <class T>
inline constexpr bool hasPackedQuatLayout = sizeof(Quat<T>) == 4 * sizeof(T) && std::is_standard_layout_v<Quat<T>> &&
                                            std::is_trivially_copyable_v<Quat<T>> && offsetof(Quat<T>, v) == sizeof(T);

static_assert(hasPackedQuatLayout<float>);
static_assert(hasPackedQuatLayout<double>);

} // namespace Veriv

#endif
