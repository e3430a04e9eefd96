#ifndef VEXEL_VECCLASSNAME_H
#define VEXEL_VECCLASSNAME_H

// The Python class name of each bound vector type: the class is registered
// under it, it is the class docstring, and the text forms print it whatever
// the Python type of the object. The names, and those of the vector arrays,
// come from the vector class table (VectorClassNames.cpp).

#include "VectorClassTable.h"

namespace Vexel {

template <class V>
const char* pythonClassName();

VEXEL_VECTOR_CLASSES(VEXEL_DECLARE_VECTOR_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

} // namespace Vexel

#endif
