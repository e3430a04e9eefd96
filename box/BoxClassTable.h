/*
 * Keeps the list of box classes and box arrays in one macro, which applies a macro chosen by the
 * caller to each row. Here it is expanded once to declare the class names, and it stays defined so
 * that an including file can expand it again with another row macro.
 */
#ifndef VEXEL_BOXCLASSTABLE_H
#define VEXEL_BOXCLASSTABLE_H

// The box classes, then their arrays, in the row format of
// core/ClassTableRow.h: Box2RegisterRows.h and Box3RegisterRows.h make the
// boxes of 2 and 3 dimensions, BoxArrayRegisterRows.h the arrays of both.

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>
#include <veriv/Box.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include "BoxRegister.h"

// The box type is passed as one macro argument, which works because it has no comma outside
// parentheses; angle brackets would not protect one. An array row names the element box, not the
// array: "Box3fArray" carries the same type as "Box3f".
#define VEXEL_BOX_CLASSES(CLASS, FUNCTIONS)                                    \
    CLASS(value, "Box2s", Veriv::Box<Veriv::Vec2<short>>, box, Box2)           \
    CLASS(value, "Box2i", Veriv::Box<Veriv::Vec2<int>>, box, Box2)             \
    CLASS(value, "Box2f", Veriv::Box<Veriv::Vec2<float>>, box, Box2)           \
    CLASS(value, "Box2d", Veriv::Box<Veriv::Vec2<double>>, box, Box2)          \
    CLASS(value, "Box3s", Veriv::Box<Veriv::Vec3<short>>, box, Box3)           \
    CLASS(value, "Box3i", Veriv::Box<Veriv::Vec3<int>>, box, Box3)             \
    CLASS(value, "Box3f", Veriv::Box<Veriv::Vec3<float>>, box, Box3)           \
    CLASS(value, "Box3d", Veriv::Box<Veriv::Vec3<double>>, box, Box3)          \
    CLASS(array, "Box2sArray", Veriv::Box<Veriv::Vec2<short>>, box, BoxArray)  \
    CLASS(array, "Box2iArray", Veriv::Box<Veriv::Vec2<int>>, box, BoxArray)    \
    CLASS(array, "Box2fArray", Veriv::Box<Veriv::Vec2<float>>, box, BoxArray)  \
    CLASS(array, "Box2dArray", Veriv::Box<Veriv::Vec2<double>>, box, BoxArray) \
    CLASS(array, "Box3sArray", Veriv::Box<Veriv::Vec3<short>>, box, BoxArray)  \
    CLASS(array, "Box3iArray", Veriv::Box<Veriv::Vec3<int>>, box, BoxArray)    \
    CLASS(array, "Box3fArray", Veriv::Box<Veriv::Vec3<float>>, box, BoxArray)  \
    CLASS(array, "Box3dArray", Veriv::Box<Veriv::Vec3<double>>, box, BoxArray)

namespace Vexel {

// Expanded inside the namespace, and in the header, so that code including it sees the names
// declared before use, as boxRepr needs.
VEXEL_BOX_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
