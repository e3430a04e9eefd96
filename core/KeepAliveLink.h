#ifndef VEXEL_KEEPALIVELINK_H
#define VEXEL_KEEPALIVELINK_H

// How an object returned by a bound function keeps another alive (an element
// reference its array, a matrix row its matrix): a keep-alive link, the
// callback of a weak reference to the object that keeps, holds one reference
// to the kept object and releases it, with the weak reference, when the
// interpreter calls it as that object dies. The links are vexel's own, not
// the binding library's, whose type every module built with the library
// shares.
//
// Python code can reach a link as the weak reference's `__callback__`. Its
// calls are refused with TypeError, or, given a dead weak reference, answer
// None and release nothing; a link reached that way releases what it keeps
// only when it dies. A link is no collector object: the instance it serves
// reports what it keeps (keptBy).

#include <Python.h>

namespace Vexel {

// Links nurse to patient, as the binding library's make_nurse_and_patient
// does: patient lives at least as long as nurse. Returns nurse itself when
// there is nothing to do (nurse is None or patient), else the weak reference
// to nurse, whose one reference the link owns; null with a Python error set
// when nurse has no weak references or memory runs out.
PyObject* makeKeepAliveLink(PyObject* nurse, PyObject* patient);

// The object callback keeps alive, if callback is a link that has not yet
// released it; else null.
PyObject* keptBy(PyObject* callback);

} // namespace Vexel

#endif
