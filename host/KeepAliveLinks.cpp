#include "KeepAliveLinks.h"

#include <boost/python.hpp>
#include <boost/python/object/life_support.hpp>

#include <unordered_set>

namespace bp = boost::python;

namespace VexelHost {

namespace {

struct KeepAliveLink
{
    PyObject_HEAD
    PyObject* kept;
};

PyTypeObject* s_linkType = nullptr;
ternaryfunc s_releaseKept = nullptr;
destructor s_deallocLink = nullptr;
// The live links that have answered a call while Python code held them
// (under the interpreter lock).
std::unordered_set<PyObject*> s_reachedLinks;

KeepAliveLink* asLink(PyObject* object) { return reinterpret_cast<KeepAliveLink*>(object); }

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
    PyObject* ref = PyTuple_Check(args) && PyTuple_GET_SIZE(args) == 1 ? PyTuple_GET_ITEM(args, 0) : nullptr;
    const bool asInterpreter = keywords == nullptr && ref != nullptr && PyWeakref_CheckRef(ref)
                               && PyWeakref_GET_OBJECT(ref) == Py_None && asLink(self)->kept != nullptr;
    if (!asInterpreter)
    {
        PyErr_SetString(PyExc_TypeError, "a keep-alive link is called only when the object it serves dies");
        return nullptr;
    }
    if (Py_REFCNT(self) > 1 || s_reachedLinks.count(self) != 0)
    {
        try
        {
            s_reachedLinks.insert(self);
        }
        catch (const std::bad_alloc&)
        {
            return PyErr_NoMemory();
        }
        Py_RETURN_NONE;
    }
    return s_releaseKept(self, args, keywords);
}

// A link's own deallocation releases what it still keeps.
void deallocLink(PyObject* self)
{
    s_reachedLinks.erase(self);
    s_deallocLink(self);
}

// The type of the link between two throwaway objects, if it has the layout
// read here: a plain object holding exactly the kept object, which it
// releases when the other object dies.
PyTypeObject* probeLinkType()
{
    bp::handle<> holder(PySet_New(nullptr));
    bp::handle<> kept(PyList_New(0));
    const Py_ssize_t keptCount = Py_REFCNT(kept.get());
    PyObject* ref = bp::objects::make_nurse_and_patient(holder.get(), kept.get());
    if (ref == nullptr)
        bp::throw_error_already_set();
    PyObject* link = PyWeakref_CheckRef(ref) ? reinterpret_cast<PyWeakReference*>(ref)->wr_callback : nullptr;
    PyTypeObject* type = link ? Py_TYPE(link) : nullptr;
    const bool expected = type != nullptr && type->tp_basicsize == sizeof(KeepAliveLink)
                          && !PyType_HasFeature(type, Py_TPFLAGS_HAVE_GC) && type->tp_call != nullptr
                          && asLink(link)->kept == kept.get() && Py_REFCNT(kept.get()) == keptCount + 1;
    holder.reset();
    return expected && Py_REFCNT(kept.get()) == keptCount ? type : nullptr;
}

} // namespace

void prepareKeepAliveLinks()
{
    if (s_linkType != nullptr)
        return;
    PyTypeObject* type = probeLinkType();
    if (type == nullptr)
        return;
    s_releaseKept = type->tp_call;
    type->tp_call = releaseKept;
    s_deallocLink = type->tp_dealloc;
    type->tp_dealloc = deallocLink;
    // The type's `__call__` wraps the unchecked function; calls go through
    // the slot alone.
    if (PyDict_DelItemString(type->tp_dict, "__call__") != 0)
        PyErr_Clear();
    PyType_Modified(type);
    s_linkType = type;
}

PyObject* keptBy(PyObject* callback)
{
    return callback != nullptr && s_linkType != nullptr && Py_TYPE(callback) == s_linkType
               ? asLink(callback)->kept
               : nullptr;
}

} // namespace VexelHost
