#ifndef VEXEL_BOXREGISTERROWS_H
#define VEXEL_BOXREGISTERROWS_H

// The groups of rows the Box2 and Box3 classes share, each bound in the
// order Python must see: Boost.Python tries the overloads of one name from
// the last defined to the first. No member has keyword names; only the
// named rows have docstrings.

#include <boost/python/class.hpp>
#include <boost/python/def.hpp>
#include <boost/python/init.hpp>
#include <boost/python/make_constructor.hpp>
#include <boost/python/operators.hpp>

#include <veriv/Box.h>

#include "BoxConstruction.h"
#include "BoxMembers.h"
#include "BoxPointArrayTasks.h"

namespace Vexel {

// The corner type V of the same dimension with another base type.
template <class V, class T>
struct CornerWithBase;
template <class S, class T>
struct CornerWithBase<Veriv::Vec2<S>, T>
{
    using type = Veriv::Vec2<T>;
};
template <class S, class T>
struct CornerWithBase<Veriv::Vec3<S>, T>
{
    using type = Veriv::Vec3<T>;
};

// Rows 1 to 9 of both tables: the empty box (twice), a point, two points,
// the tuple forms, and the float, double and int box of the same dimension.
template <class V>
void bindBoxConstructors(boost::python::class_<Veriv::Box<V>>& cls)
{
    namespace bp = boost::python;
    cls.def(bp::init<>("Box() create empty box"));
    cls.def(bp::init<const V&>("Box(point)create box containing the given point"));
    cls.def(bp::init<const V&, const V&>("Box(point,point) create box continaing min and max"));
    cls.def("__init__", bp::make_constructor(&boxFromTuple<V>), "Box(point) where point is a python tuple");
    cls.def("__init__", bp::make_constructor(&boxFromTuplePair<V>),
            "Box(point,point) where point is a python tuple");
    cls.def("__init__", bp::make_constructor(&boxFromOtherBox<V, typename CornerWithBase<V, float>::type>));
    cls.def("__init__", bp::make_constructor(&boxFromOtherBox<V, typename CornerWithBase<V, double>::type>));
    cls.def("__init__", bp::make_constructor(&boxFromOtherBox<V, typename CornerWithBase<V, int>::type>));
}

template <class V>
void bindBoxCorners(boost::python::class_<Veriv::Box<V>>& cls)
{
    cls.def("min", &boxMinCopy<V>);
    cls.def("max", &boxMaxCopy<V>);
}

template <class V>
void bindBoxEquality(boost::python::class_<Veriv::Box<V>>& cls)
{
    namespace bp = boost::python;
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
}

// From makeEmpty to setMax; the array form of intersects only where asked
// (the three-dimensional classes).
template <class V, bool IntersectsArray>
void bindBoxOperations(boost::python::class_<Veriv::Box<V>>& cls)
{
    using B = Veriv::Box<V>;
    cls.def("makeEmpty", &B::makeEmpty, "makeEmpty() make the box empty");
    cls.def("makeInfinite", &B::makeInfinite, "makeInfinite() make the box cover all space");
    cls.def("extendBy", static_cast<void (B::*)(const V&)>(&B::extendBy), "extendBy(point) extend the box by a point");
    cls.def("extendBy", &boxExtendByArray<V>, "extendBy(array) extend the box the values in the array");
    cls.def("extendBy", static_cast<void (B::*)(const B&)>(&B::extendBy), "extendBy(box) extend the box by a box");
    cls.def("size", &B::size, "size() size of the box");
    cls.def("center", &B::center, "center() center of the box");
    cls.def("intersects", static_cast<bool (B::*)(const V&) const>(&B::intersects),
            "intersects(point) returns true if the box intersects the given point");
    cls.def("intersects", static_cast<bool (B::*)(const B&) const>(&B::intersects),
            "intersects(box) returns true if the box intersects the given box");
    if constexpr (IntersectsArray)
        cls.def("intersects", &boxIntersectsArray<V>,
                "intersects(array) returns an int array where 0 indicates the point is not in the box and 1 "
                "indicates that it is");
    cls.def("majorAxis", &B::majorAxis, "majorAxis() major axis of the box");
    cls.def("isEmpty", &B::isEmpty, "isEmpty() returns true if the box is empty");
    cls.def("isInfinite", &B::isInfinite, "isInfinite() returns true if the box covers all space");
    cls.def("hasVolume", &B::hasVolume, "hasVolume() returns true if the box has volume");
    cls.def("setMin", &boxSetMin<V>, "setMin() sets the min value of the box");
    cls.def("setMax", &boxSetMax<V>, "setMax() sets the max value of the box");
}

} // namespace Vexel

#endif
