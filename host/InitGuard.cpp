/*
 * Puts a callable object in the place of a class's `__init__` that checks the receiver before it
 * forwards the call. guardInit creates that object, whose Python type guardType prepares on first
 * use, and assigns it to the class. A call enters through the vectorcall field into callGuarded,
 * which checks argument count, receiver type and held value in that order, since each check relies
 * on the one before. The guard owns references to both the class and the original `__init__`.
 */
#include "InitGuard.h"

#include <boost/python.hpp>
#include <boost/python/object/instance.hpp>

#include <cstddef>

namespace bp = boost::python;

namespace VexelHost {

namespace {

struct InitGuard
{
    PyObject_HEAD
    PyTypeObject* cls;
    PyObject* init;
    vectorcallfunc vectorcall;
};

InitGuard* asGuard(PyObject* self) { return reinterpret_cast<InitGuard*>(self); }

// Reads the head of the instance's holder chain, null until an `__init__` has installed a C++
// value. The cast is unchecked, so the receiver's type must be checked first.
bool holdsValue(PyObject* instance)
{
    return reinterpret_cast<bp::objects::instance<>*>(instance)->objects != nullptr;
}

PyObject* callGuarded(PyObject* self, PyObject* const* args, size_t nargsf, PyObject* kwnames)
{
    const InitGuard* guard = asGuard(self);
    const char* className = guard->cls->tp_name;
    // The macro strips the flag bit that nargsf may carry. Keyword values are not counted: with a
    // receiver given by keyword only, the count is 0 and the call is refused.
    if (PyVectorcall_NARGS(nargsf) < 1)
    {
        PyErr_Format(PyExc_TypeError, "descriptor '__init__' of '%.200s' object needs an argument",
                     className);
        return nullptr;
    }
    PyObject* receiver = args[0];
    if (!PyObject_TypeCheck(receiver, guard->cls))
    {
        PyErr_Format(PyExc_TypeError, "descriptor '__init__' requires a '%.200s' object but received a '%.200s'",
                     className, Py_TYPE(receiver)->tp_name);
        return nullptr;
    }
    if (holdsValue(receiver))
    {
        PyErr_Format(PyExc_TypeError, "a '%.200s' object is initialized only once", className);
        return nullptr;
    }
    // args is passed on unshifted, so the flag bit in nargsf still holds for it.
    return PyObject_Vectorcall(guard->init, args, nargsf, kwnames);
}

PyObject* bind(PyObject* self, PyObject* receiver, PyObject*)
{
    // Read from the class, the guard comes back unbound, and the caller then passes the receiver
    // as args[0].
    if (receiver == nullptr || receiver == Py_None)
        return Py_NewRef(self);
    return PyMethod_New(self, receiver);
}

// Only the texts are read from the guarded `__init__`: anything else of it
// (its `__get__` or `__call__`) would call it unchecked.
PyObject* guardedDoc(PyObject* self, void*) { return PyObject_GetAttrString(asGuard(self)->init, "__doc__"); }

PyObject* guardedName(PyObject* self, void*) { return PyObject_GetAttrString(asGuard(self)->init, "__name__"); }

PyGetSetDef s_texts[] = {
    {"__doc__", guardedDoc, nullptr, nullptr, nullptr},
    {"__name__", guardedName, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyObject* represent(PyObject* self) { return PyObject_Repr(asGuard(self)->init); }

// The guarded `__init__` is no collector object: leaving it out keeps it
// from Python code, which could reach it through gc.get_referents. Nothing
// is cleared: the guard stays callable while its class's type dict, which
// the collector clears, breaks a cycle with the class.
int traverse(PyObject* self, visitproc visit, void* arg)
{
    Py_VISIT(asGuard(self)->cls);
    return 0;
}

void deallocate(PyObject* self)
{
    // Untracked first, so the collector cannot traverse a guard whose fields are being cleared.
    PyObject_GC_UnTrack(self);
    Py_CLEAR(asGuard(self)->cls);
    Py_CLEAR(asGuard(self)->init);
    PyObject_GC_Del(self);
}

PyTypeObject* guardType()
{
    static PyTypeObject type{};
    if (type.tp_flags & Py_TPFLAGS_READY)
        return &type;
    Py_SET_REFCNT(reinterpret_cast<PyObject*>(&type), 1);
    type.tp_name = "vexel.checked_init";
    type.tp_basicsize = sizeof(InitGuard);
    type.tp_dealloc = deallocate;
    type.tp_vectorcall_offset = offsetof(InitGuard, vectorcall);
    type.tp_repr = represent;
    type.tp_call = PyVectorcall_Call;
    type.tp_getset = s_texts;
    // The method descriptor flag lets the interpreter skip bind and pass the receiver as first
    // argument, which must stay equivalent to calling the bound method.
    type.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC | Py_TPFLAGS_HAVE_VECTORCALL
                    | Py_TPFLAGS_METHOD_DESCRIPTOR;
    type.tp_traverse = traverse;
    type.tp_descr_get = bind;
    if (PyType_Ready(&type) != 0)
        bp::throw_error_already_set();
    return &type;
}

} // namespace

void guardInit(PyTypeObject* cls)
{
    PyTypeObject* type = guardType();
    PyObject* init = PyDict_GetItemString(cls->tp_dict, "__init__");
    // Only the class's own dict is searched: an inherited `__init__` gets no guard here, and a
    // second call changes nothing.
    if (init == nullptr || Py_TYPE(init) == type)
        return;
    InitGuard* guard = PyObject_GC_New(InitGuard, type);
    if (guard == nullptr)
        bp::throw_error_already_set();
    guard->cls = reinterpret_cast<PyTypeObject*>(Py_NewRef(cls));
    guard->init = Py_NewRef(init);
    guard->vectorcall = callGuarded;
    // Tracked only once the fields are set, because traverse reads cls.
    PyObject_GC_Track(guard);
    // Takes over the creation reference, so a failed assignment frees the guard.
    bp::object owner{bp::handle<>(reinterpret_cast<PyObject*>(guard))};
    if (PyObject_SetAttrString(reinterpret_cast<PyObject*>(cls), "__init__", owner.ptr()) != 0)
        bp::throw_error_already_set();
}

bool isInitGuardOf(PyObject* init, PyTypeObject* cls)
{
    return init != nullptr && Py_TYPE(init) == guardType() && asGuard(init)->cls == cls;
}

} // namespace VexelHost
