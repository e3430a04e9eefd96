#ifndef VEXEL_FUNCTIONSCLASSTABLE_H
#define VEXEL_FUNCTIONSCLASSTABLE_H

// The module functions and the random number generator classes, in the row
// format of core/ClassTableRow.h.

#include <core/ClassTableRow.h>

#include "FunctionsRegister.h"
#include "RandRegister.h"

#define VEXEL_FUNCTIONS_CLASSES(VALUE, ARRAY, CALL) \
    CALL(register_functions())                      \
    CALL(register_Rand32())                         \
    CALL(register_Rand48())

#endif
