#ifndef VEXEL_VECTORCLASSTABLE_H
#define VEXEL_VECTORCLASSTABLE_H

// The vector classes and their arrays, in the row format of
// core/ClassTableRow.h. Every vector family is made by the one registration
// template Vec (vec/VecRegisterRows.h, the family's own rows in its
// VecRegisterTraits), its arrays by VecArray. Each value row also gives the
// class name, its arrays' name (Name "Array", whether or not they are
// bound) and their default element (VectorClassNames.cpp). A new element
// type of a family is one row; a new family adds its rows and its Veriv
// header.

#include <boost/python/class_fwd.hpp>

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/Vec4.h>

#include "VectorPythonClass.h"

#define VEXEL_VECTOR_CLASSES(VALUE, ARRAY, CALL) \
    VALUE(vec, Vec, Vec3, unsigned char, V3c)    \
    VALUE(vec, Vec, Vec3, short, V3s)            \
    VALUE(vec, Vec, Vec3, int, V3i)              \
    VALUE(vec, Vec, Vec3, float, V3f)            \
    VALUE(vec, Vec, Vec3, double, V3d)           \
    ARRAY(vec, Vec, Vec3, unsigned char)         \
    ARRAY(vec, Vec, Vec3, short)                 \
    ARRAY(vec, Vec, Vec3, int)                   \
    ARRAY(vec, Vec, Vec3, float)                 \
    ARRAY(vec, Vec, Vec3, double)                \
    VALUE(vec, Vec, Vec2, short, V2s)            \
    VALUE(vec, Vec, Vec2, int, V2i)              \
    VALUE(vec, Vec, Vec2, float, V2f)            \
    VALUE(vec, Vec, Vec2, double, V2d)           \
    ARRAY(vec, Vec, Vec2, short)                 \
    ARRAY(vec, Vec, Vec2, int)                   \
    ARRAY(vec, Vec, Vec2, float)                 \
    ARRAY(vec, Vec, Vec2, double)                \
    VALUE(vec, Vec, Vec4, unsigned char, V4c)    \
    VALUE(vec, Vec, Vec4, short, V4s)            \
    VALUE(vec, Vec, Vec4, int, V4i)              \
    VALUE(vec, Vec, Vec4, float, V4f)            \
    VALUE(vec, Vec, Vec4, double, V4d)           \
    ARRAY(vec, Vec, Vec4, unsigned char)         \
    ARRAY(vec, Vec, Vec4, short)                 \
    ARRAY(vec, Vec, Vec4, int)                   \
    ARRAY(vec, Vec, Vec4, float)                 \
    ARRAY(vec, Vec, Vec4, double)

// The class name of a value class and the name and default element of its
// arrays, declared for a value row of this table or of another family's
// table of classes built on the vector layer.
#define VEXEL_DECLARE_VECTOR_NAMES(folder, Rows, Family, BaseType, Name) \
    template <>                                                          \
    const char* pythonClassName<Veriv::Family<BaseType>>();              \
    VEXEL_DECLARE_ARRAY_NAME(Veriv::Family<BaseType>)

namespace Vexel {

template <class V>
VectorPythonClass<V> register_Vec();
template <class V>
boost::python::class_<FixedArray<V>> register_VecArray();

} // namespace Vexel

#endif
