/*
 * Adapts the members of Veriv::Frustum to signatures that Boost.Python can call. A typical
 * function opens a Zid::FloatTrapGuard, turns a point given as a Python object into a Veriv
 * vector, calls the frustum member of the matching name and returns the result by value. The guard
 * is the first local, so reading the arguments and computing both happen inside its scope, which
 * ends once the return value is formed. No state is kept between calls, and only
 * frustumModifyNearAndFar takes a frustum it can change.
 */
#ifndef VEXEL_FRUSTUMWRAPPERS_H
#define VEXEL_FRUSTUMWRAPPERS_H

// The functions behind the computing members of the frustum classes; each
// runs in a floating-point trap scope. The frustum's own errors pass
// through unchanged.

#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/ExtractVec.h>
#include <veriv/Frustum.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "GeometryClassTable.h"
#include "GeometryOperands.h"

namespace Vexel {

template <class T>
void frustumModifyNearAndFar(Veriv::Frustum<T>& f, T nearPlane, T farPlane)
{
    Zid::FloatTrapGuard guard;
    f.modifyNearAndFar(nearPlane, farPlane);
}

// Taking the array by reference fixes its length at six at compile time. make_tuple copies each
// plane into a Python object, so the caller's local array may go out of scope afterwards; the
// plane class of type T must be registered by then.
template <class T>
boost::python::tuple planesTuple(const Veriv::Plane3<T> (&p)[6])
{
    return boost::python::make_tuple(p[0], p[1], p[2], p[3], p[4], p[5]);
}

// Top, right, bottom, left, near, far.
template <class T>
boost::python::tuple frustumPlanes(const Veriv::Frustum<T>& f)
{
    Zid::FloatTrapGuard guard;
    Veriv::Plane3<T> p[6];
    f.planes(p);
    return planesTuple(p);
}

template <class T>
boost::python::tuple frustumPlanesTransformed(const Veriv::Frustum<T>& f, const Veriv::Matrix44<T>& m)
{
    Zid::FloatTrapGuard guard;
    Veriv::Plane3<T> p[6];
    f.planes(p, m);
    return planesTuple(p);
}

template <class T>
T frustumFovx(const Veriv::Frustum<T>& f)
{
    Zid::FloatTrapGuard guard;
    return f.fovx();
}

template <class T>
T frustumFovy(const Veriv::Frustum<T>& f)
{
    Zid::FloatTrapGuard guard;
    return f.fovy();
}

template <class T>
T frustumAspect(const Veriv::Frustum<T>& f)
{
    Zid::FloatTrapGuard guard;
    return f.aspect();
}

template <class T>
Veriv::Matrix44<T> frustumProjectionMatrix(const Veriv::Frustum<T>& f)
{
    Zid::FloatTrapGuard guard;
    return f.projectionMatrix();
}

// The result is a separate frustum; f is const and keeps its own window.
template <class T>
Veriv::Frustum<T> frustumWindow(const Veriv::Frustum<T>& f, T l, T r, T b, T t)
{
    Zid::FloatTrapGuard guard;
    return f.window(l, r, b, t);
}

template <class T>
Veriv::Line3<T> frustumProjectScreenToRay(const Veriv::Frustum<T>& f, const Veriv::Vec2<T>& s)
{
    Zid::FloatTrapGuard guard;
    return f.projectScreenToRay(s);
}

// The tuple (0.5, -0.25) becomes the screen point x = 0.5, y = -0.25. A tuple of three items
// throws Zid::LogicExc before the frustum is asked for anything.
template <class T>
Veriv::Line3<T> frustumProjectScreenToRayTuple(const Veriv::Frustum<T>& f, const boost::python::tuple& s)
{
    Zid::FloatTrapGuard guard;
    return f.projectScreenToRay(tuplePoint2<T>("projectScreenToRay expects tuple of length 2", s));
}

// Shared by the tuple and object forms, so a bad point gives the same text whichever of them
// answers the call.
inline constexpr const char* projectPointMessage = "projectPointToScreen expects tuple of length 3";

template <class T>
Veriv::Vec2<T> frustumProjectPointToScreen(const Veriv::Frustum<T>& f, const Veriv::Vec3<T>& p)
{
    Zid::FloatTrapGuard guard;
    return f.projectPointToScreen(p);
}

template <class T>
Veriv::Vec2<T> frustumProjectPointToScreenTuple(const Veriv::Frustum<T>& f, const boost::python::tuple& p)
{
    Zid::FloatTrapGuard guard;
    return f.projectPointToScreen(tuplePoint<T>(projectPointMessage, p));
}

// Any object that extractVec3 reads: a V3i, V3f or V3d, or a tuple or list
// of three numbers.
template <class T>
Veriv::Vec2<T> frustumProjectPointToScreenObject(const Veriv::Frustum<T>& f, const boost::python::object& p)
{
    Zid::FloatTrapGuard guard;
    // Read only after extractVec3 has returned true; on failure the throw leaves before the
    // projection.
    Veriv::Vec3<T> point;
    if (!extractVec3(p.ptr(), point))
        Zid::throwExc<Zid::LogicExc>(projectPointMessage);
    return f.projectPointToScreen(point);
}

template <class T>
T frustumZToDepth(const Veriv::Frustum<T>& f, std::int32_t z, std::int32_t zMin, std::int32_t zMax)
{
    Zid::FloatTrapGuard guard;
    return f.ZToDepth(z, zMin, zMax);
}

template <class T>
T frustumNormalizedZToDepth(const Veriv::Frustum<T>& f, T z)
{
    Zid::FloatTrapGuard guard;
    return f.normalizedZToDepth(z);
}

// The reverse direction of frustumZToDepth: a floating-point depth goes in and a 32-bit integer
// comes out, so the conversion to an integer happens inside the frustum's DepthToZ.
template <class T>
std::int32_t frustumDepthToZ(const Veriv::Frustum<T>& f, T depth, std::int32_t zMin, std::int32_t zMax)
{
    Zid::FloatTrapGuard guard;
    return f.DepthToZ(depth, zMin, zMax);
}

template <class T>
T frustumWorldRadius(const Veriv::Frustum<T>& f, const Veriv::Vec3<T>& p, T r)
{
    Zid::FloatTrapGuard guard;
    return f.worldRadius(p, r);
}

// The tuple holds only the point; r stays a separate argument. tuplePoint finishes before
// worldRadius is entered, so a wrong length or a non-numeric item is reported before any radius is
// computed.
template <class T>
T frustumWorldRadiusTuple(const Veriv::Frustum<T>& f, const boost::python::tuple& p, T r)
{
    Zid::FloatTrapGuard guard;
    return f.worldRadius(tuplePoint<T>("worldRadius expects tuple of length 3", p), r);
}

template <class T>
T frustumScreenRadius(const Veriv::Frustum<T>& f, const Veriv::Vec3<T>& p, T r)
{
    Zid::FloatTrapGuard guard;
    return f.screenRadius(p, r);
}

// Same reading order as frustumWorldRadiusTuple, with its own message so that the error names the
// method called.
template <class T>
T frustumScreenRadiusTuple(const Veriv::Frustum<T>& f, const boost::python::tuple& p, T r)
{
    Zid::FloatTrapGuard guard;
    return f.screenRadius(tuplePoint<T>("screenRadius expects tuple of length 3", p), r);
}

// The seven numbers of the state with the stream's default formatting, the
// flag as 1 or 0.
template <class T>
std::string frustumRepr(const Veriv::Frustum<T>& f)
{
    // The order is that of the seven-argument constructor. Near 0.1, far 1000, left -1, right 1,
    // top 1, bottom -1 and a false flag give Frustumf(0.1, 1000, -1, 1, 1, -1, 0) for float. The
    // default precision is six significant digits, so 0.1234567 is written as 0.123457 and the
    // text need not restore the exact state.
    std::ostringstream stream;
    stream << pythonClassName<Veriv::Frustum<T>>() << "(" << f.nearPlane() << ", " << f.farPlane() << ", "
           << f.left() << ", " << f.right() << ", " << f.top() << ", " << f.bottom() << ", " << f.orthographic()
           << ")";
    return stream.str();
}

} // namespace Vexel

#endif
