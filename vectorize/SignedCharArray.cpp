/*
 * Instantiates registration for signed char, an integral type, so remainder operators are bound
 * instead of power.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<signed char>(const char*);
