#ifndef VEXEL_FIXEDARRAYDEFAULTVALUE_H
#define VEXEL_FIXEDARRAYDEFAULTVALUE_H

// The element value of a default-filled array: the value-initialized
// element, which the element types make what their arrays start from (0,
// false, the zero vector, color and Euler angles, the identity matrix and
// quaternion, the empty box, the table's first string).

namespace Vexel {

template <class T>
struct FixedArrayDefaultValue
{
    static T value() { return T(); }
};

} // namespace Vexel

#endif
