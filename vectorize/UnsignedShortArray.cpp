/*
 * Instantiates registration for unsigned short, with integer operators and no conversion
 * constructors.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<unsigned short>(const char*);
