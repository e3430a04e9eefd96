#include "Registration.h"

#include <core/StringArray.h>
#include <vectorize/BasicTypes.h>

namespace VexelHost {

void registerClassFamilies()
{
    Vexel::register_basicTypes();
    Vexel::register_StringArrays();
}

} // namespace VexelHost
