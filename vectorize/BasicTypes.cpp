#include "BasicTypes.h"

#include <core/FixedArrayRegister.h>

#include "ArithmeticOperators.h"
#include "ConversionConstructor.h"
#include "EqualityOperators.h"
#include "ModOperators.h"
#include "OrderingOperators.h"
#include "PowOperators.h"

namespace Vexel {

namespace {

template <class T, class Cls>
void bindIntegerOperators(Cls& cls)
{
    bindArithmeticOperators<T>(cls);
    bindModOperators<T>(cls);
    bindEqualityOperators<T>(cls);
    bindOrderingOperators<T>(cls);
}

template <class T, class Cls>
void bindFloatingOperators(Cls& cls)
{
    bindArithmeticOperators<T>(cls);
    bindPowOperators<T>(cls);
    bindEqualityOperators<T>(cls);
    bindOrderingOperators<T>(cls);
}

} // namespace

void register_basicTypes()
{
    auto boolArray = FixedArray<bool>::register_("Fixed length array of bool");
    bindEqualityOperators<bool>(boolArray);

    auto signedCharArray = FixedArray<signed char>::register_("Fixed length array of signed chars");
    bindIntegerOperators<signed char>(signedCharArray);

    auto unsignedCharArray = FixedArray<unsigned char>::register_("Fixed length array of unsigned chars");
    bindIntegerOperators<unsigned char>(unsignedCharArray);

    auto shortArray = FixedArray<short>::register_("Fixed length array of shorts");
    bindIntegerOperators<short>(shortArray);

    auto unsignedShortArray = FixedArray<unsigned short>::register_("Fixed length array of unsigned shorts");
    bindIntegerOperators<unsigned short>(unsignedShortArray);

    auto intArray = FixedArray<int>::register_("Fixed length array of ints");
    bindIntegerOperators<int>(intArray);
    bindConversionConstructor<int, float>(intArray);
    bindConversionConstructor<int, double>(intArray);

    auto unsignedIntArray = FixedArray<unsigned int>::register_("Fixed length array of unsigned ints");
    bindIntegerOperators<unsigned int>(unsignedIntArray);
    bindConversionConstructor<unsigned int, float>(unsignedIntArray);
    bindConversionConstructor<unsigned int, double>(unsignedIntArray);

    auto floatArray = FixedArray<float>::register_("Fixed length array of floats");
    bindFloatingOperators<float>(floatArray);
    bindConversionConstructor<float, int>(floatArray);
    bindConversionConstructor<float, double>(floatArray);

    auto doubleArray = FixedArray<double>::register_("Fixed length array of doubles");
    bindFloatingOperators<double>(doubleArray);
    bindConversionConstructor<double, int>(doubleArray);
    bindConversionConstructor<double, float>(doubleArray);
}

} // namespace Vexel
