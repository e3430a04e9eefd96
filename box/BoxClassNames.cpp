// Class names of the box classes and their arrays; the arrays' default
// element is the empty box.

#include "BoxClassName.h"

namespace Vexel {

#define VEXEL_DEFINE_BOX_NAMES(Dimension, BaseType, Name)                               \
    template <>                                                                         \
    const char* pythonClassName<Veriv::Box<Veriv::Vec##Dimension<BaseType>>>()          \
    {                                                                                   \
        return #Name;                                                                   \
    }                                                                                   \
    template <>                                                                         \
    const char* FixedArray<Veriv::Box<Veriv::Vec##Dimension<BaseType>>>::name()         \
    {                                                                                   \
        return #Name "Array";                                                           \
    }                                                                                   \
    template <>                                                                         \
    Veriv::Box<Veriv::Vec##Dimension<BaseType>>                                         \
    FixedArrayDefaultValue<Veriv::Box<Veriv::Vec##Dimension<BaseType>>>::value()        \
    {                                                                                   \
        return Veriv::Box<Veriv::Vec##Dimension<BaseType>>();                           \
    }

VEXEL_BOX_CLASSES(VEXEL_DEFINE_BOX_NAMES)

#undef VEXEL_DEFINE_BOX_NAMES

} // namespace Vexel
