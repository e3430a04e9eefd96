/*
 * Defines, for the float and the double quaternion, the Python class name, the array's class name
 * and the array default value, which is the identity quaternion. Registration and the text forms
 * both read the class name through pythonClassName, so the name a class is registered under and
 * the one its str and repr print stay the same.
 */
#include "QuatClassName.h"

namespace Vexel {

// className must be a string literal, because the preprocessor pastes it next to "Array" and the
// compiler joins the two: "Quatf" gives "QuatfArray".
#define VEXEL_QUAT_NAMES(type, className)                                       \
    template <>                                                                 \
    const char* pythonClassName<type>()                                         \
    {                                                                           \
        return className;                                                       \
    }                                                                           \
    template <>                                                                 \
    const char* FixedArray<type>::name()                                        \
    {                                                                           \
        return className "Array";                                               \
    }                                                                           \
    template <>                                                                 \
    type FixedArrayDefaultValue<type>::value()                                  \
    {                                                                           \
        return type::identity();                                                \
    }

VEXEL_QUAT_NAMES(Veriv::Quat<float>, "Quatf")
VEXEL_QUAT_NAMES(Veriv::Quat<double>, "Quatd")

#undef VEXEL_QUAT_NAMES

} // namespace Vexel
