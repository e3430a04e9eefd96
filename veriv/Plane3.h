#ifndef VERIV_PLANE3_H
#define VERIV_PLANE3_H

// Infinite plane in three dimensions: the points p with normal . p ==
// distance. Every member that takes a normal or points stores the normal
// normalized (a zero vector stays zero); the distance is stored as given, or
// computed from the normalized normal, and never rescaled.

#include "Line3.h"
#include "Matrix44.h"
#include "Perpendicular.h"
#include "Vec3.h"

namespace Veriv {

template <class T>
class Plane3
{
  public:
    using BaseType = T;

    Vec3<T> normal;
    T distance;

    Plane3() : normal(T(1), T(0), T(0)), distance(T(0)) {}
    Plane3(const Vec3<T>& n, T d) { set(n, d); }
    Plane3(const Vec3<T>& point, const Vec3<T>& n) { set(point, n); }
    Plane3(const Vec3<T>& p1, const Vec3<T>& p2, const Vec3<T>& p3) { set(p1, p2, p3); }

    // Normal and distance converted, neither normalized again.
    template <class S>
    explicit Plane3(const Plane3<S>& p) : normal(p.normal), distance(static_cast<T>(p.distance))
    {
    }

    void set(const Vec3<T>& n, T d)
    {
        normal = n.normalized();
        distance = d;
    }

    // Through point, with the normal n.
    void set(const Vec3<T>& point, const Vec3<T>& n)
    {
        normal = n.normalized();
        distance = normal.dot(point);
    }

    // Through the three points, the normal (p2 - p1) x (p3 - p1); collinear
    // points give the zero normal and distance 0.
    void set(const Vec3<T>& p1, const Vec3<T>& p2, const Vec3<T>& p3)
    {
        normal = (p2 - p1).cross(p3 - p1).normalized();
        distance = normal.dot(p1);
    }

    // The point where l meets the plane; false, with point untouched, when
    // l is parallel to it. dir is used as it is, not normalized.
    bool intersect(const Line3<T>& l, Vec3<T>& point) const
    {
        T t;
        if (!intersectT(l, t))
            return false;
        point = l.pointAt(t);
        return true;
    }

    // The parameter t of l at the intersection: l.pos + t * l.dir.
    bool intersectT(const Line3<T>& l, T& t) const
    {
        const T d = normal.dot(l.dir);
        if (d == T(0))
            return false;
        t = -((normal.dot(l.pos)) - distance) / d;
        return true;
    }

    // Signed: positive on the side the normal points to.
    T distanceTo(const Vec3<T>& point) const { return normal.dot(point) - distance; }

    Vec3<T> reflectPoint(const Vec3<T>& point) const { return normal * (T(-2) * distanceTo(point)) + point; }
    Vec3<T> reflectVector(const Vec3<T>& v) const { return normal * (T(2) * normal.dot(v)) - v; }

    Plane3 operator-() const { return Plane3(-normal, -distance); }

    bool operator==(const Plane3& p) const
    {
        return normal.x == p.normal.x && normal.y == p.normal.y && normal.z == p.normal.z &&
               distance == p.distance;
    }
    bool operator!=(const Plane3& p) const { return !(*this == p); }
};

// The plane through the images, as points, of distance * normal and of that
// point moved along two directions in the plane. The directions a and b are
// ordered so that a x b points along the normal: the identity gives the same
// plane back.
template <class T>
Plane3<T> operator*(const Plane3<T>& plane, const Matrix44<T>& m)
{
    const Vec3<T>& n = plane.normal;
    const Vec3<T> a = n.cross(leastAlignedAxis(n));
    const Vec3<T> b = n.cross(a);
    const Vec3<T> point = n * plane.distance;

    return Plane3<T>(point * m, (point + a) * m, (point + b) * m);
}

} // namespace Veriv

#endif
