#include "BasicTypes.h"

#include "PrimitiveArray.h"

namespace Vexel {

void register_basicTypes()
{
    registerPrimitiveArray<bool>("Fixed length array of bool");
    registerPrimitiveArray<signed char>("Fixed length array of signed chars");
    registerPrimitiveArray<unsigned char>("Fixed length array of unsigned chars");
    registerPrimitiveArray<short>("Fixed length array of shorts");
    registerPrimitiveArray<unsigned short>("Fixed length array of unsigned shorts");
    registerPrimitiveArray<int, float, double>("Fixed length array of ints");
    registerPrimitiveArray<unsigned int, float, double>("Fixed length array of unsigned ints");
    registerPrimitiveArray<float, int, double>("Fixed length array of floats");
    registerPrimitiveArray<double, int, float>("Fixed length array of doubles");
}

} // namespace Vexel
