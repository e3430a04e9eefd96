#ifndef VEXEL_BOXCLASSTABLE_H
#define VEXEL_BOXCLASSTABLE_H

// The box classes, one row each: BOX(Dimension, BaseType, Name) is the
// Python class Name of Veriv::Box<Veriv::Vec<Dimension><BaseType>>, its
// array class Name "Array". From the rows come the class names, the arrays'
// default element and the host's registration calls.

#include <core/FixedArray.h>
#include <veriv/Box.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#define VEXEL_BOX_CLASSES(BOX) \
    BOX(2, short, Box2s)       \
    BOX(2, int, Box2i)         \
    BOX(2, float, Box2f)       \
    BOX(2, double, Box2d)      \
    BOX(3, short, Box3s)       \
    BOX(3, int, Box3i)         \
    BOX(3, float, Box3f)       \
    BOX(3, double, Box3d)

#endif
