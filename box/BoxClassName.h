#ifndef VEXEL_BOXCLASSNAME_H
#define VEXEL_BOXCLASSNAME_H

// The Python class names of the box types (the constant the class is
// registered under and its text form prints) and of their arrays: their
// rows' in the box class table, which declares them.

#include "BoxClassTable.h"

#endif
