#ifndef VEXELHOST_INSTANCECOLLECTION_H
#define VEXELHOST_INSTANCECOLLECTION_H

#include <Python.h>

namespace VexelHost {

// Lets the cycle collector find cycles through instances of cls. The
// instances are collector objects already, but the collector is told of no
// reference they hold: the attribute dict belongs to the binding library's
// base, which reports nothing. Now an instance reports
// - its class, its attribute dict (cleared to break a cycle);
// - each object kept alive on its behalf by a keep-alive link
//   (core/KeepAliveLink.h); a link lets the object go as soon as the
//   instance dies, so the collector may count that reference as the
//   instance's.
// References a C++ value holds itself stay unreported: the collector then
// counts them as coming from outside and never frees what they reach.
void collectInstances(PyTypeObject* cls);

} // namespace VexelHost

#endif
