/*
 * Instantiates registration for unsigned char, with integer operators and no conversion
 * constructors.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<unsigned char>(const char*);
