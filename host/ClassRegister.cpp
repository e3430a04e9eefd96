#include "ClassRegister.h"

#include <boost/python/class.hpp>

#include <host/ClassTables.h>

namespace VexelHost {

#define VEXEL_REGISTER_CLASS(kind, Name, Element, folder, Rows) Vexel::register_##Rows<Element>();
#define VEXEL_REGISTER_FUNCTIONS(call) Vexel::call();

void registerClasses()
{
    VEXEL_CLASS_TABLES(VEXEL_REGISTER_CLASS, VEXEL_REGISTER_FUNCTIONS)
}

} // namespace VexelHost
