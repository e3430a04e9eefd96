// Class names of the Euler angle classes and of their arrays, and the
// arrays' default element.

#include <vec/VectorNameDefinitions.h>

#include "EulerClassTable.h"

namespace Vexel {

VEXEL_EULER_CLASSES(VEXEL_DEFINE_VECTOR_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

} // namespace Vexel
