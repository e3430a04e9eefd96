#ifndef VEXEL_FIXEDARRAYDEFAULTVALUE_H
#define VEXEL_FIXEDARRAYDEFAULTVALUE_H

// The element value of a default-filled array. Each element type's value is
// given where that type is bound; the primitive ones and the string index in
// FixedArrayNames.cpp.

namespace Vexel {

template <class T>
struct FixedArrayDefaultValue
{
    static T value();
};

} // namespace Vexel

#endif
