#ifndef VEXEL_CONSTRUCTORSHORTCUT_H
#define VEXEL_CONSTRUCTORSHORTCUT_H

// A bound class's cheap way to a new instance, tried by a call of the class
// itself before the class's own way (its __new__, then its __init__ with
// every overload). A shortcut answers only calls whose answer it knows:
// an instance exactly as the class's own way would make it. The host puts
// a class's shortcut in place once its __init__ is guarded, and keeps it
// only while the class's __init__ and __new__ stay the ones it saw.

#include <Python.h>

#include <boost/python/errors.hpp>
#include <boost/python/object/instance.hpp>
#include <boost/python/object/pointer_holder.hpp>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Vexel {

// A new reference to a new instance of cls; nullptr with a Python error set
// when making it failed; nullptr with no error set when the call is left to
// the class's own way. args are the positional arguments (never keywords).
using ConstructorShortcut = PyObject* (*)(PyTypeObject* cls, PyObject* const* args, Py_ssize_t count);

void setConstructorShortcut(PyTypeObject* cls, ConstructorShortcut shortcut);

// The shortcut set for exactly cls, or nullptr.
ConstructorShortcut constructorShortcut(PyTypeObject* cls);

// True when cls's __new__ is the binding library's and makes the instance
// layout newHoldingInstance makes (no room for a holder inside the
// instance): only then may a shortcut of cls be put in place.
bool makesPlainInstances(PyTypeObject* cls);

// Storage for a holder H in self, aligned for H where the binding library
// takes one (1.83 does, 1.74 does not).
template <class H>
auto allocateHolder(PyObject* self, size_t offset, int) -> decltype(H::allocate(self, offset, sizeof(H), alignof(H)))
{
    return H::allocate(self, offset, sizeof(H), alignof(H));
}

template <class H>
void* allocateHolder(PyObject* self, size_t offset, long)
{
    return H::allocate(self, offset, sizeof(H));
}

// A new instance of cls holding a copy of value, made as a call of cls makes it: the
// binding library's bare instance, then the holder a constructor returning
// a new V installs. nullptr with a Python error set on failure.
template <class V>
PyObject* newHoldingInstance(PyTypeObject* cls, const V& value)
{
    namespace bpo = boost::python::objects;
    using Holder = bpo::pointer_holder<std::unique_ptr<V>, V>;
    using Instance = bpo::instance<Holder>;
    PyObject* self = cls->tp_alloc(cls, 0);
    if (self == nullptr)
        return nullptr;
    Py_SET_SIZE(self, -static_cast<Py_ssize_t>(offsetof(bpo::instance<>, storage)));
    void* memory = nullptr;
    try
    {
        memory = allocateHolder<Holder>(self, offsetof(Instance, storage), 0);
        // Inside the handler: this is called from the interpreter's C code,
        // which no C++ exception may cross.
        (new (memory) Holder(std::make_unique<V>(value)))->install(self);
    }
    catch (...)
    {
        if (memory != nullptr)
            Holder::deallocate(self, memory);
        Py_DECREF(self);
        boost::python::handle_exception();
        return nullptr;
    }
    return self;
}

} // namespace Vexel

#endif
