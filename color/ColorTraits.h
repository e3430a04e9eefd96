#ifndef VEXEL_COLORTRAITS_H
#define VEXEL_COLORTRAITS_H

// The color classes' texts for the shared vector wrappers (see
// vec/VecTraits.h), and the declarations of their class names, array names
// and default elements (ColorNames.cpp). Every tuple form of a color reads
// its tuple by one rule and reports one text.

#include <Python.h>

#include <core/FixedArray.h>
#include <vec/VecTraits.h>
#include <veriv/Color3.h>
#include <veriv/Color4.h>

namespace Vexel {

template <class V>
const char* pythonClassName();

template <class T>
struct VecTraits<Veriv::Color3<T>>
{
    template <class S>
    using Of = Veriv::Color3<S>;

    static constexpr const char* tupleLengthMessage = "Color3 expects tuple of length 3";
    static constexpr const char* listLengthMessage = "Color3 expects list of length 3";
    static constexpr const char* divisorLengthMessage = "Color3 expects tuple of length 3";
    static constexpr const char* arrayDoc = "Fixed length array of Veriv::Color3";
};

template <class T>
struct VecTraits<Veriv::Color4<T>>
{
    template <class S>
    using Of = Veriv::Color4<S>;

    static constexpr const char* tupleLengthMessage = "Color4 expects tuple of length 4";
    static constexpr const char* listLengthMessage = "Color4 expects list of length 4";
    static constexpr const char* divisorLengthMessage = "Color4 expects tuple of length 4";
    static constexpr const char* arrayDoc = "Fixed length array of VERIV_NAMESPACE::Color4";
};

#define VEXEL_DECLARE_COLOR_NAMES(Color)                                  \
    template <>                                                           \
    const char* pythonClassName<Color>();                                 \
    VEXEL_DECLARE_ARRAY_NAME(Color)

VEXEL_DECLARE_COLOR_NAMES(Veriv::Color3<unsigned char>)
VEXEL_DECLARE_COLOR_NAMES(Veriv::Color3<float>)
VEXEL_DECLARE_COLOR_NAMES(Veriv::Color4<unsigned char>)
VEXEL_DECLARE_COLOR_NAMES(Veriv::Color4<float>)

#undef VEXEL_DECLARE_COLOR_NAMES

} // namespace Vexel

#endif
