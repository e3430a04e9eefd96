#include "InstanceCollection.h"

#include <boost/python.hpp>
#include <boost/python/object/instance.hpp>
#include <boost/python/object/life_support.hpp>

namespace bp = boost::python;

namespace VexelHost {

namespace {

// The binding library's keep-alive link: the callback of a weak reference to
// the instance, holding one reference to the object kept alive, which it
// releases when the instance dies.
struct KeepAliveLink
{
    PyObject_HEAD
    PyObject* kept;
};

PyTypeObject* s_linkType = nullptr;

bp::objects::instance<>* asInstance(PyObject* self) { return reinterpret_cast<bp::objects::instance<>*>(self); }

int traverseInstance(PyObject* self, visitproc visit, void* arg)
{
    Py_VISIT(Py_TYPE(self));
    bp::objects::instance<>* instance = asInstance(self);
    Py_VISIT(instance->dict);
    if (s_linkType == nullptr)
        return 0;
    for (PyObject* ref = instance->weakrefs; ref != nullptr;
         ref = reinterpret_cast<PyObject*>(reinterpret_cast<PyWeakReference*>(ref)->wr_next))
    {
        PyObject* callback = reinterpret_cast<PyWeakReference*>(ref)->wr_callback;
        if (callback != nullptr && Py_TYPE(callback) == s_linkType)
            Py_VISIT(reinterpret_cast<KeepAliveLink*>(callback)->kept);
    }
    return 0;
}

int clearInstance(PyObject* self)
{
    Py_CLEAR(asInstance(self)->dict);
    return 0;
}

} // namespace

void collectInstances(PyTypeObject* cls)
{
    // Every class made by the interpreter's type machinery is a collector
    // class; one that is not could not become one with instances about.
    if (!PyType_HasFeature(cls, Py_TPFLAGS_HAVE_GC) || !PyType_HasFeature(cls, Py_TPFLAGS_HEAPTYPE))
        return;
    cls->tp_traverse = traverseInstance;
    cls->tp_clear = clearInstance;
}

void prepareInstanceCollection()
{
    // A link between two throwaway objects shows the layout: its callback
    // must be a plain object holding exactly the kept object.
    bp::handle<> holder(PySet_New(nullptr));
    bp::handle<> kept(PyList_New(0));
    const Py_ssize_t keptCount = Py_REFCNT(kept.get());
    PyObject* ref = bp::objects::make_nurse_and_patient(holder.get(), kept.get());
    if (ref == nullptr)
        bp::throw_error_already_set();
    PyObject* link = PyWeakref_CheckRef(ref) ? reinterpret_cast<PyWeakReference*>(ref)->wr_callback : nullptr;
    PyTypeObject* linkType = link ? Py_TYPE(link) : nullptr;
    const bool expectedLayout = linkType != nullptr && linkType->tp_basicsize == sizeof(KeepAliveLink)
                                && !PyType_HasFeature(linkType, Py_TPFLAGS_HAVE_GC)
                                && reinterpret_cast<KeepAliveLink*>(link)->kept == kept.get()
                                && Py_REFCNT(kept.get()) == keptCount + 1;
    holder.reset();
    if (expectedLayout && Py_REFCNT(kept.get()) == keptCount)
        s_linkType = linkType;
}

} // namespace VexelHost
