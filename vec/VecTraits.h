#ifndef VEXEL_VECTRAITS_H
#define VEXEL_VECTRAITS_H

// What the shared vector wrappers need to know of a vector template beyond
// V::dimensions() and V::BaseType: the texts of its messages and how one of
// its arguments is read. One specialization per vector template (Vec3Traits.h
// for Veriv::Vec3); the wrappers of vec/ are written once over V and read
// everything that differs from here.
//
// A specialization provides:
//   template <class S> using Of           the same vector template over S
//   constructorMessage                    anything a constructor cannot read
//   tupleLengthMessage, listLengthMessage a constructor's sequence of the
//                                         wrong length; tupleLengthMessage
//                                         also for sums, differences and
//                                         the reflected quotients
//   divisorLengthMessage                  v / sequence of the wrong length
//   tupleComparisonMessage                ==, != and the tolerance tests
//                                         with a tuple of the wrong length
//   scaleTupleMessage                     v * tuple of neither 1 nor n items
//   inPlaceDivisionMessage                v /= anything that is no vector
//                                         and no number
//   arraySetItemMessage                   a[i] = tuple of the wrong length
//   arrayDoc                              the docstring of the array class
//   static bool extract(PyObject*, V&)    a vector argument given as a
//                                         vector object, tuple or list
// and may provide the members detected below.

#include <core/PyLock.h>

#include <optional>
#include <type_traits>

namespace Vexel {

template <class V>
struct VecTraits;

// orderingLengthMessage: <, <=, >, >= with a tuple of the wrong length
// (without it the items are read unchecked).
template <class Traits, class = void>
struct HasOrderingLengthMessage : std::false_type
{
};

template <class Traits>
struct HasOrderingLengthMessage<Traits, std::void_t<decltype(Traits::orderingLengthMessage)>> : std::true_type
{
};

// releasesLockInArrayForms: the value forms with an array operand give the
// interpreter lock up for their allocation and loop.
template <class Traits, class = void>
struct ReleasesLockInArrayForms : std::false_type
{
};

template <class Traits>
struct ReleasesLockInArrayForms<Traits, std::void_t<decltype(Traits::releasesLockInArrayForms)>>
    : std::bool_constant<Traits::releasesLockInArrayForms>
{
};

// readsOwnClass: the one-object constructor and the tolerance tests read an
// object of self's own class first (without it only the int, float and
// double classes).
template <class Traits, class = void>
struct ReadsOwnClass : std::false_type
{
};

template <class Traits>
struct ReadsOwnClass<Traits, std::void_t<decltype(Traits::readsOwnClass)>>
    : std::bool_constant<Traits::readsOwnClass>
{
};

// The lock scope of a value form with an array operand: the lock given up
// where the traits of V ask for it, kept otherwise.
template <class V>
class ArrayFormLockScope
{
  public:
    ArrayFormLockScope()
    {
        if constexpr (ReleasesLockInArrayForms<VecTraits<V>>::value)
            m_released.emplace();
    }

  private:
    std::optional<PyReleaseLock> m_released;
};

} // namespace Vexel

#endif
