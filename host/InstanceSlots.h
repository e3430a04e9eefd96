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

// The binding library's instance base, which every module's classes share,
// holds the library's own accessors, which Python code can apply to any
// instance (`base.__dict__["__dict__"].__delete__(o)`). They are replaced by
// accessors that act as the checked ones above for an instance of a class
// guardInstanceSlots was given (or of a class derived from one) and for a
// bare instance of the base, and call the library's for every other
// instance: another module's instances keep the library's behaviour, holes
// included.
void guardBaseInstanceSlots();

} // namespace VexelHost

#endif
