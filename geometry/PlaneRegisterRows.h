/*
 * Builds the Python class of one plane type P and returns it. Constructors come first, then
 * operators and text, accessors, the set, intersection, distance and reflection members, and last
 * the copy methods. The work behind the names is largely in the function templates of
 * PlaneWrappers.h, chosen by the element type T. What is decided here is the names, the docstrings
 * and the order in which overloads are tried.
 */
#ifndef VEXEL_PLANEREGISTERROWS_H
#define VEXEL_PLANEREGISTERROWS_H

// The Python classes of the plane types: register_Plane<P>, instantiated once
// per plane row of the geometry class table. Boost.Python tries the overloads
// of one name from the last defined to the first: every one-argument
// construction reaches the converting constructor, two vectors the
// point-and-normal form, two tuples its tuple form. No member has keyword
// names.

#include "GeometryRegister.h"

#include <boost/python.hpp>

#include <vec/CopyMethods.h>

#include "PlaneWrappers.h"

namespace Vexel {

template <class P>
boost::python::class_<P> register_Plane()
{
    namespace bp = boost::python;
    using T = typename P::BaseType;
    using V = Veriv::Vec3<T>;

    // class_ would add a default constructor of its own; no_init keeps it out, so a call without
    // arguments goes to planeFromNothing.
    bp::class_<P> cls(pythonClassName<P>(), bp::no_init);

    // make_constructor turns a function that returns a new P* into an `__init__`; the Python
    // instance takes over the pointer and deletes the plane when it dies.
    cls.def("__init__", bp::make_constructor(&planeFromNothing<T>), "initialize normal to  (1,0,0), distance to 0");
    cls.def("__init__", bp::make_constructor(&planeFromNormalTuple<T>));
    cls.def("__init__", bp::make_constructor(&planeFromPointNormalTuples<T>));
    cls.def("__init__", bp::make_constructor(&planeFromPointTuples<T>));
    cls.def("__init__", bp::make_constructor(&planeFromObject<T>));
    cls.def(bp::init<const V&, T>("Plane3(normal, distance) construction"));
    cls.def(bp::init<const V&, const V&>("Plane3(point, normal) construction"));
    cls.def(bp::init<const V&, const V&, const V&>("Plane3(point1, point2, point3) construction"));

    // Under a binary operator name Boost.Python adds an overload that returns NotImplemented, so
    // an operand that does not convert sends Python on to the other operand's method.
    cls.def("__eq__", &planeEq<T>);
    cls.def("__ne__", &planeNe<T>);
    cls.def("__mul__", &planeMulMatrix<T>);
    cls.def("__neg__", &planeNeg<T>);
    cls.def("__str__", &planeStr<T>);
    cls.def("__repr__", &planeRepr<T>);

    cls.def_readwrite("normal", &P::normal);
    cls.def_readwrite("distance", &P::distance);
    cls.def("normal", &planeNormal<T>, "normal()");
    cls.def("distance", &planeDistance<T>, "distance()");
    cls.def("setNormal", &planeSetNormal<T>, "setNormal()");
    cls.def("setDistance", &planeSetDistance<T>, "setDistance()");

    // Three arguments select the point forms; with two, the tuple forms are tried before the
    // vector ones, being defined later.
    cls.def("set", &planeSetNormalDistance<T>, "set()");
    cls.def("set", &planeSetPointNormal<T>, "set()");
    cls.def("set", &planeSetPoints<T>, "set()");
    cls.def("set", &planeSetNormalDistanceTuple<T>, "set()");
    cls.def("set", &planeSetPointNormalTuples<T>, "set()");
    cls.def("set", &planeSetPointTuples<T>, "set()");

    cls.def("intersect", &planeIntersectInto<T>,
            "pl.intersect(ln, pt) -- returns true if the line intersects\nthe plane, false if it doesn't.  The "
            "point where plane\npl and line ln intersect is stored in pt");
    const char* intersectDoc = "pl.intersect(ln) -- returns the point where plane\npl and line ln intersect, or "
                               "None if pl and ln do\nnot intersect";
    // Lines of both element types are accepted here, while the form above that fills pt is
    // declared for Line3<T> alone.
    cls.def("intersect", &planeIntersect<T, float>, intersectDoc);
    cls.def("intersect", &planeIntersect<T, double>, intersectDoc);
    cls.def("intersectT", &planeIntersectT<T, float>,
            "pl.intersectT(ln) -- computes the intersection,\ni, of plane pl and line ln, and returns t, so that\n"
            "ln.pos() + t * ln.dir() == i.\nIf pl and ln do not intersect, pl.intersectT(ln)\nreturns None.\n");
    cls.def("intersectT", &planeIntersectT<T, double>);

    cls.def("distanceTo", &planeDistanceTo<T>, "distanceTo()");
    cls.def("distanceTo", &planeDistanceToTuple<T>);
    cls.def("reflectPoint", &planeReflectPoint<T>, "reflectPoint()");
    cls.def("reflectPoint", &planeReflectPointTuple<T>);
    cls.def("reflectVector", &planeReflectVector<T>, "reflectVector()");
    cls.def("reflectVector", &planeReflectVectorTuple<T>);

    bindCopyMethods<P>(cls);
    return cls;
}

} // namespace Vexel

#endif
