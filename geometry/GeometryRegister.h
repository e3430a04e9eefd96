#ifndef VEXEL_GEOMETRYREGISTER_H
#define VEXEL_GEOMETRYREGISTER_H

// register_Line<L>, register_Plane<P> and register_Frustum<F> create the
// line, plane and frustum classes in the current module, one instance per
// row of the geometry class table (L a Veriv::Line3, P a Veriv::Plane3, F a
// Veriv::Frustum). None needs another registration first; the vector,
// matrix, line and plane classes that a member takes or returns must exist
// by the time it is called.

#include <boost/python/class.hpp>

#include <veriv/Frustum.h>
#include <veriv/Line3.h>
#include <veriv/Plane3.h>

namespace Vexel {

template <class L>
boost::python::class_<L> register_Line();

template <class P>
boost::python::class_<P> register_Plane();

template <class F>
boost::python::class_<F> register_Frustum();

} // namespace Vexel

#endif
