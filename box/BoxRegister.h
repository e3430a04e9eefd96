#ifndef VEXEL_BOXREGISTER_H
#define VEXEL_BOXREGISTER_H

// register_Box2<B> (B a box of Vec2 corners), register_Box3<B> (Vec3
// corners) and register_BoxArray<B> (both) create the box classes and their
// arrays, one instance per row of the box class table. The vector, vector
// array and matrix classes a member takes or returns are looked up when it
// is called.

#include <boost/python/class.hpp>

#include <core/FixedArray.h>
#include <veriv/Box.h>

namespace Vexel {

// The corner vector of the box type B.
template <class B>
using BoxCorner = decltype(B::min);

template <class B>
boost::python::class_<B> register_Box2();

template <class B>
boost::python::class_<B> register_Box3();

template <class B>
boost::python::class_<FixedArray<B>> register_BoxArray();

} // namespace Vexel

#endif
