#ifndef VERIV_BOX_H
#define VERIV_BOX_H

// Axis-aligned box over a vector type V (Vec2 or Vec3): the corners min and
// max. Nothing keeps min <= max. The empty box has every component of min at
// the base type's largest value and every component of max at its lowest, so
// that extending it by a point gives the box of that point.

#include "VerivSaturate.h"

#include <cstdint>
#include <type_traits>

namespace Veriv {

template <class V>
class Box
{
  public:
    using BaseType = typename V::BaseType;

    V min;
    V max;

    Box() { makeEmpty(); }
    // Corners converted from another box's, component by component, through
    // saturateTo: empty and infinite boxes stay empty and infinite.
    template <class S>
    explicit Box(const Box<S>& other)
    {
        for (int i = 0; i < V::dimensions(); ++i)
        {
            min[i] = saturateTo<BaseType>(other.min[i]);
            max[i] = saturateTo<BaseType>(other.max[i]);
        }
    }

    explicit Box(const V& point) : min(point), max(point) {}
    Box(const V& minCorner, const V& maxCorner) : min(minCorner), max(maxCorner) {}

    bool operator==(const Box& box) const { return min == box.min && max == box.max; }
    bool operator!=(const Box& box) const { return !(*this == box); }

    void makeEmpty()
    {
        min = V(V::baseTypeMax());
        max = V(V::baseTypeMin());
    }

    void makeInfinite()
    {
        min = V(V::baseTypeMin());
        max = V(V::baseTypeMax());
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

    // max - min, the zero vector for an empty box. For integer corners the
    // difference is formed in 64 bits and clamped to the element's range.
    V size() const
    {
        if (isEmpty())
            return V(BaseType(0));
        V result;
        for (int i = 0; i < V::dimensions(); ++i)
        {
            if constexpr (std::is_integral_v<BaseType>)
                result[i] = saturateTo<BaseType>(std::int64_t(max[i]) - std::int64_t(min[i]));
            else
                result[i] = max[i] - min[i];
        }
        return result;
    }

    // (min + max) / 2: for integer corners the exact sum in 64 bits, the
    // quotient truncated toward zero; for floating corners the sum times 0.5.
    V center() const
    {
        V result;
        for (int i = 0; i < V::dimensions(); ++i)
        {
            if constexpr (std::is_integral_v<BaseType>)
                result[i] = static_cast<BaseType>((std::int64_t(min[i]) + std::int64_t(max[i])) / 2);
            else
                result[i] = (min[i] + max[i]) * BaseType(0.5);
        }
        return result;
    }

    // Boundaries included.
    bool intersects(const V& point) const
    {
        for (int i = 0; i < V::dimensions(); ++i)
            if (point[i] < min[i] || point[i] > max[i])
                return false;
        return true;
    }

    // Touching boxes intersect.
    bool intersects(const Box& box) const
    {
        for (int i = 0; i < V::dimensions(); ++i)
            if (box.max[i] < min[i] || box.min[i] > max[i])
                return false;
        return true;
    }

    // The axis of the largest extent; ties go to the lower axis.
    unsigned int majorAxis() const
    {
        const V s = size();
        unsigned int major = 0;
        for (int i = 1; i < V::dimensions(); ++i)
            if (s[i] > s[major])
                major = static_cast<unsigned int>(i);
        return major;
    }

    bool isInfinite() const
    {
        for (int i = 0; i < V::dimensions(); ++i)
            if (min[i] != V::baseTypeMin() || max[i] != V::baseTypeMax())
                return false;
        return true;
    }

    // min < max strictly on every axis.
    bool hasVolume() const
    {
        for (int i = 0; i < V::dimensions(); ++i)
            if (!(max[i] > min[i]))
                return false;
        return true;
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
