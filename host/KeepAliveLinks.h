#ifndef VEXELHOST_KEEPALIVELINKS_H
#define VEXELHOST_KEEPALIVELINKS_H

#include <Python.h>

namespace VexelHost {

// The binding library's keep-alive links (how an element reference returned
// by `__getitem__` keeps its array alive): the callback of a weak reference
// to the instance that keeps, holding one reference to the kept object and
// releasing it, with the weak reference itself, when the instance dies.

// Checks, once, that links have the layout this file reads, by making one
// between two throwaway objects. If they have, calls of a link from Python
// code are refused with TypeError, or, given a dead weak reference, do
// nothing: reached through the weak reference's `__callback__`, a link would
// release references it does not own. If they haven't, links are left alone
// and keptBy finds nothing.
void prepareKeepAliveLinks();

// The object callback keeps alive, if callback is a link that has not yet
// released it; else null.
PyObject* keptBy(PyObject* callback);

} // namespace VexelHost

#endif
