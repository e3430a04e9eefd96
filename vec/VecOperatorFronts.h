#ifndef VEXEL_VECOPERATORFRONTS_H
#define VEXEL_VECOPERATORFRONTS_H

// The cheap path of the vector classes' arithmetic operators: a front
// (core/OverloadFront.h) before each name's overloads answers a call whose
// operands are a vector of exactly self's class, or a float or int (read
// by readExactNumber), with the overload that would answer it: the forms
// over V's own base type (vecAdd<V, T>, vecAddScalar<V>, ...), which every
// overload tried before them refuses for such operands. The sums,
// differences and products also answer an exact tuple of as many exact
// numbers as V has components, with the vector form over those numbers,
// as the tuple overload gives it. Anything else (a
// derived class, another vector class, a sequence, a number the reader
// leaves alone) goes to the overloads as before, in their order.

#include <Python.h>

#include <boost/python/object.hpp>
#include <boost/python/to_python_value.hpp>

#include <core/ExactInstance.h>
#include <core/ExactNumber.h>
#include <core/OverloadFront.h>

#include <memory>
#include <type_traits>

#include "VecArithmetic.h"
#include "VecDivision.h"

namespace Vexel {

// self op other for self of exactly V's class: withVector, a
// V (*)(const V&, const V&), for other of exactly V's class, withScalar, a
// V (*)(const V&, V::BaseType), for a number; either may be nullptr (no
// such form); withTuple also answers a tuple of V's components by withVector.
template <class V, auto withVector, auto withScalar, bool withTuple = false>
class VecBinaryFront final : public OverloadFront
{
  public:
    PyObject* answer(PyObject* args) const override
    {
        if (PyTuple_GET_SIZE(args) != 2)
            return nullptr;
        const V* self = exactInstance<V>(PyTuple_GET_ITEM(args, 0));
        if (self == nullptr)
            return nullptr;
        PyObject* other = PyTuple_GET_ITEM(args, 1);
        if constexpr (!std::is_null_pointer_v<decltype(withVector)>)
        {
            if (const V* vector = exactInstance<V>(other))
                return result(withVector(*self, *vector));
            V components;
            if (withTuple && readExactNumbers<typename V::BaseType>(other, components, V::dimensions()))
                return result(withVector(*self, components));
        }
        if constexpr (!std::is_null_pointer_v<decltype(withScalar)>)
        {
            typename V::BaseType scalar;
            if (readExactNumber(other, scalar))
                return result(withScalar(*self, scalar));
        }
        return nullptr;
    }

  private:
    // The result object the overloads' result conversion makes.
    static PyObject* result(const V& value) { return boost::python::to_python_value<const V&>()(value); }
};

template <class V, auto withVector, auto withScalar, bool withTuple = false>
void putVecBinaryFront(const boost::python::object& cls, const char* name)
{
    putInFront(cls, name, std::make_unique<VecBinaryFront<V, withVector, withScalar, withTuple>>());
}

// The fronts of the sums, differences, products and quotients of a vector
// class, put in place after all its overloads are defined.
template <class V>
void putVecOperatorFronts(const boost::python::object& cls)
{
    using T = typename V::BaseType;
    putVecBinaryFront<V, &vecAdd<V, T>, &vecAddScalar<V>, true>(cls, "__add__");
    putVecBinaryFront<V, &vecAdd<V, T>, &vecAddScalar<V>, true>(cls, "__radd__");
    putVecBinaryFront<V, &vecSub<V, T>, &vecSubScalar<V>, true>(cls, "__sub__");
    putVecBinaryFront<V, nullptr, &vecRsubScalar<V>>(cls, "__rsub__");
    putVecBinaryFront<V, &vecMul<V, T>, &vecMulScalar<V>, true>(cls, "__mul__");
    putVecBinaryFront<V, nullptr, &vecMulScalar<V>>(cls, "__rmul__");
    for (const char* name : {"__div__", "__truediv__"})
        putVecBinaryFront<V, &vecDiv<V, T>, &vecDivScalar<V>>(cls, name);
    for (const char* name : {"__rdiv__", "__rtruediv__"})
        putVecBinaryFront<V, nullptr, &vecRdivScalar<V>>(cls, name);
}

} // namespace Vexel

#endif
