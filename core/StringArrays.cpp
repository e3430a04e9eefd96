/*
 * Expands the string array class table into one registration per row, in order.
 */
#include "StringArrays.h"

#include <boost/python/class.hpp>

#include "StringArrayClassTable.h"

namespace Vexel {

void register_StringArrays() { VEXEL_STRINGARRAY_CLASSES(VEXEL_REGISTER_ROW, VEXEL_NO_ROW) }

} // namespace Vexel
