/*
 * Explicitly instantiates the registration for float, with int and double as further arguments.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<float, int, double>(const char*);
