// Class names of the color classes, of their arrays and grids, and the
// arrays' default element: every channel 0, alpha too.

#include "ColorTraits.h"
#include "FixedArray2D.h"

namespace Vexel {

// Defines the per-type texts and default element of one color type as three explicit
// specializations. These are ordinary definitions, so each type is expanded once in the program.
// Color passes through as a single macro argument because its template list has no comma.
#define VEXEL_DEFINE_COLOR_NAMES(Color, className, arrayName)                      \
    template <>                                                                   \
    const char* pythonClassName<Color>()                                          \
    {                                                                             \
        return className;                                                         \
    }                                                                             \
    template <>                                                                   \
    const char* FixedArray<Color>::name()                                         \
    {                                                                             \
        return arrayName;                                                         \
    }                                                                             \
    template <>                                                                   \
    Color FixedArrayDefaultValue<Color>::value()                                  \
    {                                                                             \
        return Color();                                                           \
    }

// The default element built here is also what a Color4 grid receives when it is constructed from
// lengths alone, and what its getslice_mask puts where the mask is zero.
VEXEL_DEFINE_COLOR_NAMES(Veriv::Color3<unsigned char>, "Color3c", "C3cArray")
VEXEL_DEFINE_COLOR_NAMES(Veriv::Color3<float>, "Color3f", "C3fArray")
VEXEL_DEFINE_COLOR_NAMES(Veriv::Color4<unsigned char>, "Color4c", "C4cArray")
VEXEL_DEFINE_COLOR_NAMES(Veriv::Color4<float>, "Color4f", "C4fArray")

#undef VEXEL_DEFINE_COLOR_NAMES

template <>
const char* FixedArray2D<Veriv::Color4<unsigned char>>::name()
{
    return "Color4cArray2D";
}

// Grid names are written out by hand for the two Color4 types, since the macro covers only classes
// and one-dimensional arrays; Color3 gets no grid name here. The returned literals have static
// storage, so callers never free them.
template <>
const char* FixedArray2D<Veriv::Color4<float>>::name()
{
    return "Color4fArray2D";
}

} // namespace Vexel
