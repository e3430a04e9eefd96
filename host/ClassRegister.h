#ifndef VEXELHOST_CLASSREGISTER_H
#define VEXELHOST_CLASSREGISTER_H

namespace VexelHost {

// Registers every class of the module, and the module functions at their
// place among them: the rows of every family's class table, the tables in
// the order CMakeLists.txt lists them (VEXEL_CLASS_TABLES; the build writes
// host/ClassTables.h from it).
void registerClasses();

} // namespace VexelHost

#endif
