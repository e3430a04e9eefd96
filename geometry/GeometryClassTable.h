#ifndef VEXEL_GEOMETRYCLASSTABLE_H
#define VEXEL_GEOMETRYCLASSTABLE_H

// The line, plane and frustum classes, in the row format of
// core/ClassTableRow.h.

#include <core/ClassTableRow.h>

#include "GeometryRegister.h"

#define VEXEL_GEOMETRY_CLASSES(VALUE, ARRAY, CALL) \
    CALL(register_Line<float>())                   \
    CALL(register_Line<double>())                  \
    CALL(register_Plane<float>())                  \
    CALL(register_Plane<double>())                 \
    CALL(register_Frustum<float>())                \
    CALL(register_Frustum<double>())

#endif
