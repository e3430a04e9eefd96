#include "InstanceDict.h"

#include <boost/python.hpp>
#include <boost/python/object/class_detail.hpp>

namespace bp = boost::python;

namespace VexelHost {

namespace {

PyGetSetDef s_instanceDict = {"__dict__", PyObject_GenericGetDict, PyObject_GenericSetDict, nullptr, nullptr};

// Sets cls's own `__dict__` to the checked accessor, in its type dict
// directly (a static type takes no attribute assignment).
void installAccessor(PyTypeObject* cls)
{
    bp::handle<> accessor(PyDescr_NewGetSet(cls, &s_instanceDict));
    if (PyDict_SetItemString(cls->tp_dict, "__dict__", accessor.get()) != 0)
        bp::throw_error_already_set();
    PyType_Modified(cls);
}

} // namespace

void guardInstanceDict(PyTypeObject* cls) { installAccessor(cls); }

void guardBaseInstanceDict() { installAccessor(bp::objects::class_type().get()); }

} // namespace VexelHost
