#ifndef VEXEL_GEOMETRYCLASSTABLE_H
#define VEXEL_GEOMETRYCLASSTABLE_H

// The line, plane and frustum classes, in the row format of
// core/ClassTableRow.h. The text forms begin with the class name whatever
// the Python type of the object.

#include <core/ClassTableRow.h>

#include "GeometryRegister.h"

#define VEXEL_GEOMETRY_CLASSES(CLASS, FUNCTIONS)                       \
    CLASS(value, "Line3f", Veriv::Line3<float>, geometry, Line)        \
    CLASS(value, "Line3d", Veriv::Line3<double>, geometry, Line)       \
    CLASS(value, "Plane3f", Veriv::Plane3<float>, geometry, Plane)     \
    CLASS(value, "Plane3d", Veriv::Plane3<double>, geometry, Plane)    \
    CLASS(value, "Frustumf", Veriv::Frustum<float>, geometry, Frustum) \
    CLASS(value, "Frustumd", Veriv::Frustum<double>, geometry, Frustum)

namespace Vexel {

VEXEL_GEOMETRY_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
