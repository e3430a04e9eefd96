#ifndef VEXEL_STRINGARRAYS_H
#define VEXEL_STRINGARRAYS_H

namespace Vexel {

// Creates the two string array classes, StringArray and WstringArray, in the
// current Python module: the rows of StringArrayClassTable.h in their order,
// for a module that makes them without the class tables.
void register_StringArrays();

} // namespace Vexel

#endif
