#ifndef VERIV_VECALGO_H
#define VERIV_VECALGO_H

// Geometric functions over any vector type of the library (Vec2, Vec3, Vec4),
// computed in the vector's base type.

namespace Veriv {

// The one of the vertices a, b, c nearest to p by squared distance. A later
// vertex replaces the current choice only when strictly nearer, so a tie
// keeps the earlier vertex.
template <class V>
V closestVertex(const V& a, const V& b, const V& c, const V& p)
{
    V nearest = a;
    auto nearestDistance = (a - p).length2();

    const auto distanceB = (b - p).length2();
    if (distanceB < nearestDistance)
    {
        nearest = b;
        nearestDistance = distanceB;
    }

    const auto distanceC = (c - p).length2();
    if (distanceC < nearestDistance)
        nearest = c;

    return nearest;
}

// The projection of t onto the direction of s.
template <class V>
V project(const V& s, const V& t)
{
    const V sNormalized = s.normalized();
    return sNormalized * sNormalized.dot(t);
}

// The part of t perpendicular to s.
template <class V>
V orthogonal(const V& s, const V& t)
{
    return t - project(s, t);
}

// s mirrored about the line of t.
template <class V>
V reflect(const V& s, const V& t)
{
    using T = typename V::BaseType;
    return s - T(2) * (s - project(t, s));
}

} // namespace Veriv

#endif
