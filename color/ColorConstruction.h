#ifndef VEXEL_COLORCONSTRUCTION_H
#define VEXEL_COLORCONSTRUCTION_H

// The constructor forms of the color classes. Each returns a new color that
// the Python object being initialised takes over. Numbers, vectors and
// colors of other channel types become channels by the narrowing rule (the
// low 8 bits of an integer; a floating value truncated toward zero to 64
// bits first, NaN or out of range giving 0; nothing scaled); tuple and list
// items by the binding library's conversion for the channel type, read in
// index order after the length test.

#include <boost/python/list.hpp>
#include <boost/python/tuple.hpp>

#include <vec/VecSequenceOperand.h>
#include <veriv/VerivNarrow.h>
#include <zid/FloatControl.h>

#include <cstddef>
#include <utility>

#include "ColorTraits.h"

namespace Vexel {

template <class C>
C* colorFromNothing()
{
    return new C();
}

template <class C>
C* colorFromTuple(const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return new C(sequenceToVec<C>(t, VecTraits<C>::tupleLengthMessage));
}

template <class C>
C* colorFromList(const boost::python::list& l)
{
    Zid::FloatTrapGuard guard;
    return new C(sequenceToVec<C>(l, VecTraits<C>::listLengthMessage));
}

// All channels from one number.
template <class C, class S>
C* colorFromNumber(S value)
{
    Zid::FloatTrapGuard guard;
    return new C(Veriv::narrowTo<typename C::BaseType>(value));
}

// The channels of a color or the components of a vector of any base type.
template <class C, class Source>
C* colorFromValue(const Source& source)
{
    Zid::FloatTrapGuard guard;
    return new C(source);
}

namespace detail {

template <class S, std::size_t>
using ChannelArgument = S;

template <class C, class S, class Indices = std::make_index_sequence<C::dimensions()>>
struct ChannelForms;

// One number per channel.
template <class C, class S, std::size_t... I>
struct ChannelForms<C, S, std::index_sequence<I...>>
{
    static C* construct(ChannelArgument<S, I>... channels)
    {
        Zid::FloatTrapGuard guard;
        return new C(Veriv::narrowTo<typename C::BaseType>(channels)...);
    }
};

} // namespace detail

// C* (S, ...) with one S per channel.
template <class C, class S>
inline constexpr auto colorFromChannels = &detail::ChannelForms<C, S>::construct;

} // namespace Vexel

#endif
