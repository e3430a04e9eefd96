#ifndef VEXEL_KEEPALIVEPOLICIES_H
#define VEXEL_KEEPALIVEPOLICIES_H

// The call policies of the binding library that keep an argument or the
// result alive, over vexel's own keep-alive links (KeepAliveLink.h):
// KeepAlivePostcall<Custodian, Ward> is with_custodian_and_ward_postcall,
// ReturnInternalReference<Owner> is return_internal_reference, with the same
// checks, texts and result converter. Position 0 is the result, 1 the first
// argument.

#include <boost/python/default_call_policies.hpp>
#include <boost/python/reference_existing_object.hpp>

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "KeepAliveLink.h"

namespace Vexel {

template <std::size_t Custodian, std::size_t Ward, class Base = boost::python::default_call_policies>
struct KeepAlivePostcall : Base
{
    static_assert(Custodian != Ward, "an object cannot keep itself alive");

    template <class ArgumentPackage>
    static PyObject* postcall(const ArgumentPackage& args, PyObject* result)
    {
        static_assert(std::is_same_v<ArgumentPackage, PyObject*>, "the arguments come as their tuple");
        if ((std::max)(Custodian, Ward) > static_cast<std::size_t>(PyTuple_GET_SIZE(args)))
        {
            Py_XDECREF(result);
            PyErr_SetString(PyExc_IndexError,
                            "boost::python::with_custodian_and_ward_postcall: argument index out of range");
            return nullptr;
        }
        PyObject* patient = at<Ward>(args, result);
        PyObject* nurse = at<Custodian>(args, result);
        if (nurse == nullptr)
            return nullptr;
        result = Base::postcall(args, result);
        if (result == nullptr)
            return nullptr;
        if (makeKeepAliveLink(nurse, patient) == nullptr)
        {
            Py_DECREF(result);
            return nullptr;
        }
        return result;
    }

  private:
    template <std::size_t Position>
    static PyObject* at(PyObject* args, PyObject* result)
    {
        if constexpr (Position == 0)
            return result;
        else
            return PyTuple_GET_ITEM(args, Position - 1);
    }
};

template <std::size_t Owner = 1, class Base = boost::python::default_call_policies>
struct ReturnInternalReference : KeepAlivePostcall<0, Owner, Base>
{
    static_assert(Owner > 0, "the owner of an internal reference is an argument");
    using result_converter = boost::python::reference_existing_object;
};

} // namespace Vexel

#endif
