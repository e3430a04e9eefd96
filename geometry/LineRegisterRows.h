/*
 * Builds the Python class for a line type L: constructors first, then operators, access to the
 * start point and direction, and the geometric queries. The queries and setters bind free
 * functions of LineWrappers.h, often one form for vectors and one for tuples under the same name.
 * A form whose parameters do not accept the given arguments is passed over, and if none fits
 * Boost.Python raises its own argument error.
 */
#ifndef VEXEL_LINEREGISTERROWS_H
#define VEXEL_LINEREGISTERROWS_H

// The Python classes of the line types: register_Line<L>, instantiated once per
// line row of the geometry class table. Boost.Python tries the overloads of one
// name from the last defined to the first, so the order below decides which
// form answers a call. No member has keyword names.

#include "GeometryRegister.h"

#include <boost/python.hpp>

#include <vec/CopyMethods.h>
#include <veriv/Matrix44.h>

#include "LineWrappers.h"

namespace Vexel {

template <class L>
boost::python::class_<L> register_Line()
{
    namespace bp = boost::python;
    using T = typename L::BaseType;

    bp::class_<L> cls(pythonClassName<L>());

    // make_constructor turns a function returning a new pointer into an __init__ and gives the
    // pointer to the Python object being built, which then owns it.
    cls.def("__init__", bp::make_constructor(&lineFromNothing<T>),
            "initialize point to (0,0,0) and direction to (1,0,0)");
    cls.def("__init__", bp::make_constructor(&lineFromTuples<T>));
    // With the next def, a line of either precision is accepted, so a Line3f can be made from a
    // Line3d and the reverse; the same precision gives a copy.
    cls.def("__init__", bp::make_constructor(&lineFromLine<T, float>));
    cls.def("__init__", bp::make_constructor(&lineFromLine<T, double>));
    // For two arguments the order of attempts is the double vectors, the float vectors, then the
    // two tuples above.
    cls.def(bp::init<const Veriv::Vec3<float>&, const Veriv::Vec3<float>&>("Line3(point1, point2) construction"));
    cls.def(bp::init<const Veriv::Vec3<double>&, const Veriv::Vec3<double>&>("Line3(point1, point2) construction"));

    // The product calls Veriv's operator directly instead of a wrapper. The matrix must have the
    // line's element type T.
    cls.def(bp::self * bp::other<Veriv::Matrix44<T>>());
    // As a binary operator name, this gets Boost.Python's NotImplemented answer for an operand
    // that is not a line of this type.
    cls.def("__eq__", &lineEq<T>);
    cls.def("__ne__", &lineNe<T>);

    cls.def_readwrite("pos", &L::pos);
    cls.def_readwrite("dir", &L::dir);
    // A def replaces an existing attribute of the same name unless that is already a Boost.Python
    // function. So pos and dir end up as methods, called as l.pos() and l.dir(). Moved above the
    // two def_readwrite lines they would be replaced in turn, and l.pos() would try to call a
    // vector.
    cls.def("pos", &linePos<T>, "l.pos() -- returns the start point of line l");
    cls.def("dir", &lineDir<T>, "l.dir() -- returns the direction of line l\n");

    cls.def("setPos", &lineSetPos<T>, "l.setPos(p) -- sets the start point of line l to p");
    cls.def("setPos", &lineSetPosTuple<T>);
    cls.def("setDir", &lineSetDir<T>, "l.setDir(d) -- sets the direction of line l\nto d.normalized().\n");
    cls.def("setDir", &lineSetDirTuple<T>);
    cls.def("set", &lineSet<T>,
            "l.set(p1, p2) -- sets the start point\nand direction of line l by calling\n   l.setPos (p1)\n"
            "   l.setDir (p2 - p1)\n");
    cls.def("set", &lineSetTuple<T>);

    cls.def("pointAt", &linePointAt<T>, "l.pointAt(t) -- returns l.pos() + t * l.dir()");

    cls.def("distanceTo", &lineDistanceToPoint<T>,
            "l.distanceTo(p) -- returns the distance from\n   line l to point p\n");
    cls.def("distanceTo", &lineDistanceToLine<T>,
            "l1.distanceTo(l2) -- returns the distance from\n   line l1 to line l2\n");
    // Attempts run tuple, line, then vector. The three argument types are distinct, so each kind
    // of operand reaches its own wrapper.
    cls.def("distanceTo", &lineDistanceToTuple<T>);

    cls.def("closestPointTo", &lineClosestPointToPoint<T>,
            "l.closestPointTo(p) -- returns the point on\n   line l that is closest to point p\n\n");
    cls.def("closestPointTo", &lineClosestPointToTuple<T>);
    cls.def("closestPointTo", &lineClosestPointToLine<T>,
            "l1.closestPointTo(l2) -- returns the point on\n   line l1 that is closest to line l2\n");

    cls.def("closestPoints", &lineClosestPointsInto<T>, "l1.closestPoints(l2,p0,p1)");
    // The form above takes three arguments and fills the caller's two vectors; this one takes only
    // the other line and returns the points.
    cls.def("closestPoints", &lineClosestPoints<T>,
            "l1.closestPoints(l2) -- returns a tuple with\ntwo points:\n   (l1.closestPoint(l2), "
            "l2.closestPoint(l1)\n");

    cls.def("closestTriangleVertex", &lineClosestTriangleVertex<T>,
            "l.closestTriangleVertex(v0, v1, v2) -- returns\na copy of v0, v1, or v2, depending on which is\n"
            "closest to line l.\n");
    cls.def("closestTriangleVertex", &lineClosestTriangleVertexTuple<T>);

    cls.def("intersectWithTriangle", &lineIntersectWithTriangle<T>);
    cls.def("intersectWithTriangle", &lineIntersectWithTriangleInto<T>,
            "l.intersectWithTriangle(v0, v1, v2) -- computes the\nintersection of line l and triangle (v0, v1, "
            "v2).\n\nIf the line and the triangle do not intersect,\nNone is returned.\nIf the line and the "
            "triangle intersect, a tuple\n(p, b, f) is returned:\n\n   p  intersection point in 3D space\n\n"
            "   b  intersection point in barycentric coordinates\n\n   f  1 if the line hits the triangle from "
            "the\n      front (((v2-v1) % (v1-v2)) ^ l.dir() < 0),\n      0 if the line hits the trianble from "
            "the\n      back\n\n");
    // Tried before the three-vector form. The two report a miss with different values, so their
    // order also decides what a caller gets back.
    cls.def("intersectWithTriangle", &lineIntersectWithTriangleTuple<T>);

    cls.def("rotatePoint", &lineRotatePoint<T>,
            "l.rotatePoint(p,r) -- rotates point p around\nline by angle r (in radians), and returns the\n"
            "result (p is not modified)\n");
    cls.def("rotatePoint", &lineRotatePointTuple<T>);

    cls.def("__repr__", &lineRepr<T>);
    bindCopyMethods<L>(cls);

    return cls;
}

} // namespace Vexel

#endif
