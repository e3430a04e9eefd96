#ifndef VEXEL_EXTRACTVEC_H
#define VEXEL_EXTRACTVEC_H

// Reading a Vec2, Vec3 or Vec4 argument that Python code may give as a bound
// vector object or as a tuple or list of numbers. The attempts, in order:
//
//   1. an object of the int vector class (V2i, V3i, V4i) or of a class derived
//      from it, found through the registered class conversion;
//   2. the same for the float vector class (V2f, V3f, V4f);
//   3. the same for the double vector class (V2d, V3d, V4d);
//   4. a tuple (subclasses included) whose __len__() equals the dimension:
//      every item converts to double, and an item that does not raises the
//      conversion's TypeError;
//   5. a list (subclasses included) whose __len__() equals the dimension and
//      whose items all convert to double; an item that does not makes the
//      whole attempt fail, without an error.
//
// Components and items reach the element type by the library's narrowing
// rule (veriv/VerivNarrow.h). Items are read by Python item access, so a
// sequence whose __len__ claims more items than it holds raises the item
// access's IndexError instead of being read past its end.
//
// True when the object was read; the result is then fully written. False
// for anything else, and the result is unchanged. Errors raised by the
// object's __len__, its comparison or its items pass to the caller as
// boost::python::error_already_set.
//
// Instances: the value rows of the vector class table.

#include <Python.h>

#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/Vec4.h>

namespace Vexel {

template <class V>
bool extractVec(PyObject* object, V& result);

// The names the callers use, each for the vectors of its dimension.
template <class T>
bool extractVec2(PyObject* object, Veriv::Vec2<T>& result)
{
    return extractVec(object, result);
}
template <class T>
bool extractVec3(PyObject* object, Veriv::Vec3<T>& result)
{
    return extractVec(object, result);
}
template <class T>
bool extractVec4(PyObject* object, Veriv::Vec4<T>& result)
{
    return extractVec(object, result);
}

} // namespace Vexel

#endif
