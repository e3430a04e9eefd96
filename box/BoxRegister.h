#ifndef VEXEL_BOXREGISTER_H
#define VEXEL_BOXREGISTER_H

// register_Box2<V> (V a Vec2 of short, int, float, double), register_Box3<V>
// (the Vec3 ones) and register_BoxArray<V> (all eight) create the box
// classes Box2s ... Box3d and their arrays, one instance per row of the box
// class table. The vector, vector array and matrix classes a member takes
// or returns are looked up when it is called.

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <veriv/Box.h>

namespace Vexel {

template <class V>
boost::python::class_<Veriv::Box<V>> register_Box2();

template <class V>
boost::python::class_<Veriv::Box<V>> register_Box3();

template <class V>
boost::python::class_<FixedArray<Veriv::Box<V>>> register_BoxArray();

} // namespace Vexel

#endif
