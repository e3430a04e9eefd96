#include "BasicTypes.h"

#include <core/FixedArrayRegister.h>

namespace Vexel {

void register_basicTypes()
{
    FixedArray<bool>::register_("Fixed length array of bool");
    FixedArray<signed char>::register_("Fixed length array of signed chars");
    FixedArray<unsigned char>::register_("Fixed length array of unsigned chars");
    FixedArray<short>::register_("Fixed length array of shorts");
    FixedArray<unsigned short>::register_("Fixed length array of unsigned shorts");
    FixedArray<int>::register_("Fixed length array of ints");
    FixedArray<unsigned int>::register_("Fixed length array of unsigned ints");
    FixedArray<float>::register_("Fixed length array of floats");
    FixedArray<double>::register_("Fixed length array of doubles");
}

} // namespace Vexel
