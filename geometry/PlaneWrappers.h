/*
 * Adapts Veriv::Plane3 to the calls Python makes. The planeFrom functions return a heap plane that
 * the binding takes over; the others receive the plane by reference and either change it in place
 * or return a new value. A tuple argument is first turned into vectors, after which the same
 * Plane3 operation runs as in the vector form. Where a function opens a FloatTrapGuard it does so
 * in its first statement, so the conversion of tuples and lines is inside the scope as well as the
 * computation.
 */
#ifndef VEXEL_PLANEWRAPPERS_H
#define VEXEL_PLANEWRAPPERS_H

// The functions behind the members of the plane classes. The tuple forms
// read every tuple by tuplePoints before the plane changes: "Plane3 expects
// tuples of length 3" for the forms of two tuples, "Plane3 expects tuple of
// length 3" for the others. Members that compute run in a floating-point
// trap scope; the accessors, setDistance, the comparisons and the text and
// copy members do not.

#include <boost/format.hpp>
#include <boost/python/extract.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <veriv/Line3.h>
#include <veriv/Matrix44.h>
#include <veriv/Plane3.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <sstream>
#include <string>
#include <type_traits>

#include "GeometryClassTable.h"
#include "GeometryOperands.h"

namespace Vexel {

inline constexpr const char* planeTupleMessage = "Plane3 expects tuple of length 3";
inline constexpr const char* planeTuplesMessage = "Plane3 expects tuples of length 3";

template <class T>
Veriv::Plane3<T>* planeFromNothing()
{
    return new Veriv::Plane3<T>();
}

template <class T>
Veriv::Plane3<T>* planeFromNormalTuple(const boost::python::tuple& n, T d)
{
    Zid::FloatTrapGuard guard;
    return new Veriv::Plane3<T>(tuplePoint<T>(planeTupleMessage, n), d);
}

template <class T>
Veriv::Plane3<T>* planeFromPointNormalTuples(const boost::python::tuple& p, const boost::python::tuple& n)
{
    Zid::FloatTrapGuard guard;
    // Both tuples are read before the allocation, so a bad second tuple leaves no plane behind.
    // v[0] is the point and v[1] the normal.
    const auto v = tuplePoints<T>(planeTuplesMessage, p, n);
    return new Veriv::Plane3<T>(v[0], v[1]);
}

template <class T>
Veriv::Plane3<T>* planeFromPointTuples(const boost::python::tuple& p1, const boost::python::tuple& p2,
                                       const boost::python::tuple& p3)
{
    Zid::FloatTrapGuard guard;
    const auto v = tuplePoints<T>(planeTupleMessage, p1, p2, p3);
    return new Veriv::Plane3<T>(v[0], v[1], v[2]);
}

// A plane of either class, converted without normalizing again.
template <class T>
Veriv::Plane3<T>* planeFromObject(const boost::python::object& other)
{
    Zid::FloatTrapGuard guard;
    // The two plane classes are separate C++ types, so each is tried in turn; check() tests the
    // match without raising. Going from double to float rounds: a distance of 0.1 becomes about
    // 0.100000001.
    boost::python::extract<Veriv::Plane3<float>> asFloat(other);
    if (asFloat.check())
        return new Veriv::Plane3<T>(asFloat());
    boost::python::extract<Veriv::Plane3<double>> asDouble(other);
    if (asDouble.check())
        return new Veriv::Plane3<T>(asDouble());
    // Reached by any argument that is neither plane class, as this overload accepts every Python
    // object. Python sees LogicExc, which is also a RuntimeError (host/ExceptionClasses.cpp).
    Zid::throwExc<Zid::LogicExc>("invalid parameter passed to Plane constructor");
}

template <class T>
bool planeEq(const Veriv::Plane3<T>& a, const Veriv::Plane3<T>& b)
{
    return a == b;
}

template <class T>
bool planeNe(const Veriv::Plane3<T>& a, const Veriv::Plane3<T>& b)
{
    return a != b;
}

// The plane stands on the left and the matrix must have the plane's element type. The result is a
// new plane; p stays as it was.
template <class T>
Veriv::Plane3<T> planeMulMatrix(const Veriv::Plane3<T>& p, const Veriv::Matrix44<T>& m)
{
    Zid::FloatTrapGuard guard;
    return p * m;
}

template <class T>
Veriv::Plane3<T> planeNeg(const Veriv::Plane3<T>& p)
{
    Zid::FloatTrapGuard guard;
    return -p;
}

template <class T>
std::string planeRepr(const Veriv::Plane3<T>& p)
{
    // Nine significant digits are enough to restore any float and seventeen any double, so the
    // distance survives a round trip through the text. A distance of 0.1 prints as 0.100000001 for
    // float and 0.10000000000000001 for double.
    const char* format = std::is_same_v<T, float> ? "%s(%s, %.9g)" : "%s(%s, %.17g)";
    return (boost::format(format) % pythonClassName<Veriv::Plane3<T>>() % pythonRepr(p.normal) % p.distance).str();
}

template <class T>
std::string planeStr(const Veriv::Plane3<T>& p)
{
    std::ostringstream stream;
    // The stream keeps its default precision of six digits, so a distance of 1.23456789 prints as
    // 1.23457. Only the distance is shortened; the normal has the same text as in planeRepr.
    stream << pythonClassName<Veriv::Plane3<T>>() << "(" << pythonRepr(p.normal) << ", " << p.distance << ")";
    return stream.str();
}

// Returned by value: changing the vector in Python does not change the plane.
template <class T>
Veriv::Vec3<T> planeNormal(const Veriv::Plane3<T>& p)
{
    return p.normal;
}

template <class T>
T planeDistance(const Veriv::Plane3<T>& p)
{
    return p.distance;
}

template <class T>
void planeSetNormal(Veriv::Plane3<T>& p, const Veriv::Vec3<T>& n)
{
    Zid::FloatTrapGuard guard;
    // The distance keeps its value, unlike in the set forms, which replace both parts. The normal
    // is stored at unit length, so (0,0,2) becomes (0,0,1); n itself is not modified.
    p.normal = n.normalized();
}

template <class T>
void planeSetDistance(Veriv::Plane3<T>& p, T d)
{
    p.distance = d;
}

template <class T>
void planeSetNormalDistance(Veriv::Plane3<T>& p, const Veriv::Vec3<T>& n, T d)
{
    Zid::FloatTrapGuard guard;
    p.set(n, d);
}

// The point comes first, then the normal. Both have the same type, so swapped arguments are not
// caught by overload resolution.
template <class T>
void planeSetPointNormal(Veriv::Plane3<T>& p, const Veriv::Vec3<T>& point, const Veriv::Vec3<T>& n)
{
    Zid::FloatTrapGuard guard;
    p.set(point, n);
}

template <class T>
void planeSetPoints(Veriv::Plane3<T>& p, const Veriv::Vec3<T>& p1, const Veriv::Vec3<T>& p2,
                    const Veriv::Vec3<T>& p3)
{
    Zid::FloatTrapGuard guard;
    p.set(p1, p2, p3);
}

template <class T>
void planeSetNormalDistanceTuple(Veriv::Plane3<T>& p, const boost::python::tuple& n, T d)
{
    Zid::FloatTrapGuard guard;
    // The tuple is converted while the arguments are evaluated, before set starts, so a tuple that
    // is refused leaves p as it was.
    p.set(tuplePoint<T>(planeTupleMessage, n), d);
}

template <class T>
void planeSetPointNormalTuples(Veriv::Plane3<T>& p, const boost::python::tuple& point,
                               const boost::python::tuple& n)
{
    Zid::FloatTrapGuard guard;
    const auto v = tuplePoints<T>(planeTuplesMessage, point, n);
    p.set(v[0], v[1]);
}

template <class T>
void planeSetPointTuples(Veriv::Plane3<T>& p, const boost::python::tuple& p1, const boost::python::tuple& p2,
                         const boost::python::tuple& p3)
{
    Zid::FloatTrapGuard guard;
    const auto v = tuplePoints<T>(planeTupleMessage, p1, p2, p3);
    p.set(v[0], v[1], v[2]);
}

// pt is written only when the line meets the plane.
template <class T>
bool planeIntersectInto(const Veriv::Plane3<T>& p, const Veriv::Line3<T>& l, Veriv::Vec3<T>& pt)
{
    Zid::FloatTrapGuard guard;
    return p.intersect(l, pt);
}

// The intersection point with a line of either element type, converted to
// T first; None when the line is parallel to the plane.
template <class T, class S>
boost::python::object planeIntersect(const Veriv::Plane3<T>& p, const Veriv::Line3<S>& l)
{
    Zid::FloatTrapGuard guard;
    Veriv::Vec3<T> pt;
    // With S equal to T this is a plain copy; otherwise the line is rounded or widened first, so
    // the computation and the result are in the plane's precision. pt is not read when there is no
    // intersection.
    if (!p.intersect(Veriv::Line3<T>(l), pt))
        return boost::python::object();
    return boost::python::object(pt);
}

// Gives the parameter along the line instead of the point. A line whose pos() lies on the plane
// gives 0.0, which is false in Python, so callers have to compare the result with None.
template <class T, class S>
boost::python::object planeIntersectT(const Veriv::Plane3<T>& p, const Veriv::Line3<S>& l)
{
    Zid::FloatTrapGuard guard;
    T t;
    if (!p.intersectT(Veriv::Line3<T>(l), t))
        return boost::python::object();
    return boost::python::object(t);
}

template <class T>
T planeDistanceTo(const Veriv::Plane3<T>& p, const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return p.distanceTo(v);
}

template <class T>
T planeDistanceToTuple(const Veriv::Plane3<T>& p, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    // Same computation as planeDistanceTo, once the tuple has become a Vec3<T>.
    return p.distanceTo(tuplePoint<T>(planeTupleMessage, t));
}

template <class T>
Veriv::Vec3<T> planeReflectPoint(const Veriv::Plane3<T>& p, const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return p.reflectPoint(v);
}

// Gives back a Vec3<T>, not a tuple, although the argument is one; planeReflectVectorTuple does
// the same.
template <class T>
Veriv::Vec3<T> planeReflectPointTuple(const Veriv::Plane3<T>& p, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return p.reflectPoint(tuplePoint<T>(planeTupleMessage, t));
}

template <class T>
Veriv::Vec3<T> planeReflectVector(const Veriv::Plane3<T>& p, const Veriv::Vec3<T>& v)
{
    Zid::FloatTrapGuard guard;
    return p.reflectVector(v);
}

template <class T>
Veriv::Vec3<T> planeReflectVectorTuple(const Veriv::Plane3<T>& p, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return p.reflectVector(tuplePoint<T>(planeTupleMessage, t));
}

} // namespace Vexel

#endif
