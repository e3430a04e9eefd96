#ifndef VERIV_LINE3_H
#define VERIV_LINE3_H

// Infinite line in three dimensions: the start point pos and the direction
// dir. The constructors from two points and set / setDir keep dir normalized
// (a zero vector stays zero); the other members take dir as unit length and
// do not check it.

#include "Matrix44.h"
#include "SafeDivision.h"
#include "Vec3.h"

#include <cmath>

namespace Veriv {

template <class T>
class Line3
{
  public:
    using BaseType = T;

    Vec3<T> pos;
    Vec3<T> dir;

    // Through the origin along +x.
    Line3() : pos(T(0)), dir(T(1), T(0), T(0)) {}

    // Through p1 towards p2. Points of another base type are converted
    // first; the difference is formed in T.
    template <class S>
    Line3(const Vec3<S>& p1, const Vec3<S>& p2)
    {
        set(Vec3<T>(p1), Vec3<T>(p2));
    }

    // Both fields converted component by component; dir is not normalized
    // again.
    template <class S>
    explicit Line3(const Line3<S>& l) : pos(l.pos), dir(l.dir)
    {
    }

    void set(const Vec3<T>& p1, const Vec3<T>& p2)
    {
        pos = p1;
        dir = (p2 - p1).normalized();
    }

    void setPos(const Vec3<T>& p) { pos = p; }
    void setDir(const Vec3<T>& d) { dir = d.normalized(); }

    Vec3<T> operator()(T t) const { return pointAt(t); }
    Vec3<T> pointAt(T t) const { return dir * t + pos; }

    Vec3<T> closestPointTo(const Vec3<T>& p) const { return pos + dir * dir.dot(p - pos); }

    T distanceTo(const Vec3<T>& p) const { return (closestPointTo(p) - p).length(); }

    // The distance between the two lines: along their common perpendicular
    // when the directions are not parallel, else from l.pos to this line.
    T distanceTo(const Line3& l) const
    {
        const Vec3<T> perpendicular = dir.cross(l.dir);
        const T sine = perpendicular.length();
        const T projected = std::abs(perpendicular.dot(l.pos - pos));
        if (sine != T(0) && divisionComputable(projected, sine))
            return projected / sine;
        return distanceTo(l.pos);
    }

    // The point of this line nearest to l; pos when the lines are parallel
    // or too nearly so for the division.
    Vec3<T> closestPointTo(const Line3& l) const
    {
        const T a = l.dir.dot(dir);
        const T c = dir.dot(pos - l.pos);
        const T f = l.dir.dot(pos - l.pos);
        const T num = c - a * f;
        const T denom = a * a - T(1);
        if (std::abs(denom) < T(1) && std::abs(num) >= std::abs(denom) * Limits<T>::max())
            return pos;
        return pos + dir * (num / denom);
    }

    bool operator==(const Line3& l) const { return pos == l.pos && dir == l.dir; }
    bool operator!=(const Line3& l) const { return !(*this == l); }
};

// The line through the images of pos and pos + dir as points.
template <class T>
Line3<T> operator*(const Line3<T>& l, const Matrix44<T>& m)
{
    const Vec3<T> point1 = l.pos * m;
    const Vec3<T> point2 = (l.pos + l.dir) * m;
    return Line3<T>(point1, point2);
}

} // namespace Veriv

#endif
