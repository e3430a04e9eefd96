#ifndef VEXELHOST_INITGUARD_H
#define VEXELHOST_INITGUARD_H

#include <Python.h>

namespace VexelHost {

// Replaces the `__init__` of cls by a guard that calls it only for a
// receiver that is an instance of cls and holds no value yet. Any other call
// raises TypeError before anything is written:
// - a foreign receiver (`V3f.__init__((1, 2, 3))`) would get the C++ value
//   written into memory that is not an instance;
// - a live instance keeps its value: replacing it would free memory that
//   element references, views, or a call in progress on another thread may
//   still use, and keeping the old value beside the new one grows without
//   bound.
// The guard binds like a function and shows the docstring and name of the
// `__init__` it guards; nothing else of that `__init__` is reachable
// through it.
void guardInit(PyTypeObject* cls);

// True when init is the guard guardInit put on cls.
bool isInitGuardOf(PyObject* init, PyTypeObject* cls);

} // namespace VexelHost

#endif
