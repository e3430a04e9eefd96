#ifndef VEXELHOST_CLASSHARDENING_H
#define VEXELHOST_CLASSHARDENING_H

#include <boost/python/object_fwd.hpp>

namespace VexelHost {

// Closes, for every class the module holds (nested classes included), the
// ways plain Python code could break an instance through the binding layer,
// once the instance base's accessors are in place (InstanceSlots.h), and
// sets each Vec3/Vec4 class's constructor shortcut (ConstructorShortcuts.h):
// - `__init__` refuses a receiver that is not an instance of the class, and
//   an instance that already holds its value (see InitGuard.h);
// - `__dict__` refuses deletion and anything but a dict, `__weakref__` is
//   read-only (InstanceSlots.h);
// - the cycle collector sees an instance's attribute dict and the objects
//   its keep-alive links hold (InstanceCollection.h; the links themselves,
//   which Python code cannot make release anything, are core/KeepAliveLink.h).
// Called once, after every class family is registered, so a family added
// later is covered without work of its own.
void hardenClasses(const boost::python::object& module);

} // namespace VexelHost

#endif
