/*
 * Gives the Python line classes plain functions to call, each taking the line first and forwarding
 * to Veriv::Line3 or to the algorithms of LineAlgo.h. Tuple forms convert their tuples to Veriv
 * vectors and then make the same kind of call, so a bad tuple leaves the line as it was. Results
 * are returned by value or as new Python objects, so they share no storage with the line. The
 * functions keep no state; the setters are the ones that modify the line they are given.
 */
#ifndef VEXEL_LINEWRAPPERS_H
#define VEXEL_LINEWRAPPERS_H

// The functions behind the members of the line classes. Those that compute
// run in a floating-point trap scope, except the tuple forms of distanceTo
// and intersectWithTriangle; constructors, setPos, the accessors and the
// text and copy members do not. The tuple forms read their tuples by
// tuplePoints, "Line3 expects tuple of length 3", before anything changes.

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <veriv/Line3.h>
#include <veriv/LineAlgo.h>
#include <zid/FloatControl.h>

#include <sstream>
#include <string>

#include "GeometryClassTable.h"
#include "GeometryOperands.h"

namespace Vexel {

// One message for every tuple form here, whichever method was called and however many tuples it
// takes.
inline constexpr const char* lineTupleMessage = "Line3 expects tuple of length 3";

// Like the two constructors below, returns a heap object that this code never deletes:
// make_constructor in the registration passes ownership to the Python object.
template <class T>
Veriv::Line3<T>* lineFromNothing()
{
    return new Veriv::Line3<T>();
}

// The tuples are two points on the line, not a point and a direction. Both are fully read before
// the allocation, so a bad tuple creates no line.
template <class T>
Veriv::Line3<T>* lineFromTuples(const boost::python::tuple& p1, const boost::python::tuple& p2)
{
    const auto points = tuplePoints<T>(lineTupleMessage, p1, p2);
    return new Veriv::Line3<T>(points[0], points[1]);
}

// T is the element type of the new line and S that of the source. From double to float the
// components are narrowed.
template <class T, class S>
Veriv::Line3<T>* lineFromLine(const Veriv::Line3<S>& l)
{
    return new Veriv::Line3<T>(l);
}

template <class T>
bool lineEq(const Veriv::Line3<T>& a, const Veriv::Line3<T>& b)
{
    return a == b;
}

template <class T>
bool lineNe(const Veriv::Line3<T>& a, const Veriv::Line3<T>& b)
{
    return a != b;
}

// Returns a copy, so changing the vector in Python does not move the line; setPos does that.
// lineDir works the same way for the direction.
template <class T>
Veriv::Vec3<T> linePos(const Veriv::Line3<T>& l)
{
    return l.pos;
}

template <class T>
Veriv::Vec3<T> lineDir(const Veriv::Line3<T>& l)
{
    return l.dir;
}

template <class T>
void lineSetPos(Veriv::Line3<T>& l, const Veriv::Vec3<T>& p)
{
    l.setPos(p);
}

template <class T>
void lineSetPosTuple(Veriv::Line3<T>& l, const boost::python::tuple& p)
{
    l.setPos(tuplePoint<T>(lineTupleMessage, p));
}

template <class T>
void lineSetDir(Veriv::Line3<T>& l, const Veriv::Vec3<T>& d)
{
    Zid::FloatTrapGuard guard;
    l.setDir(d);
}

// The guard also covers the reading of the tuple, and setDir runs only once all three items have
// converted.
template <class T>
void lineSetDirTuple(Veriv::Line3<T>& l, const boost::python::tuple& d)
{
    Zid::FloatTrapGuard guard;
    l.setDir(tuplePoint<T>(lineTupleMessage, d));
}

template <class T>
void lineSet(Veriv::Line3<T>& l, const Veriv::Vec3<T>& p1, const Veriv::Vec3<T>& p2)
{
    Zid::FloatTrapGuard guard;
    l.set(p1, p2);
}

template <class T>
void lineSetTuple(Veriv::Line3<T>& l, const boost::python::tuple& p1, const boost::python::tuple& p2)
{
    Zid::FloatTrapGuard guard;
    // Both points are ready before set is called, so an error in the second tuple cannot leave the
    // line with a new start point and an old direction.
    const auto points = tuplePoints<T>(lineTupleMessage, p1, p2);
    l.set(points[0], points[1]);
}

template <class T>
Veriv::Vec3<T> linePointAt(const Veriv::Line3<T>& l, T t)
{
    Zid::FloatTrapGuard guard;
    return l.pointAt(t);
}

// The non-const reference makes Boost.Python require an existing vector object of type T; a value
// produced by conversion does not match. lineDistanceToLine has the same condition on its second
// line.
template <class T>
T lineDistanceToPoint(const Veriv::Line3<T>& l, Veriv::Vec3<T>& p)
{
    Zid::FloatTrapGuard guard;
    return l.distanceTo(p);
}

template <class T>
T lineDistanceToLine(const Veriv::Line3<T>& l, Veriv::Line3<T>& l2)
{
    Zid::FloatTrapGuard guard;
    return l.distanceTo(l2);
}

template <class T>
T lineDistanceToTuple(const Veriv::Line3<T>& l, const boost::python::tuple& p)
{
    return l.distanceTo(tuplePoint<T>(lineTupleMessage, p));
}

template <class T>
Veriv::Vec3<T> lineClosestPointToPoint(const Veriv::Line3<T>& l, const Veriv::Vec3<T>& p)
{
    Zid::FloatTrapGuard guard;
    return l.closestPointTo(p);
}

template <class T>
Veriv::Vec3<T> lineClosestPointToTuple(const Veriv::Line3<T>& l, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    const Veriv::Vec3<T> p = tuplePoint<T>(lineTupleMessage, t);
    // Projects p onto the line, which is right only for a dir of unit length. With pos (1,0,0),
    // dir (0,1,0) and p (4,5,0), p - pos is (3,5,0), the dot product is 5 and the result is
    // (1,5,0). With dir (0,2,0) the dot product would be 10 and the result (1,20,0), since the
    // length enters twice.
    return l.pos + l.dir * l.dir.dot(p - l.pos);
}

template <class T>
Veriv::Vec3<T> lineClosestPointToLine(const Veriv::Line3<T>& l, const Veriv::Line3<T>& l2)
{
    Zid::FloatTrapGuard guard;
    return l.closestPointTo(l2);
}

// Writes nothing when the points are not computable.
template <class T>
void lineClosestPointsInto(const Veriv::Line3<T>& l, const Veriv::Line3<T>& l2, Veriv::Vec3<T>& p0,
                           Veriv::Vec3<T>& p1)
{
    Zid::FloatTrapGuard guard;
    // p0 and p1 refer to the caller's own Python vectors, which are changed in place. The success
    // flag is not passed on, so the Python call returns None either way.
    Veriv::closestPoints(l, l2, p0, p1);
}

// ((p0.x, p0.y, p0.z), (p1.x, p1.y, p1.z)); for lines whose points are not
// computable, this line's pos and the point of l2 nearest to it.
template <class T>
boost::python::tuple lineClosestPoints(const Veriv::Line3<T>& l, const Veriv::Line3<T>& l2)
{
    Zid::FloatTrapGuard guard;
    Veriv::Vec3<T> p0, p1;
    // Both points must be set here when closestPoints returns false, because they are read below.
    // For lines along (1,0,0) through (0,0,0) and (5,2,0), the fallback gives p0 = (0,0,0) and p1
    // = (0,2,0).
    if (!Veriv::closestPoints(l, l2, p0, p1))
    {
        p0 = l.pos;
        p1 = l2.closestPointTo(l.pos);
    }
    // Tuples of numbers rather than vector objects, so this result can be built without a
    // registered vector class.
    return boost::python::make_tuple(boost::python::make_tuple(p0.x, p0.y, p0.z),
                                     boost::python::make_tuple(p1.x, p1.y, p1.z));
}

template <class T>
Veriv::Vec3<T> lineClosestTriangleVertex(const Veriv::Line3<T>& l, const Veriv::Vec3<T>& v0,
                                         const Veriv::Vec3<T>& v1, const Veriv::Vec3<T>& v2)
{
    Zid::FloatTrapGuard guard;
    // The algorithm takes the vertices first and the line last, the reverse of the Python call.
    return Veriv::closestVertex(v0, v1, v2, l);
}

template <class T>
Veriv::Vec3<T> lineClosestTriangleVertexTuple(const Veriv::Line3<T>& l, const boost::python::tuple& v0,
                                              const boost::python::tuple& v1, const boost::python::tuple& v2)
{
    Zid::FloatTrapGuard guard;
    const auto v = tuplePoints<T>(lineTupleMessage, v0, v1, v2);
    return Veriv::closestVertex(v[0], v[1], v[2], l);
}

// (point, barycentric, front) as a tuple, or the given miss value.
template <class T>
boost::python::object triangleHit(const Veriv::Line3<T>& l, const Veriv::Vec3<T>& v0, const Veriv::Vec3<T>& v1,
                                  const Veriv::Vec3<T>& v2, const boost::python::object& miss)
{
    Veriv::Vec3<T> pt, barycentric;
    // Has no value until intersect returns true, like the two vectors above it, so all three are
    // read only after the test. No guard is opened in this function; a trap scope, if there is
    // one, is the caller's.
    bool front;
    if (!Veriv::intersect(l, v0, v1, v2, pt, barycentric, front))
        return miss;
    return boost::python::make_tuple(pt, barycentric, front);
}

template <class T>
boost::python::object lineIntersectWithTriangle(const Veriv::Line3<T>& l, const Veriv::Vec3<T>& v0,
                                                const Veriv::Vec3<T>& v1, const Veriv::Vec3<T>& v2)
{
    Zid::FloatTrapGuard guard;
    // A default-constructed boost::python::object is None, which is what a miss returns here.
    return triangleHit(l, v0, v1, v2, boost::python::object());
}

template <class T>
bool lineIntersectWithTriangleInto(const Veriv::Line3<T>& l, const Veriv::Vec3<T>& v0, const Veriv::Vec3<T>& v1,
                                   const Veriv::Vec3<T>& v2, Veriv::Vec3<T>& pt, Veriv::Vec3<T>& barycentric,
                                   bool& front)
{
    Zid::FloatTrapGuard guard;
    return Veriv::intersect(l, v0, v1, v2, pt, barycentric, front);
}

template <class T>
boost::python::object lineIntersectWithTriangleTuple(const Veriv::Line3<T>& l, const boost::python::tuple& v0,
                                                     const boost::python::tuple& v1,
                                                     const boost::python::tuple& v2)
{
    const auto v = tuplePoints<T>(lineTupleMessage, v0, v1, v2);
    // A miss returns an empty tuple in this form, not None. Both are false in a Python condition,
    // but a test with "is None" recognises only the miss of the vector form.
    return triangleHit(l, v[0], v[1], v[2], boost::python::tuple());
}

template <class T>
Veriv::Vec3<T> lineRotatePoint(const Veriv::Line3<T>& l, const Veriv::Vec3<T>& p, const T& r)
{
    Zid::FloatTrapGuard guard;
    return Veriv::rotatePoint(p, l, r);
}

// The point is converted to a temporary vector and the rotated one is returned, so the caller's
// tuple is untouched. The algorithm expects point, line, angle in that order.
template <class T>
Veriv::Vec3<T> lineRotatePointTuple(const Veriv::Line3<T>& l, const boost::python::tuple& p, const T& r)
{
    Zid::FloatTrapGuard guard;
    return Veriv::rotatePoint(tuplePoint<T>(lineTupleMessage, p), l, r);
}

// The class name, then the start point and the point one direction length
// further, as the vector class writes them.
template <class T>
std::string lineRepr(const Veriv::Line3<T>& l)
{
    std::ostringstream stream;
    // Writing two points matches the two-point constructor: pos (0,0,0) with dir (1,0,0) shows
    // (1,0,0) as the second. Each pythonRepr call makes a Python vector and asks it for its text,
    // so the vector class of type T must be registered, and a Python error raised there
    // propagates.
    stream << pythonClassName<Veriv::Line3<T>>() << "(" << pythonRepr(l.pos) << ", " << pythonRepr(l.pos + l.dir)
           << ")";
    return stream.str();
}

} // namespace Vexel

#endif
