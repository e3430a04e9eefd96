#include "KeepAliveLink.h"

namespace Vexel {

namespace {

struct KeepAliveLink
{
    PyObject_HEAD
    PyObject* kept;
    // Set once the link has answered a call while Python code held it.
    bool reached;
};

PyTypeObject s_linkType{};

KeepAliveLink* asLink(PyObject* object) { return reinterpret_cast<KeepAliveLink*>(object); }

// Whether object is a weak reference (not a proxy) whose referent is gone.
bool isDeadWeakReference(PyObject* object)
{
    if (object == nullptr || !PyWeakref_CheckRef(object))
        return false;
#if PY_VERSION_HEX >= 0x030D0000
    PyObject* referent = nullptr;
    if (PyWeakref_GetRef(object, &referent) != 0)
    {
        Py_XDECREF(referent);
        return false;
    }
    return true;
#else
    return PyWeakref_GET_OBJECT(object) == Py_None;
#endif
}

// The interpreter calls a link once, with the cleared weak reference, and
// holds the only reference to the link then (the weak reference gave its
// own up, or the collector calls through it). Python code reaching a link
// holds one more: then a call of that form may be the interpreter's, as the
// object dies, or Python code's, with any dead weak reference. Either way
// the link keeps what it holds (it lets go when it dies) and the call
// answers None: the interpreter would print an exception it cannot pass on.
// From then on the link is reached: the interpreter's one call may have been
// made, so a later call, even through the last reference, is Python code's
// and does the same.
PyObject* releaseKept(PyObject* self, PyObject* args, PyObject* keywords)
{
    KeepAliveLink* link = asLink(self);
    PyObject* ref = PyTuple_Check(args) && PyTuple_GET_SIZE(args) == 1 ? PyTuple_GET_ITEM(args, 0) : nullptr;
    const bool asInterpreter = keywords == nullptr && isDeadWeakReference(ref) && link->kept != nullptr;
    if (!asInterpreter)
    {
        PyErr_SetString(PyExc_TypeError, "a keep-alive link is called only when the object it serves dies");
        return nullptr;
    }
    if (Py_REFCNT(self) > 1 || link->reached)
    {
        link->reached = true;
        Py_RETURN_NONE;
    }
    Py_CLEAR(link->kept);
    // The weak reference's one reference, which the link owns: this may
    // end the link too, so it goes last.
    Py_DECREF(ref);
    Py_RETURN_NONE;
}

void deallocLink(PyObject* self)
{
    Py_CLEAR(asLink(self)->kept);
    PyObject_Free(self);
}

// The link type, readied by the first link made.
PyTypeObject* readyLinkType()
{
    PyTypeObject& type = s_linkType;
    if (type.tp_flags & Py_TPFLAGS_READY)
        return &type;
    Py_SET_REFCNT(reinterpret_cast<PyObject*>(&type), 1);
    type.tp_name = "vexel.keep_alive_link";
    type.tp_basicsize = sizeof(KeepAliveLink);
    type.tp_dealloc = deallocLink;
    type.tp_call = releaseKept;
    type.tp_flags = Py_TPFLAGS_DEFAULT;
    return PyType_Ready(&type) == 0 ? &type : nullptr;
}

} // namespace

PyObject* makeKeepAliveLink(PyObject* nurse, PyObject* patient)
{
    if (nurse == Py_None || nurse == patient)
        return nurse;
    PyTypeObject* type = readyLinkType();
    KeepAliveLink* link = type != nullptr ? PyObject_New(KeepAliveLink, type) : nullptr;
    if (link == nullptr)
        return nullptr;
    link->kept = nullptr;
    link->reached = false;
    PyObject* ref = PyWeakref_NewRef(nurse, reinterpret_cast<PyObject*>(link));
    // The weak reference holds the link now, or the link dies here.
    Py_DECREF(link);
    if (ref == nullptr)
        return nullptr;
    link->kept = Py_XNewRef(patient);
    return ref;
}

PyObject* keptBy(PyObject* callback)
{
    return callback != nullptr && Py_TYPE(callback) == &s_linkType ? asLink(callback)->kept : nullptr;
}

} // namespace Vexel
