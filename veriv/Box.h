#ifndef VERIV_BOX_H
#define VERIV_BOX_H

// Axis-aligned box over a vector type V (Vec2 or Vec3): the corners min and
// max. Nothing keeps min <= max. The empty box has every component of min at
// the base type's largest value and every component of max at its lowest, so
// that extending it by a point gives the box of that point.

namespace Veriv {

template <class V>
class Box
{
  public:
    using BaseType = typename V::BaseType;

    V min;
    V max;

    Box() { makeEmpty(); }
    explicit Box(const V& point) : min(point), max(point) {}
    Box(const V& minCorner, const V& maxCorner) : min(minCorner), max(maxCorner) {}

    bool operator==(const Box& box) const { return min == box.min && max == box.max; }
    bool operator!=(const Box& box) const { return !(*this == box); }

    void makeEmpty()
    {
        min = V(V::baseTypeMax());
        max = V(V::baseTypeMin());
    }

    // Lowers min and raises max, axis by axis, to take in the point.
    void extendBy(const V& point)
    {
        for (int i = 0; i < V::dimensions(); ++i)
        {
            if (point[i] < min[i])
                min[i] = point[i];
            if (point[i] > max[i])
                max[i] = point[i];
        }
    }

    // Lowers min and raises max, axis by axis, to take in the other box's
    // corners.
    void extendBy(const Box& box)
    {
        for (int i = 0; i < V::dimensions(); ++i)
        {
            if (box.min[i] < min[i])
                min[i] = box.min[i];
            if (box.max[i] > max[i])
                max[i] = box.max[i];
        }
    }

    // True when max is below min on at least one axis.
    bool isEmpty() const
    {
        for (int i = 0; i < V::dimensions(); ++i)
            if (max[i] < min[i])
                return true;
        return false;
    }
};

} // namespace Veriv

#endif
