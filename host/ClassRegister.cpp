#include "ClassRegister.h"

#include <boost/python/class.hpp>

#include <host/ClassTables.h>

namespace VexelHost {

#define VEXEL_REGISTER_VALUE(folder, Rows, Family, BaseType, Name) \
    Vexel::register_##Rows<VEXEL_ROW_TYPE(Family, BaseType)>();
#define VEXEL_REGISTER_ARRAY(folder, Rows, Family, BaseType) \
    Vexel::register_##Rows##Array<VEXEL_ROW_TYPE(Family, BaseType)>();
#define VEXEL_REGISTER_CALL(call) Vexel::call;

void registerClasses()
{
    VEXEL_CLASS_TABLES(VEXEL_REGISTER_VALUE, VEXEL_REGISTER_ARRAY, VEXEL_REGISTER_CALL)
}

} // namespace VexelHost
