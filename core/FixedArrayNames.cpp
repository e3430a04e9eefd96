// Class names and default element values of the primitive arrays and of the
// string-index array, whose whole member set the library exports.

#include "FixedArray.h"
#include "FixedArrayRegister.h"
#include "StringTableIndex.h"

namespace Vexel {

// Makes two explicit specializations for one element type: the name register_ gives the Python
// class, and the default element value. Being full specializations, they are ordinary functions
// and not templates, so they belong in one source file, and a type listed twice would be a
// redefinition.
#define VEXEL_PRIMITIVE_ARRAY(type, className, defaultValue)                      \
    template <>                                                                   \
    const char* FixedArray<type>::name()                                          \
    {                                                                             \
        return className;                                                         \
    }                                                                             \
    template <>                                                                   \
    type FixedArrayDefaultValue<type>::value()                                    \
    {                                                                             \
        return defaultValue;                                                      \
    }

// The row for int, for example, makes FixedArray<int>::name() return "IntArray". The
// StringTableIndex row has to stay above the explicit instantiation below, because a member may
// not be specialized after it has been instantiated.
VEXEL_PRIMITIVE_ARRAY(bool, "BoolArray", false)
VEXEL_PRIMITIVE_ARRAY(signed char, "SignedCharArray", 0)
VEXEL_PRIMITIVE_ARRAY(unsigned char, "UnsignedCharArray", 0)
VEXEL_PRIMITIVE_ARRAY(short, "ShortArray", 0)
VEXEL_PRIMITIVE_ARRAY(unsigned short, "UnsignedShortArray", 0)
VEXEL_PRIMITIVE_ARRAY(int, "IntArray", 0)
VEXEL_PRIMITIVE_ARRAY(unsigned int, "UnsignedIntArray", 0)
VEXEL_PRIMITIVE_ARRAY(float, "FloatArray", 0.0f)
VEXEL_PRIMITIVE_ARRAY(double, "DoubleArray", 0.0)
VEXEL_PRIMITIVE_ARRAY(StringTableIndex, "StringTableArray", StringTableIndex(0))

#undef VEXEL_PRIMITIVE_ARRAY

template class FixedArray<StringTableIndex>;

} // namespace Vexel
