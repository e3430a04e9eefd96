/*
 * Expands the class table into one registration per row, in table order.
 */
#include "BasicTypes.h"

#include <boost/python/class.hpp>

#include "BasicTypesClassTable.h"

namespace Vexel {

void register_basicTypes() { VEXEL_BASICTYPES_CLASSES(VEXEL_REGISTER_ROW, VEXEL_NO_ROW) }

} // namespace Vexel
