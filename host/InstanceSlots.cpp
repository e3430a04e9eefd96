#include "InstanceSlots.h"

#include <boost/python.hpp>
#include <boost/python/object/class_detail.hpp>
#include <boost/python/object/instance.hpp>

namespace bp = boost::python;

namespace VexelHost {

namespace {

PyObject* firstWeakReference(PyObject* self, void*)
{
    PyObject* head = reinterpret_cast<bp::objects::instance<>*>(self)->weakrefs;
    return Py_NewRef(head ? head : Py_None);
}

PyGetSetDef s_instanceDict = {"__dict__", PyObject_GenericGetDict, PyObject_GenericSetDict, nullptr, nullptr};
PyGetSetDef s_weakReferences = {"__weakref__", firstWeakReference, nullptr, nullptr, nullptr};

void install(PyTypeObject* cls, PyGetSetDef* accessor)
{
    bp::handle<> descriptor(PyDescr_NewGetSet(cls, accessor));
    if (PyDict_SetItemString(cls->tp_dict, accessor->name, descriptor.get()) != 0)
        bp::throw_error_already_set();
}

} // namespace

void guardInstanceSlots(PyTypeObject* cls)
{
    // Set in the type dict directly: a static type takes no attribute
    // assignment.
    install(cls, &s_instanceDict);
    install(cls, &s_weakReferences);
    PyType_Modified(cls);
}

void guardBaseInstanceSlots() { guardInstanceSlots(bp::objects::class_type().get()); }

} // namespace VexelHost
