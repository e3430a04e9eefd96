#include "ExceptionClasses.h"

namespace VexelHost {

void registerExceptionClasses() {}

} // namespace VexelHost
