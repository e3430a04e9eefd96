#ifndef VEXEL_VECCONSTRUCTORSHORTCUT_H
#define VEXEL_VECCONSTRUCTORSHORTCUT_H

// The cheap path of a vector class's constructor from one number per
// component (core/ConstructorShortcut.h): when every argument is a float or
// an int that readExactNumber reads as a double, the vector is made as
// vecFromComponents makes it, each value narrowed alone. Any other call
// (other counts, other objects, keywords) is left to the class's own
// __init__ and its overloads.

#include <Python.h>

#include <boost/python/object.hpp>

#include <core/ConstructorShortcut.h>
#include <core/ExactNumber.h>
#include <veriv/VerivNarrow.h>

#include <memory>

namespace Vexel {

template <class V>
PyObject* vecFromExactComponents(PyTypeObject* cls, PyObject* const* args, Py_ssize_t count)
{
    if (count != V::dimensions())
        return nullptr;
    V v;
    for (int i = 0; i < V::dimensions(); ++i)
    {
        double value;
        if (!readExactNumber(args[i], value))
            return nullptr;
        v[i] = Veriv::narrowTo<typename V::BaseType>(value);
    }
    return newHoldingInstance(cls, v);
}

// For a class whose __init__ answers one number per component with
// vecFromComponents<V>.
template <class V>
void setVecConstructorShortcut(const boost::python::object& cls)
{
    setConstructorShortcut(reinterpret_cast<PyTypeObject*>(cls.ptr()), &vecFromExactComponents<V>);
}

} // namespace Vexel

#endif
