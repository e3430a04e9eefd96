/*
 * Explicitly instantiates the array registration for bool, without further type arguments.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<bool>(const char*);
