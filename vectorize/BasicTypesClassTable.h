/*
 * Keeps one list of the primitive array classes and lets each user decide what a row becomes by
 * passing in a macro. This header expands the list into declarations, and register_basicTypes
 * expands the same list into registrations, so the two cannot drift apart.
 */
#ifndef VEXEL_BASICTYPESCLASSTABLE_H
#define VEXEL_BASICTYPESCLASSTABLE_H

// The primitive array classes, in the row format of core/ClassTableRow.h,
// made by register_PrimitiveArray (PrimitiveArrayRegisterRows.h, what
// differs by element type in PrimitiveArrayRegisterTraits.h).

#include <core/ClassTableRow.h>
#include <core/FixedArray.h>

#include "PrimitiveArray.h"

// No row uses FUNCTIONS, which is why both expansions pass VEXEL_NO_ROW for it.
#define VEXEL_BASICTYPES_CLASSES(CLASS, FUNCTIONS)                                \
    CLASS(array, "BoolArray", bool, vectorize, PrimitiveArray)                    \
    CLASS(array, "SignedCharArray", signed char, vectorize, PrimitiveArray)       \
    CLASS(array, "UnsignedCharArray", unsigned char, vectorize, PrimitiveArray)   \
    CLASS(array, "ShortArray", short, vectorize, PrimitiveArray)                  \
    CLASS(array, "UnsignedShortArray", unsigned short, vectorize, PrimitiveArray) \
    CLASS(array, "IntArray", int, vectorize, PrimitiveArray)                      \
    CLASS(array, "UnsignedIntArray", unsigned int, vectorize, PrimitiveArray)     \
    CLASS(array, "FloatArray", float, vectorize, PrimitiveArray)                  \
    CLASS(array, "DoubleArray", double, vectorize, PrimitiveArray)

namespace Vexel {

VEXEL_BASICTYPES_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
