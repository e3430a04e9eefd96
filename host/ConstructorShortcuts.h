#ifndef VEXELHOST_CONSTRUCTORSHORTCUTS_H
#define VEXELHOST_CONSTRUCTORSHORTCUTS_H

#include <Python.h>

namespace VexelHost {

// Makes a call of cls try the constructor shortcut the class set
// (core/ConstructorShortcut.h) first, for positional arguments only. Does
// nothing for a class without one, and for one whose __new__ is not the
// binding library's plain one. Runs after guardInit(cls): the shortcut is
// taken only while cls's own `__init__` is still that guard and its
// `__new__` unchanged, so a shortcut answers what the guarded `__init__`
// of a new instance would answer; every other call is the ordinary call
// of the class (its __new__, then its __init__).
void takeConstructorShortcut(PyTypeObject* cls);

} // namespace VexelHost

#endif
