#ifndef VEXELHOST_INSTANCEDICT_H
#define VEXELHOST_INSTANCEDICT_H

#include <Python.h>

namespace VexelHost {

// Gives instances of cls the `__dict__` attribute of ordinary Python objects:
// it reads the attribute dict (made on first use), accepts only a dict, and
// refuses deletion, both with TypeError. The binding library's own accessor
// takes a reference to the null it receives on deletion and accepts any
// object as the attribute dict.
void guardInstanceDict(PyTypeObject* cls);

// The same for the binding library's common instance base, whose bare
// instances Python code can make too.
void guardBaseInstanceDict();

} // namespace VexelHost

#endif
