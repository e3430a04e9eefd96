/*
 * Explicitly instantiates the registration for double, with int and float as further arguments.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<double, int, float>(const char*);
