#ifndef VEXEL_FUNCTIONSCLASSTABLE_H
#define VEXEL_FUNCTIONSCLASSTABLE_H

// The module functions and the random number generator classes, in the row
// format of core/ClassTableRow.h: the functions (register_functions) come
// before the generators, which register_Rand makes (RandRegisterRows.h).

#include <core/ClassTableRow.h>

#include "FunctionsRegister.h"
#include "RandRegister.h"

#define VEXEL_FUNCTIONS_CLASSES(CLASS, FUNCTIONS)          \
    FUNCTIONS(register_functions)                          \
    CLASS(value, "Rand32", Veriv::Rand32, functions, Rand) \
    CLASS(value, "Rand48", Veriv::Rand48, functions, Rand)

namespace Vexel {

VEXEL_FUNCTIONS_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
