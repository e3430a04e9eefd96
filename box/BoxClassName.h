#ifndef VEXEL_BOXCLASSNAME_H
#define VEXEL_BOXCLASSNAME_H

// The Python class names of the box types (the constant the class is
// registered under and its text form prints), and the names and default
// element (the empty box) of their arrays: BoxClassNames.cpp.

#include <vec/VecClassName.h>

#include "BoxClassTable.h"

namespace Vexel {

#define VEXEL_DECLARE_BOX_NAMES(Dimension, BaseType, Name)                 \
    template <>                                                            \
    const char* pythonClassName<Veriv::Box<Veriv::Vec##Dimension<BaseType>>>(); \
    VEXEL_DECLARE_ARRAY_NAME(Veriv::Box<Veriv::Vec##Dimension<BaseType>>)

VEXEL_BOX_CLASSES(VEXEL_DECLARE_BOX_NAMES)

#undef VEXEL_DECLARE_BOX_NAMES

} // namespace Vexel

#endif
