/*
 * Instantiates registration for unsigned int; the trailing types add constructors from float, then
 * double arrays.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<unsigned int, float, double>(const char*);
