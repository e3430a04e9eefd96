#ifndef VEXEL_EULERCLASSTABLE_H
#define VEXEL_EULERCLASSTABLE_H

// The Euler angle classes and their arrays, in the row format of
// core/ClassTableRow.h, after the vector classes (V3f and V3d are their
// Python bases). The value rows give the class names, the arrays' names and
// their default element as the vector rows do (EulerClassNames.cpp).

#include <boost/python/class_fwd.hpp>

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>
#include <vec/VecClassName.h>
#include <vec/VectorPythonClass.h>
#include <veriv/Euler.h>

#define VEXEL_EULER_CLASSES(VALUE, ARRAY, CALL)   \
    VALUE(rotation, Euler, Euler, float, Eulerf)  \
    VALUE(rotation, Euler, Euler, double, Eulerd) \
    ARRAY(rotation, Euler, Euler, float)          \
    ARRAY(rotation, Euler, Euler, double)

namespace Vexel {

template <class E>
VectorPythonClass<E> register_Euler();
template <class E>
boost::python::class_<FixedArray<E>> register_EulerArray();

VEXEL_EULER_CLASSES(VEXEL_DECLARE_VECTOR_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

} // namespace Vexel

#endif
