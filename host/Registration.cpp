#include "Registration.h"

#include <boost/python/class.hpp>

#include <core/StringArray.h>
#include <vec/VectorClassTable.h>
#include <vectorize/BasicTypes.h>

namespace VexelHost {

#define VEXEL_REGISTER_VALUE(folder, Family, BaseType, Name) Vexel::register_##Family<BaseType>();
#define VEXEL_REGISTER_ARRAY(folder, Family, BaseType) Vexel::register_##Family##Array<BaseType>();

void registerClassFamilies()
{
    Vexel::register_basicTypes();
    Vexel::register_StringArrays();
    VEXEL_VECTOR_CLASSES(VEXEL_REGISTER_VALUE, VEXEL_REGISTER_ARRAY)
}

} // namespace VexelHost
