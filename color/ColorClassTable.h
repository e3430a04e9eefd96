#ifndef VEXEL_COLORCLASSTABLE_H
#define VEXEL_COLORCLASSTABLE_H

// The color classes, their arrays, the grids of masks and channel views
// and the color grids, in the row format of core/ClassTableRow.h: Color3c
// and Color3f after the vector classes (V3c and V3f are their Python
// bases), the primitive grids before the color grids (the grids' channel
// views and comparisons return them).

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>

#include "ColorRegister.h"
#include "FixedArray2D.h"

#define VEXEL_COLOR_CLASSES(CLASS, FUNCTIONS)                                         \
    CLASS(value, "Color3c", Veriv::Color3<unsigned char>, color, Color3)              \
    CLASS(value, "Color3f", Veriv::Color3<float>, color, Color3)                      \
    CLASS(value, "Color4c", Veriv::Color4<unsigned char>, color, Color4)              \
    CLASS(value, "Color4f", Veriv::Color4<float>, color, Color4)                      \
    CLASS(array, "C3cArray", Veriv::Color3<unsigned char>, color, ColorArray)         \
    CLASS(array, "C3fArray", Veriv::Color3<float>, color, ColorArray)                 \
    CLASS(array, "C4cArray", Veriv::Color4<unsigned char>, color, ColorArray)         \
    CLASS(array, "C4fArray", Veriv::Color4<float>, color, ColorArray)                 \
    CLASS(grid, "IntArray2D", int, color, Grid)                                       \
    CLASS(grid, "UnsignedCharArray2D", unsigned char, color, Grid)                    \
    CLASS(grid, "FloatArray2D", float, color, Grid)                                   \
    CLASS(grid, "Color4cArray2D", Veriv::Color4<unsigned char>, color, Color4Array2D) \
    CLASS(grid, "Color4fArray2D", Veriv::Color4<float>, color, Color4Array2D)

namespace Vexel {

VEXEL_COLOR_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
