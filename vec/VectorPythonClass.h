#ifndef VEXEL_VECTORPYTHONCLASS_H
#define VEXEL_VECTORPYTHONCLASS_H

#include <boost/python/bases.hpp>
#include <boost/python/class_fwd.hpp>

#include <type_traits>

#include <veriv/Vec3.h>

namespace Vexel {

// The Boost.Python class of a class built on the vector layer: a class
// derived from the Vec3 of its base type has that Vec3 class as its Python
// base.
template <class V, class Vec3 = Veriv::Vec3<typename V::BaseType>>
using VectorPythonClass =
    boost::python::class_<V, std::conditional_t<std::is_base_of_v<Vec3, V> && !std::is_same_v<Vec3, V>,
                                                boost::python::bases<Vec3>, boost::python::detail::not_specified>>;

} // namespace Vexel

#endif
