#ifndef VEXEL_ITEMACCESSFRONTS_H
#define VEXEL_ITEMACCESSFRONTS_H

// The cheap path of an array class's item reads and writes: fronts
// (OverloadFront.h) before the overloads of __getitem__ and __setitem__,
// and the class's subscript slots, answer a call on an array of exactly
// its class with the overload that would answer it, without the tries of
// the overloads before that one.
//
//   a[s], a[m]         s a slice, m an IntArray: getslice, getslice_mask
//   a[i]               i an int, for number elements: getitem
//   a[i] = x, a[s] = x i an int, x an element (an exact float or int for a
//                      number, one of exactly the element's class):
//                      setitem_scalar (for an int, the write it makes of
//                      one element); setitem_scalar_mask for a[m] = x
//   a[i] = b, a[s] = b b an array of exactly a's class: setitem_vector;
//                      setitem_vector_mask for a[m] = b
//
// Every overload a class defines besides the ones every array class has
// takes a tuple or a list, or an int with an element, whose write is the
// one of setitem_scalar. A read a[i] of a class element reaches its
// overload first as it is. Anything else goes to the overloads as before, in their order.

#include <Python.h>

#include <boost/python/errors.hpp>
#include <boost/python/object.hpp>
#include <boost/python/to_python_value.hpp>

#include <cxxabi.h>

#include <memory>
#include <type_traits>

#include "ExactInstance.h"
#include "ExactNumber.h"
#include "FixedArray.h"
#include "OverloadFront.h"
#include "PythonIndex.h"
#include "ThreadEndParking.h"

namespace Vexel {
namespace detail {

// A value of T from an exact float or int (numbers) or an object of exactly
// T's class; false, no Python error set, for anything else.
template <class T>
bool readExactElement(PyObject* object, T& result)
{
    if constexpr (std::is_arithmetic_v<T>)
    {
        return readExactNumber(object, result);
    }
    else
    {
        const T* element = exactInstance<T>(object);
        if (element != nullptr)
            result = *element;
        return element != nullptr;
    }
}

// f() for the interpreter's C code, which no C++ exception may cross: an
// exception becomes the Python error the binding library makes of it, and
// the result failed. A thread that a finalizing interpreter ends inside f()
// parks before anything unwinds, as in a bound call; any other unwinding
// that ends a thread passes on.
template <class F, class R>
R guarded(F f, R failed)
{
    try
    {
        parkThisThreadIfFinalizationEndsIt();
        return f();
    }
    catch (abi::__forced_unwind&)
    {
        throw;
    }
    catch (...)
    {
        boost::python::handle_exception();
        return failed;
    }
}

inline bool isSliceOrInt(PyObject* index) { return Py_TYPE(index) == &PySlice_Type || PyLong_CheckExact(index); }

// The object the overloads' result conversion makes of a T or of an array.
template <class R>
PyObject* resultObject(const R& value)
{
    return boost::python::to_python_value<const R&>()(value);
}

// self[index] for self an array of exactly its class: a new reference, or
// nullptr (no Python error set) when the read is left to the overloads.
template <class T>
PyObject* readItem(FixedArray<T>& self, PyObject* index)
{
    if (Py_TYPE(index) == &PySlice_Type)
        return resultObject(self.getslice(index));
    if (const FixedArray<int>* mask = exactInstance<FixedArray<int>>(index))
        return resultObject(self.getslice_mask(*mask));
    // A number element comes back as a new number; a class element as an
    // object that refers into the array, which is the overload's to make.
    if constexpr (std::is_arithmetic_v<T>)
        if (PyLong_CheckExact(index))
            return resultObject(self.getitem(pythonIndexValue(index)));
    return nullptr;
}

// self[index] = value for self an array of exactly its class: true when
// written, false (nothing written, no Python error set) when the write is
// left to the overloads.
template <class T>
bool writeItem(FixedArray<T>& self, PyObject* index, PyObject* value)
{
    const FixedArray<int>* mask = isSliceOrInt(index) ? nullptr : exactInstance<FixedArray<int>>(index);
    if (mask == nullptr && !isSliceOrInt(index))
        return false;
    if (const FixedArray<T>* data = exactInstance<FixedArray<T>>(value))
    {
        if (mask != nullptr)
            self.setitem_vector_mask(*mask, *data);
        else
            self.setitem_vector(index, *data);
        return true;
    }
    T element;
    if (!readExactElement(value, element))
        return false;
    if (mask != nullptr)
        self.setitem_scalar_mask(*mask, element);
    else if (PyLong_CheckExact(index))
        self[self.canonical_index(pythonIndexValue(index))] = element;
    else
        self.setitem_scalar(index, element);
    return true;
}

// The array of a call of size positional arguments whose first is an array
// of exactly its class; nullptr for any other call.
template <class T>
FixedArray<T>* receiver(PyObject* args, Py_ssize_t size)
{
    return PyTuple_GET_SIZE(args) == size ? exactInstance<FixedArray<T>>(PyTuple_GET_ITEM(args, 0)) : nullptr;
}

template <class T>
class ItemReadFront final : public OverloadFront
{
  public:
    PyObject* answer(PyObject* args) const override
    {
        FixedArray<T>* self = receiver<T>(args, 2);
        return self ? readItem(*self, PyTuple_GET_ITEM(args, 1)) : nullptr;
    }
};

template <class T>
class ItemWriteFront final : public OverloadFront
{
  public:
    PyObject* answer(PyObject* args) const override
    {
        FixedArray<T>* self = receiver<T>(args, 3);
        if (self == nullptr || !writeItem(*self, PyTuple_GET_ITEM(args, 1), PyTuple_GET_ITEM(args, 2)))
            return nullptr;
        Py_RETURN_NONE;
    }
};

// The subscript slots of the class of FixedArray<T>: the interpreter's
// a[i] and a[i] = x reach readItem and writeItem without the look-up and
// call of __getitem__ and __setitem__ for an array of exactly the class,
// and take the slots the class had for any other call (a derived class
// inherits these slots, a deletion, a form left to the overloads). A
// class whose __getitem__ or __setitem__ is set anew gets the
// interpreter's slots back, as for any class.
template <class T>
struct ItemSlots
{
    static inline PyTypeObject* cls = nullptr;
    static inline binaryfunc classRead = nullptr;
    static inline objobjargproc classWrite = nullptr;

    static PyObject* read(PyObject* self, PyObject* index)
    {
        if (Py_TYPE(self) == cls)
            if (FixedArray<T>* array = exactInstance<FixedArray<T>>(self))
            {
                PyObject* result = guarded([&] { return readItem(*array, index); }, static_cast<PyObject*>(nullptr));
                if (result != nullptr || PyErr_Occurred())
                    return result;
            }
        return classRead(self, index);
    }

    static int write(PyObject* self, PyObject* index, PyObject* value)
    {
        if (value != nullptr && Py_TYPE(self) == cls)
            if (FixedArray<T>* array = exactInstance<FixedArray<T>>(self))
            {
                const int written = guarded([&] { return writeItem(*array, index, value) ? 0 : 1; }, -1);
                if (written <= 0)
                    return written;
            }
        return classWrite(self, index, value);
    }

    static void install(PyTypeObject* type)
    {
        PyMappingMethods* mapping = type->tp_as_mapping;
        if (mapping == nullptr || mapping->mp_subscript == nullptr || mapping->mp_ass_subscript == nullptr)
            return;
        cls = type;
        classRead = mapping->mp_subscript;
        classWrite = mapping->mp_ass_subscript;
        mapping->mp_subscript = &read;
        mapping->mp_ass_subscript = &write;
    }
};

} // namespace detail

// Queues the fronts of cls's item reads and writes and its subscript
// slots, put in place once every class has all its overloads
// (putQueuedFronts).
template <class T>
void queueItemAccessFronts(const boost::python::object& cls)
{
    queueFront(cls, "__getitem__", std::make_unique<detail::ItemReadFront<T>>());
    queueFront(cls, "__setitem__", std::make_unique<detail::ItemWriteFront<T>>(), &detail::ItemSlots<T>::install);
}

} // namespace Vexel

#endif
