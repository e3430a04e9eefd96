#ifndef VEXEL_VEC2REGISTER_H
#define VEXEL_VEC2REGISTER_H

// register_Vec2<T> creates the Python class of Veriv::Vec2<T> in the
// current module: V2s, V2i, V2f, V2d for short, int, float and
// double (the value rows of VectorClassTable.h). It must run
// before the registration of any class derived from a Vec2 class. Its rows
// are in Vec2RegisterRows.h.

#include <boost/python/class.hpp>

#include <veriv/Vec2.h>

namespace Vexel {

template <class T>
boost::python::class_<Veriv::Vec2<T>> register_Vec2();

} // namespace Vexel

#endif
