#ifndef VEXELHOST_INSTANCESLOTS_H
#define VEXELHOST_INSTANCESLOTS_H

#include <Python.h>

namespace VexelHost {

// Gives instances of cls the `__dict__` and `__weakref__` attributes of
// ordinary Python objects:
// - `__dict__` reads the attribute dict (made on first use), accepts only a
//   dict and refuses deletion, both with TypeError; the binding library's
//   own accessor takes a reference to the null it receives on deletion and
//   accepts any object as the attribute dict;
// - `__weakref__` is read-only; the binding library exposes the head of the
//   weak reference list as a writable member, so any object could be written
//   over it.
void guardInstanceSlots(PyTypeObject* cls);

// The same for the binding library's common instance base, whose bare
// instances Python code can make too.
void guardBaseInstanceSlots();

} // namespace VexelHost

#endif
