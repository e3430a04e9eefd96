#ifndef VEXEL_BOXCLASSTABLE_H
#define VEXEL_BOXCLASSTABLE_H

// The box classes, then their arrays, in the row format of
// core/ClassTableRow.h. The row type is the corner vector: a value row is
// the class Name of Veriv::Box<Veriv::Family<BaseType>>, made by
// register_Box2 or register_Box3 (Box2RegisterRows.h, Box3RegisterRows.h),
// its arrays Name "Array", made by register_BoxArray. The value rows also
// give the class names and the arrays' names and default element
// (BoxClassNames.cpp).

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>
#include <veriv/Box.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include "BoxRegister.h"

#define VEXEL_BOX_CLASSES(VALUE, ARRAY, CALL) \
    VALUE(box, Box2, Vec2, short, Box2s)      \
    VALUE(box, Box2, Vec2, int, Box2i)        \
    VALUE(box, Box2, Vec2, float, Box2f)      \
    VALUE(box, Box2, Vec2, double, Box2d)     \
    VALUE(box, Box3, Vec3, short, Box3s)      \
    VALUE(box, Box3, Vec3, int, Box3i)        \
    VALUE(box, Box3, Vec3, float, Box3f)      \
    VALUE(box, Box3, Vec3, double, Box3d)     \
    ARRAY(box, Box, Vec2, short)              \
    ARRAY(box, Box, Vec2, int)                \
    ARRAY(box, Box, Vec2, float)              \
    ARRAY(box, Box, Vec2, double)             \
    ARRAY(box, Box, Vec3, short)              \
    ARRAY(box, Box, Vec3, int)                \
    ARRAY(box, Box, Vec3, float)              \
    ARRAY(box, Box, Vec3, double)

#endif
