#include "InstanceCollection.h"

#include <boost/python.hpp>
#include <boost/python/object/instance.hpp>

#include <core/KeepAliveLink.h>

namespace bp = boost::python;

namespace VexelHost {

namespace {

bp::objects::instance<>* asInstance(PyObject* self) { return reinterpret_cast<bp::objects::instance<>*>(self); }

int traverseInstance(PyObject* self, visitproc visit, void* arg)
{
    Py_VISIT(Py_TYPE(self));
    bp::objects::instance<>* instance = asInstance(self);
    Py_VISIT(instance->dict);
    for (PyObject* ref = instance->weakrefs; ref != nullptr;
         ref = reinterpret_cast<PyObject*>(reinterpret_cast<PyWeakReference*>(ref)->wr_next))
    {
        Py_VISIT(Vexel::keptBy(reinterpret_cast<PyWeakReference*>(ref)->wr_callback));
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

} // namespace VexelHost
