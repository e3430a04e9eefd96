#ifndef VEXELHOST_EXCEPTIONCLASSES_H
#define VEXELHOST_EXCEPTIONCLASSES_H

namespace VexelHost {

// Creates the Python exception classes in the current module and installs
// the translation of Zid and Veriv exceptions into them.
void registerExceptionClasses();

} // namespace VexelHost

#endif
