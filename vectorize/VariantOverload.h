#ifndef VEXEL_VARIANTOVERLOAD_H
#define VEXEL_VARIANTOVERLOAD_H

// Which entry a generated overload binds, chosen at compile time from the
// type of the functor's evaluate and the argument variant:
//
//   R (const T&, const U&) with ScalarVariant   VectorizedMethodEntry1, x a U
//   R (const T&, const U&) with ArrayVariant    VectorizedMethodEntry1, x a FixedArray<U>
//   void (T&, const U&)    with ScalarVariant   VectorizedVoidMethodEntry1
//   void (T&, const U&)    with ArrayVariant    VectorizedMaskedVoidMethodEntry1
//   R (const T&)                                VectorizedMethodEntry0
//   void (T&)                                   VectorizedVoidMethodEntry0
//
// Value entries return a new array. In-place entries return the Python
// object they were called on, itself: they are bound through a
// back_reference to self.

#include <boost/mpl/vector.hpp>
#include <boost/python/back_reference.hpp>
#include <boost/python/default_call_policies.hpp>
#include <boost/python/object.hpp>

#include <core/FixedArray.h>

#include "VectorizedMethodEntry.h"
#include "VectorizedVoidMethodEntry.h"

namespace Vexel {

struct ScalarVariant
{
};

struct ArrayVariant
{
};

using ScalarOrArrayVariants = boost::mpl::vector<ScalarVariant, ArrayVariant>;
using ScalarOnlyVariants = boost::mpl::vector<ScalarVariant>;

namespace detail {

// Runs an in-place entry and hands back the receiver object.
template <class Entry, class T>
struct ReturningSelf
{
    static boost::python::object invoke(boost::python::back_reference<FixedArray<T>&> self)
    {
        Entry::invoke(self.get());
        return self.source();
    }

    template <class Arg>
    static boost::python::object invokeWith(boost::python::back_reference<FixedArray<T>&> self, Arg x)
    {
        Entry::invoke(self.get(), x);
        return self.source();
    }
};

} // namespace detail

template <class Op, class Func, class Variant = void>
struct VariantOverload;

template <class Op, class R, class T, class U>
struct VariantOverload<Op, R(const T&, const U&), ScalarVariant>
{
    using Policy = boost::python::default_call_policies;
    static constexpr auto function() { return &VectorizedMethodEntry1<Op, T, const U&, R>::invoke; }
};

template <class Op, class R, class T, class U>
struct VariantOverload<Op, R(const T&, const U&), ArrayVariant>
{
    using Policy = boost::python::default_call_policies;
    static constexpr auto function()
    {
        return &VectorizedMethodEntry1<Op, T, const FixedArray<U>&, R>::invoke;
    }
};

template <class Op, class T, class U>
struct VariantOverload<Op, void(T&, const U&), ScalarVariant>
{
    using Policy = boost::python::default_call_policies;
    static constexpr auto function()
    {
        return &detail::ReturningSelf<VectorizedVoidMethodEntry1<Op, T, U>, T>::template invokeWith<const U&>;
    }
};

template <class Op, class T, class U>
struct VariantOverload<Op, void(T&, const U&), ArrayVariant>
{
    using Policy = boost::python::default_call_policies;
    static constexpr auto function()
    {
        return &detail::ReturningSelf<VectorizedMaskedVoidMethodEntry1<Op, T, U>,
                                      T>::template invokeWith<const FixedArray<U>&>;
    }
};

template <class Op, class R, class T>
struct VariantOverload<Op, R(const T&), void>
{
    using Policy = boost::python::default_call_policies;
    static constexpr auto function() { return &VectorizedMethodEntry0<Op, T, R>::invoke; }
};

template <class Op, class T>
struct VariantOverload<Op, void(T&), void>
{
    using Policy = boost::python::default_call_policies;
    static constexpr auto function()
    {
        return &detail::ReturningSelf<VectorizedVoidMethodEntry0<Op, T>, T>::invoke;
    }
};

} // namespace Vexel

#endif
