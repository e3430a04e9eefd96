#ifndef VEXEL_BOXCLASSNAME_H
#define VEXEL_BOXCLASSNAME_H

// The Python class names of the box types (the constant the class is
// registered under and its text form prints), and the names and default
// element (the empty box) of their arrays: BoxClassNames.cpp.

#include <vec/VecClassName.h>

#include "BoxClassTable.h"

namespace Vexel {

#define VEXEL_DECLARE_BOX_NAMES(folder, Rows, Family, BaseType, Name)   \
    template <>                                                         \
    const char* pythonClassName<Veriv::Box<Veriv::Family<BaseType>>>(); \
    VEXEL_DECLARE_ARRAY_NAME(Veriv::Box<Veriv::Family<BaseType>>)

VEXEL_BOX_CLASSES(VEXEL_DECLARE_BOX_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

#undef VEXEL_DECLARE_BOX_NAMES

} // namespace Vexel

#endif
