#ifndef VEXEL_EULERCLASSTABLE_H
#define VEXEL_EULERCLASSTABLE_H

// The Euler angle classes and their arrays, in the row format of
// core/ClassTableRow.h, after the vector classes (V3f and V3d are their
// Python bases).

#include <boost/python/class_fwd.hpp>

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>
#include <vec/VectorPythonClass.h>
#include <veriv/Euler.h>

#define VEXEL_EULER_CLASSES(CLASS, FUNCTIONS)                              \
    CLASS(value, "Eulerf", Veriv::Euler<float>, rotation, Euler)           \
    CLASS(value, "Eulerd", Veriv::Euler<double>, rotation, Euler)          \
    CLASS(array, "EulerfArray", Veriv::Euler<float>, rotation, EulerArray) \
    CLASS(array, "EulerdArray", Veriv::Euler<double>, rotation, EulerArray)

namespace Vexel {

template <class E>
VectorPythonClass<E> register_Euler();
template <class E>
boost::python::class_<FixedArray<E>> register_EulerArray();

VEXEL_EULER_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
