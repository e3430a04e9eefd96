#ifndef VEXEL_FIXEDARRAYDEFAULTVALUE_H
#define VEXEL_FIXEDARRAYDEFAULTVALUE_H

// The element value of a default-filled array: the value-initialized
// element, which the element types make what their arrays start from (0,
// false, the zero vector, color and Euler angles, the identity matrix and
// quaternion, the empty box, the table's first string). The library exports
// it for the element type of every array row (core/ClassTableRow.h) and for
// the string index.

namespace Vexel {

template <class T>
struct FixedArrayDefaultValue
{
    static T value() { return T(); }
};

} // namespace Vexel

#endif
