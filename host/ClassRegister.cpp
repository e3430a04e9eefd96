/*
 * Expands the class tables into registration calls, one a row, in table order.
 */
#include "ClassRegister.h"

#include <boost/python/class.hpp>

#include <host/ClassTables.h>

namespace VexelHost {

#define VEXEL_REGISTER_FUNCTIONS(call) Vexel::call();

void registerClasses()
{
    VEXEL_CLASS_TABLES(VEXEL_REGISTER_ROW, VEXEL_REGISTER_FUNCTIONS)
}

} // namespace VexelHost
