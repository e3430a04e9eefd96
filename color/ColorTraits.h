#ifndef VEXEL_COLORTRAITS_H
#define VEXEL_COLORTRAITS_H

// The color classes' texts for the shared vector wrappers (see
// vec/VecTraits.h), with the class names of the color table. Every tuple
// form of a color reads its tuple by one rule and reports one text.

#include <Python.h>

#include <vec/VecTraits.h>
#include <veriv/Color3.h>
#include <veriv/Color4.h>

#include "ColorClassTable.h"

namespace Vexel {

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

} // namespace Vexel

#endif
