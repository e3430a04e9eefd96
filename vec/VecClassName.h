#ifndef VEXEL_VECCLASSNAME_H
#define VEXEL_VECCLASSNAME_H

// The Python class name of each bound vector type, pythonClassName<V>(): the
// class is registered under it, it is the class docstring, and the text
// forms print it whatever the Python type of the object. The names of the
// vector classes and of their arrays are their rows' in the vector class
// table, which declares them; a family built on the vector layer declares
// its own in its table.

#include <core/ClassTableRow.h>

#include "VectorClassTable.h"

#endif
