#ifndef VEXEL_STRINGARRAYCLASSTABLE_H
#define VEXEL_STRINGARRAYCLASSTABLE_H

// The string array classes, in the row format of core/ClassTableRow.h.

#include "ClassTableRow.h"
#include "StringArray.h"

#define VEXEL_STRINGARRAY_CLASSES(VALUE, ARRAY, CALL) \
    CALL(register_StringArrays())

#endif
