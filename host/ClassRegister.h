#ifndef VEXELHOST_CLASSREGISTER_H
#define VEXELHOST_CLASSREGISTER_H

namespace VexelHost {

// Registers every class of the module, in the order of the host's class
// table (ClassTable.h).
void registerClasses();

} // namespace VexelHost

#endif
