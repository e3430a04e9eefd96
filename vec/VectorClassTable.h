#ifndef VEXEL_VECTORCLASSTABLE_H
#define VEXEL_VECTORCLASSTABLE_H

// The vector classes and their arrays, in the row format of
// core/ClassTableRow.h. Every vector family is made by the one registration
// template Vec (vec/VecRegisterRows.h, the family's own rows in its
// VecRegisterTraits), its arrays by VecArray. A new element type of a family
// is its two rows; a new family adds its rows and its Veriv header.

#include <boost/python/class_fwd.hpp>

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/Vec4.h>

#include "VectorPythonClass.h"

#define VEXEL_VECTOR_CLASSES(CLASS, FUNCTIONS)                          \
    CLASS(value, "V3c", Veriv::Vec3<unsigned char>, vec, Vec)           \
    CLASS(value, "V3s", Veriv::Vec3<short>, vec, Vec)                   \
    CLASS(value, "V3i", Veriv::Vec3<int>, vec, Vec)                     \
    CLASS(value, "V3f", Veriv::Vec3<float>, vec, Vec)                   \
    CLASS(value, "V3d", Veriv::Vec3<double>, vec, Vec)                  \
    CLASS(array, "V3cArray", Veriv::Vec3<unsigned char>, vec, VecArray) \
    CLASS(array, "V3sArray", Veriv::Vec3<short>, vec, VecArray)         \
    CLASS(array, "V3iArray", Veriv::Vec3<int>, vec, VecArray)           \
    CLASS(array, "V3fArray", Veriv::Vec3<float>, vec, VecArray)         \
    CLASS(array, "V3dArray", Veriv::Vec3<double>, vec, VecArray)        \
    CLASS(value, "V2s", Veriv::Vec2<short>, vec, Vec)                   \
    CLASS(value, "V2i", Veriv::Vec2<int>, vec, Vec)                     \
    CLASS(value, "V2f", Veriv::Vec2<float>, vec, Vec)                   \
    CLASS(value, "V2d", Veriv::Vec2<double>, vec, Vec)                  \
    CLASS(array, "V2sArray", Veriv::Vec2<short>, vec, VecArray)         \
    CLASS(array, "V2iArray", Veriv::Vec2<int>, vec, VecArray)           \
    CLASS(array, "V2fArray", Veriv::Vec2<float>, vec, VecArray)         \
    CLASS(array, "V2dArray", Veriv::Vec2<double>, vec, VecArray)        \
    CLASS(value, "V4c", Veriv::Vec4<unsigned char>, vec, Vec)           \
    CLASS(value, "V4s", Veriv::Vec4<short>, vec, Vec)                   \
    CLASS(value, "V4i", Veriv::Vec4<int>, vec, Vec)                     \
    CLASS(value, "V4f", Veriv::Vec4<float>, vec, Vec)                   \
    CLASS(value, "V4d", Veriv::Vec4<double>, vec, Vec)                  \
    CLASS(array, "V4cArray", Veriv::Vec4<unsigned char>, vec, VecArray) \
    CLASS(array, "V4sArray", Veriv::Vec4<short>, vec, VecArray)         \
    CLASS(array, "V4iArray", Veriv::Vec4<int>, vec, VecArray)           \
    CLASS(array, "V4fArray", Veriv::Vec4<float>, vec, VecArray)         \
    CLASS(array, "V4dArray", Veriv::Vec4<double>, vec, VecArray)

namespace Vexel {

template <class V>
VectorPythonClass<V> register_Vec();
template <class V>
boost::python::class_<FixedArray<V>> register_VecArray();

VEXEL_VECTOR_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
