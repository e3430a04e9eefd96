// Class names of the vector classes and of their arrays, and the arrays'
// default element: one set for every value row of the vector class table.

#include "VectorNameDefinitions.h"

namespace Vexel {

VEXEL_VECTOR_CLASSES(VEXEL_DEFINE_VECTOR_NAMES, VEXEL_NO_ROW, VEXEL_NO_ROW)

} // namespace Vexel
