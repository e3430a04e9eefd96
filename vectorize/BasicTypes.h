#ifndef VEXEL_BASICTYPES_H
#define VEXEL_BASICTYPES_H

namespace Vexel {

// Creates the nine primitive array classes, BoolArray to DoubleArray, in the
// current Python module: the rows of BasicTypesClassTable.h in their order,
// for a module that makes them without the class tables.
void register_basicTypes();

} // namespace Vexel

#endif
