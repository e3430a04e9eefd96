#ifndef VEXEL_COLORCLASSTABLE_H
#define VEXEL_COLORCLASSTABLE_H

// The color classes, their arrays, the grids of masks and channel views
// and the color grids, in the row format of core/ClassTableRow.h: Color3c
// and Color3f after the vector classes (V3c and V3f are their Python
// bases), the primitive grids before the color grids (the grids' channel
// views and comparisons return them). The names are ColorNames.cpp's.

#include <core/ClassTableRow.h>

#include "ColorRegister.h"

#define VEXEL_COLOR_CLASSES(VALUE, ARRAY, CALL)                                            \
    VALUE(color, Color3, Color3, unsigned char, Color3c)                                   \
    VALUE(color, Color3, Color3, float, Color3f)                                           \
    VALUE(color, Color4, Color4, unsigned char, Color4c)                                   \
    VALUE(color, Color4, Color4, float, Color4f)                                           \
    ARRAY(color, Color, Color3, unsigned char)                                             \
    ARRAY(color, Color, Color3, float)                                                     \
    ARRAY(color, Color, Color4, unsigned char)                                             \
    ARRAY(color, Color, Color4, float)                                                     \
    CALL(FixedArray2D<int>::register_("IntArray2D", "Fixed length 2d array of int"))       \
    CALL(FixedArray2D<unsigned char>::register_("UnsignedCharArray2D",                     \
                                                "Fixed length 2d array of unsigned char")) \
    CALL(FixedArray2D<float>::register_("FloatArray2D", "Fixed length 2d array of float")) \
    VALUE(color, Color4Array2D, Color4, unsigned char, Color4cArray2D)                     \
    VALUE(color, Color4Array2D, Color4, float, Color4fArray2D)

#endif
