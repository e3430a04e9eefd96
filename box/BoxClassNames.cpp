// Class names of the box classes and their arrays; the arrays' default
// element is the empty box.

#include "BoxClassName.h"

namespace Vexel {

// Defines a macro that writes three full specializations for one box type: its class name, the
// name of its array class and the array's default element. Both names come from the single Name
// argument, so they cannot drift apart: Box2s is turned into the literal "Box2s", and joining the
// adjacent literal gives "Box2sArray". Full specializations of functions are not implicitly
// inline, so these definitions belong in one source file, not in a header.
#define VEXEL_DEFINE_BOX_NAMES(folder, Rows, Family, BaseType, Name)     \
    template <>                                                          \
    const char* pythonClassName<Veriv::Box<Veriv::Family<BaseType>>>()   \
    {                                                                    \
        return #Name;                                                    \
    }                                                                    \
    template <>                                                          \
    const char* FixedArray<Veriv::Box<Veriv::Family<BaseType>>>::name()  \
    {                                                                    \
        return #Name "Array";                                            \
    }                                                                    \
    template <>                                                          \
    Veriv::Box<Veriv::Family<BaseType>>                                  \
    FixedArrayDefaultValue<Veriv::Box<Veriv::Family<BaseType>>>::value() \
    {                                                                    \
        return Veriv::Box<Veriv::Family<BaseType>>();                    \
    }

VEXEL_BOX_CLASSES(VEXEL_DEFINE_BOX_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

#undef VEXEL_DEFINE_BOX_NAMES

} // namespace Vexel
