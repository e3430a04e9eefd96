#include "ClassRegister.h"

#include <boost/python/class.hpp>

#include "ClassTable.h"

namespace VexelHost {

#define VEXEL_REGISTER(call) Vexel::call;
#define VEXEL_REGISTER_VECTOR_VALUE(folder, Rows, Family, BaseType, Name) \
    Vexel::register_##Rows<Veriv::Family<BaseType>>();
#define VEXEL_REGISTER_VECTOR_ARRAY(folder, Rows, Family, BaseType) \
    Vexel::register_##Rows##Array<Veriv::Family<BaseType>>();

void registerClasses()
{
    VEXEL_HOST_CLASSES(VEXEL_REGISTER, VEXEL_REGISTER_VECTOR_VALUE, VEXEL_REGISTER_VECTOR_ARRAY,
                       VEXEL_REGISTER_BOX_VALUE, VEXEL_REGISTER_BOX_ARRAY)
}

} // namespace VexelHost
