#ifndef VEXEL_BASICTYPESCLASSTABLE_H
#define VEXEL_BASICTYPESCLASSTABLE_H

// The primitive array classes, in the row format of core/ClassTableRow.h.

#include <core/ClassTableRow.h>

#include "BasicTypes.h"

#define VEXEL_BASICTYPES_CLASSES(VALUE, ARRAY, CALL) \
    CALL(register_basicTypes())

#endif
