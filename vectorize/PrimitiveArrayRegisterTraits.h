#ifndef VEXEL_PRIMITIVEARRAYREGISTERTRAITS_H
#define VEXEL_PRIMITIVEARRAYREGISTERTRAITS_H

// What differs between the primitive array classes: the class docstring
// ("bool" is singular, every other element name plural) and the element
// types of the arrays that a constructor converts from, in definition order.

namespace Vexel {

template <class... Sources>
struct ConversionSources
{
};

template <class T>
struct PrimitiveArrayRegisterTraits;

#define VEXEL_PRIMITIVE_ARRAY_TRAITS(T, docstring, ...) \
    template <>                                         \
    struct PrimitiveArrayRegisterTraits<T>              \
    {                                                   \
        static constexpr const char* doc = docstring;   \
        using Sources = ConversionSources<__VA_ARGS__>; \
    };

VEXEL_PRIMITIVE_ARRAY_TRAITS(bool, "Fixed length array of bool")
VEXEL_PRIMITIVE_ARRAY_TRAITS(signed char, "Fixed length array of signed chars")
VEXEL_PRIMITIVE_ARRAY_TRAITS(unsigned char, "Fixed length array of unsigned chars")
VEXEL_PRIMITIVE_ARRAY_TRAITS(short, "Fixed length array of shorts")
VEXEL_PRIMITIVE_ARRAY_TRAITS(unsigned short, "Fixed length array of unsigned shorts")
VEXEL_PRIMITIVE_ARRAY_TRAITS(int, "Fixed length array of ints", float, double)
VEXEL_PRIMITIVE_ARRAY_TRAITS(unsigned int, "Fixed length array of unsigned ints", float, double)
VEXEL_PRIMITIVE_ARRAY_TRAITS(float, "Fixed length array of floats", int, double)
VEXEL_PRIMITIVE_ARRAY_TRAITS(double, "Fixed length array of doubles", int, float)

#undef VEXEL_PRIMITIVE_ARRAY_TRAITS

} // namespace Vexel

#endif
