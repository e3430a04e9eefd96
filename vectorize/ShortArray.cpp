/*
 * Instantiates registration of the short array class; with no Sources listed, it gets no
 * conversion constructor.
 */
#include "PrimitiveArrayClass.h"

template void Vexel::registerPrimitiveArray<short>(const char*);
