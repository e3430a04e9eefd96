#ifndef VEXEL_COLORGRIDQUOTIENTS_H
#define VEXEL_COLORGRIDQUOTIENTS_H

// The division of the color grids, channel by channel. Byte channels divide
// without an integer division (veriv/ByteDivisor.h): by a multiplier
// prepared once per call for one color or one channel value, by the
// single-precision quotient for a grid of divisors. Float channels divide
// as they are. Each gives exactly what the color's division gives; the zero
// divisors are refused before (requireDivisor).

#include <veriv/ByteDivisor.h>
#include <veriv/Color4.h>
#include <veriv/VerivWrapping.h>

#include <type_traits>

namespace Vexel {
namespace detail {

template <class T>
struct PlainDivisor
{
    T d;
    T divide(T n) const { return Veriv::wrapDiv(n, d); }
};

template <class T>
auto channelDivisor(T d)
{
    if constexpr (std::is_same_v<T, unsigned char>)
        return Veriv::ByteDivisor(d);
    else
        return PlainDivisor<T>{d};
}

template <class T>
T channelQuotient(T n, T d)
{
    if constexpr (std::is_same_v<T, unsigned char>)
        return Veriv::byteQuotient(n, d);
    else
        return Veriv::wrapDiv(n, d);
}

// Four channel divisors prepared once: one color's, or one value's for all.
template <class T>
struct ColorDivisor
{
    using Channel = decltype(channelDivisor(T()));

    explicit ColorDivisor(T d) : r(channelDivisor(d)), g(r), b(r), a(r) {}
    explicit ColorDivisor(const Veriv::Color4<T>& d)
        : r(channelDivisor(d.r)), g(channelDivisor(d.g)), b(channelDivisor(d.b)), a(channelDivisor(d.a))
    {
    }

    Veriv::Color4<T> divide(const Veriv::Color4<T>& n) const
    {
        return Veriv::Color4<T>(r.divide(n.r), g.divide(n.g), b.divide(n.b), a.divide(n.a));
    }

    Channel r, g, b, a;
};

// e divided by one divisor prepared once.
template <class T>
struct DivideByPrepared
{
    ColorDivisor<T> divisor;
    Veriv::Color4<T> operator()(const Veriv::Color4<T>& e) const { return divisor.divide(e); }
};

template <class T>
DivideByPrepared<T> divideBy(const T& d)
{
    return {ColorDivisor<T>(d)};
}

template <class T>
DivideByPrepared<T> divideBy(const Veriv::Color4<T>& d)
{
    return {ColorDivisor<T>(d)};
}

// e divided by the divisor element beside it: a color, or a channel value
// for all four channels.
template <class T>
struct DivideByElement
{
    Veriv::Color4<T> operator()(const Veriv::Color4<T>& e, const Veriv::Color4<T>& d) const
    {
        return Veriv::Color4<T>(channelQuotient(e.r, d.r), channelQuotient(e.g, d.g), channelQuotient(e.b, d.b),
                                channelQuotient(e.a, d.a));
    }

    Veriv::Color4<T> operator()(const Veriv::Color4<T>& e, T d) const
    {
        return Veriv::Color4<T>(channelQuotient(e.r, d), channelQuotient(e.g, d), channelQuotient(e.b, d),
                                channelQuotient(e.a, d));
    }
};

} // namespace detail
} // namespace Vexel

#endif
