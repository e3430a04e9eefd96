#ifndef VERIV_LINEALGO_H
#define VERIV_LINEALGO_H

// Algorithms over lines: the closest points of two lines, the triangle
// vertex nearest to a line, the intersection of a line with a triangle and
// the rotation of a point about a line. Directions are taken as unit length.

#include "Line3.h"
#include "SafeDivision.h"
#include "Vec3.h"
#include "VecAlgo.h"

#include <cmath>

namespace Veriv {

// The points p0 on line1 and p1 on line2 that are nearest to each other.
// False, with p0 and p1 untouched, for parallel and nearly parallel lines.
template <class T>
bool closestPoints(const Line3<T>& line1, const Line3<T>& line2, Vec3<T>& p0, Vec3<T>& p1)
{
    const Vec3<T> w = line1.pos - line2.pos;
    const T d1w = line1.dir.dot(w);
    const T d2w = line2.dir.dot(w);
    const T d1d2 = line1.dir.dot(line2.dir);
    const T n1 = d1d2 * d2w - d1w;
    const T n2 = d2w - d1d2 * d1w;
    const T d = T(1) - d1d2 * d1d2;
    const T absD = std::abs(d);
    if (absD > T(1) || (std::abs(n1) < Limits<T>::max() * absD && std::abs(n2) < Limits<T>::max() * absD))
    {
        p0 = line1.pos + line1.dir * (n1 / d);
        p1 = line2.pos + line2.dir * (n2 / d);
        return true;
    }
    return false;
}

// The one of v0, v1, v2 whose closest point on l is nearest by squared
// distance; a tie keeps the earlier vertex.
template <class T>
Vec3<T> closestVertex(const Vec3<T>& v0, const Vec3<T>& v1, const Vec3<T>& v2, const Line3<T>& l)
{
    Vec3<T> nearest = v0;
    T nearestDistance = (l.closestPointTo(v0) - v0).length2();

    const T d1 = (l.closestPointTo(v1) - v1).length2();
    if (d1 < nearestDistance)
    {
        nearest = v1;
        nearestDistance = d1;
    }

    const T d2 = (l.closestPointTo(v2) - v2).length2();
    if (d2 < nearestDistance)
        nearest = v2;

    return nearest;
}

// The barycentric coordinate of the opposite vertex at a point p in a
// triangle's plane: the parts of p - start and of opposite - start
// perpendicular to the edge that leaves start, the first measured along the
// second. False, with coordinate untouched, where p lies outside the
// triangle's strip across that edge (before the edge or beyond the opposite
// vertex).
template <class T>
bool coordinateAcrossEdge(const Vec3<T>& edge, const Vec3<T>& start, const Vec3<T>& opposite, const Vec3<T>& p,
                          T& coordinate)
{
    const Vec3<T> acrossP = orthogonal(edge, p - start);
    const Vec3<T> acrossOpposite = orthogonal(edge, opposite - start);
    const T along = acrossP.dot(acrossOpposite);
    const T whole = acrossOpposite.dot(acrossOpposite);
    if (!(along >= T(0) && along <= whole))
        return false;
    coordinate = along / whole;
    return true;
}

// Where line meets the triangle (v0, v1, v2), inside or on an edge: pt, its
// barycentric coordinates (pt = v0 * b.x + v1 * b.y + v2 * b.z) and whether
// the line meets the triangle against its normal (v2 - v1) x (v1 - v0).
// False, with the outputs untouched, for a miss, a line parallel to the
// triangle's plane and a triangle without area.
template <class T>
bool intersect(const Line3<T>& line, const Vec3<T>& v0, const Vec3<T>& v1, const Vec3<T>& v2, Vec3<T>& pt,
               Vec3<T>& barycentric, bool& front)
{
    const Vec3<T> edge0 = v1 - v0;
    const Vec3<T> edge1 = v2 - v1;
    const Vec3<T> normal = edge1.cross(edge0).normalized();

    if (normal.length() == T(0))
        return false;

    const T d = normal.dot(v0 - line.pos);
    const T nd = normal.dot(line.dir);
    if (!divisionComputable(d, nd))
        return false;

    const Vec3<T> hit = line.pos + line.dir * (d / nd);

    // The coordinates of v2 (across edge0) and of v0 (across edge1).
    Vec3<T> bary;
    if (!coordinateAcrossEdge(edge0, v0, v2, hit, bary.z) || !coordinateAcrossEdge(edge1, v1, v0, hit, bary.x))
        return false;
    bary.y = T(1) - bary.x - bary.z;
    if (bary.y < T(0))
        return false;

    pt = hit;
    barycentric = bary;
    front = line.dir.dot(normal) < T(0);
    return true;
}

// p turned about l by r radians; with x = p - q (q the closest point) and
// y = x cross dir, the turn goes from x towards y. A point on the line is
// returned unchanged.
template <class T>
Vec3<T> rotatePoint(const Vec3<T>& p, const Line3<T>& l, T r)
{
    const Vec3<T> q = l.closestPointTo(p);
    Vec3<T> x = p - q;
    const T radius = x.length();
    x.normalize();
    const Vec3<T> y = x.cross(l.dir).normalized();

    const T cosine = std::cos(r);
    const T sine = std::sin(r);
    return q + x * radius * cosine + y * radius * sine;
}

} // namespace Veriv

#endif
