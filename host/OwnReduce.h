#ifndef VEXELHOST_OWNREDUCE_H
#define VEXELHOST_OWNREDUCE_H

#include <Python.h>

namespace VexelHost {

// The binding library puts one function object, its `__reduce__`, in the
// dict of every class it makes, for every module built with it. Each class
// of the module whose `__reduce__` is that object gets the module's own in
// its place: one function object whose one overload calls the library's,
// with its arity and signature, so calls, texts and errors stay as they
// were. The module's thread-end guard then goes on its own object and never
// on the one other modules' classes share. Called before the guards.
void giveClassesOwnReduce(PyObject* moduleDict);

} // namespace VexelHost

#endif
