#include "InstanceSlots.h"

#include <boost/python.hpp>
#include <boost/python/object/class_detail.hpp>
#include <boost/python/object/instance.hpp>

#include <unordered_set>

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

PyTypeObject* instanceBase() { return bp::objects::class_type().get(); }

// The module's classes, as guardInstanceSlots meets them.
std::unordered_set<PyTypeObject*>& guardedClasses()
{
    static std::unordered_set<PyTypeObject*> classes;
    return classes;
}

// Whether self is an instance of one of the module's classes (or of a class
// derived from one) or of the instance base itself, which no module makes.
bool isGuarded(PyObject* self)
{
    PyTypeObject* const type = Py_TYPE(self);
    if (type == instanceBase())
        return true;
    PyObject* const order = type->tp_mro;
    for (Py_ssize_t i = 0; order != nullptr && i < PyTuple_GET_SIZE(order); ++i)
        if (guardedClasses().count(reinterpret_cast<PyTypeObject*>(PyTuple_GET_ITEM(order, i))) != 0)
            return true;
    return false;
}

// An accessor of the instance base: the checked one for the instances
// isGuarded names, the library's own (the descriptor it put there) for
// every other, so other modules' instances behave as without this module.
struct BaseAccessor
{
    PyGetSetDef* checked;
    PyObject* library;
};

BaseAccessor s_baseDict = {&s_instanceDict, nullptr};
BaseAccessor s_baseWeakReferences = {&s_weakReferences, nullptr};

PyObject* getOnBase(PyObject* self, void* closure)
{
    const BaseAccessor& accessor = *static_cast<const BaseAccessor*>(closure);
    if (isGuarded(self))
        return accessor.checked->get(self, nullptr);
    return Py_TYPE(accessor.library)->tp_descr_get(accessor.library, self, reinterpret_cast<PyObject*>(Py_TYPE(self)));
}

int setOnBase(PyObject* self, PyObject* value, void* closure)
{
    const BaseAccessor& accessor = *static_cast<const BaseAccessor*>(closure);
    if (!isGuarded(self))
        return Py_TYPE(accessor.library)->tp_descr_set(accessor.library, self, value);
    if (accessor.checked->set != nullptr)
        return accessor.checked->set(self, value, nullptr);
    // As a read-only accessor of the base would say.
    PyErr_Format(PyExc_AttributeError, "attribute '%s' of '%.100s' objects is not writable", accessor.checked->name,
                 instanceBase()->tp_name);
    return -1;
}

PyGetSetDef s_baseDictDef = {"__dict__", getOnBase, setOnBase, nullptr, &s_baseDict};
PyGetSetDef s_baseWeakReferencesDef = {"__weakref__", getOnBase, setOnBase, nullptr, &s_baseWeakReferences};

void install(PyTypeObject* cls, PyGetSetDef* accessor)
{
    bp::handle<> descriptor(PyDescr_NewGetSet(cls, accessor));
    if (PyDict_SetItemString(cls->tp_dict, accessor->name, descriptor.get()) != 0)
        bp::throw_error_already_set();
}

// Keeps the library's accessor of the base, then puts its replacement at
// its place among the base's keys.
void installOnBase(PyGetSetDef* replacement, BaseAccessor& accessor)
{
    PyTypeObject* const base = instanceBase();
    PyObject* const library = PyDict_GetItemString(base->tp_dict, replacement->name);
    if (library == nullptr || Py_TYPE(library)->tp_descr_get == nullptr || Py_TYPE(library)->tp_descr_set == nullptr)
    {
        PyErr_Format(PyExc_TypeError, "the binding library's instance base has no accessor '%s'", replacement->name);
        bp::throw_error_already_set();
    }
    accessor.library = Py_NewRef(library);
    install(base, replacement);
}

} // namespace

void guardInstanceSlots(PyTypeObject* cls)
{
    // Set in the type dict directly: a static type takes no attribute
    // assignment.
    install(cls, &s_instanceDict);
    install(cls, &s_weakReferences);
    PyType_Modified(cls);
    guardedClasses().insert(cls);
}

void guardBaseInstanceSlots()
{
    if (s_baseDict.library != nullptr)
        return;
    installOnBase(&s_baseDictDef, s_baseDict);
    installOnBase(&s_baseWeakReferencesDef, s_baseWeakReferences);
    PyType_Modified(instanceBase());
}

} // namespace VexelHost
