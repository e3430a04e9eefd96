#ifndef VEXEL_BASICTYPES_H
#define VEXEL_BASICTYPES_H

namespace Vexel {

// Creates the nine primitive array classes, BoolArray to DoubleArray, in the
// current Python module.
void register_basicTypes();

} // namespace Vexel

#endif
