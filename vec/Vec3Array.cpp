// Class names and default elements of the arrays of Vec3 elements.

#include "Vec3Array.h"

namespace Vexel {

// Each use defines two full specializations. They are ordinary non-inline functions, so they
// belong in one source file: defined in a header, they would be repeated by every includer and
// break the link.
#define VEXEL_VEC3_ARRAY(base, className)                                         \
    template <>                                                                   \
    const char* FixedArray<Veriv::Vec3<base>>::name()                             \
    {                                                                             \
        return className;                                                         \
    }                                                                             \
    template <>                                                                   \
    Veriv::Vec3<base> FixedArrayDefaultValue<Veriv::Vec3<base>>::value()          \
    {                                                                             \
        return Veriv::Vec3<base>(static_cast<base>(0));                           \
    }

// These base types must match the declarations in Vec3Array.h one for one; a type declared there
// but left out here fails at link time.
VEXEL_VEC3_ARRAY(unsigned char, "V3cArray")
VEXEL_VEC3_ARRAY(short, "V3sArray")
VEXEL_VEC3_ARRAY(int, "V3iArray")
VEXEL_VEC3_ARRAY(float, "V3fArray")
VEXEL_VEC3_ARRAY(double, "V3dArray")

#undef VEXEL_VEC3_ARRAY

} // namespace Vexel
