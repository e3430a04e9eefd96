/*
 * Instantiates registration of the int array class, adding constructors from float and double
 * arrays.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<int, float, double>(const char*);
