#ifndef VEXEL_COLOR4ARRAY2DOPERATORS_H
#define VEXEL_COLOR4ARRAY2DOPERATORS_H

// Element-wise operators of the color grids. Self is the left operand; the
// other is a grid of the same lengths, a grid of channel values (its one
// number combines with all four channels), one color or one channel value.
// Every test (the lengths, and for byte channels every divisor) runs with
// the interpreter lock held, before anything is allocated or written; then
// the lock is released for one pass over the elements as a task of the grid
// loops (FixedArray2DLoops.h): one flat loop when every grid is packed, each
// operand read through its own strides otherwise. An operand element is
// read before the element of self it combines with is written, so self's
// own views are sound operands (a *= a.r squares red). Division prepares
// its divisors (ColorGridQuotients.h). The in-place forms hand back the
// receiver object itself. Comparisons keep the lock and give a grid of 1
// and 0.

#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>

#include <core/PyLock.h>
#include <veriv/Color4.h>
#include <veriv/VerivWrapping.h>
#include <zid/FloatControl.h>

#include <cstddef>
#include <type_traits>

#include "ColorGridQuotients.h"
#include "FixedArray2D.h"

namespace Vexel {

template <class T>
using ColorGrid = FixedArray2D<Veriv::Color4<T>>;

template <class T>
using ColorGridSelf = boost::python::back_reference<ColorGrid<T>&>;

namespace detail {

template <class T, class F, class... Operands>
ColorGrid<T> gridResult(F f, const ColorGrid<T>& self, const Operands&... operands)
{
    PyReleaseLock unlocked;
    return gridMap<Veriv::Color4<T>>(f, self, operands...);
}

template <class T, class F, class... Operands>
boost::python::object gridInPlace(ColorGridSelf<T> self, F f, const Operands&... operands)
{
    {
        PyReleaseLock unlocked;
        gridUpdate(self.get(), f, operands...);
    }
    return self.source();
}

template <class T>
void requireDivisor(T s)
{
    if (Veriv::isZeroDivisor(s))
        Veriv::throwDivisionByZero();
}

template <class T>
void requireDivisor(const Veriv::Color4<T>& c)
{
    requireDivisor(c.r);
    requireDivisor(c.g);
    requireDivisor(c.b);
    requireDivisor(c.a);
}

template <class E>
struct GridChannel
{
    using type = E;
};

template <class T>
struct GridChannel<Veriv::Color4<T>>
{
    using type = T;
};

// Byte channels only: float grids divide unchecked.
template <class E>
void requireDivisors(const FixedArray2D<E>& divisors)
{
    if constexpr (Veriv::isWrappingInteger<typename GridChannel<E>::type>)
    {
        const auto zero = [](const E& d) {
            if constexpr (std::is_same_v<E, typename GridChannel<E>::type>)
                return d == E(0);
            else
                return (d.r == 0) | (d.g == 0) | (d.b == 0) | (d.a == 0);
        };
        if (gridAny(divisors, zero))
            Veriv::throwDivisionByZero();
    }
}

template <class T>
using Color = Veriv::Color4<T>;

// The divisions, each divisor tested first: by one color or channel value
// (D), by a grid of colors or of channel values (E).
template <class T, class D>
ColorGrid<T> gridDivByOne(const ColorGrid<T>& g, const D& d)
{
    Zid::FloatTrapGuard guard;
    requireDivisor(d);
    return gridResult(divideBy(d), g);
}

template <class T, class D>
boost::python::object gridIDivByOne(ColorGridSelf<T> self, const D& d)
{
    Zid::FloatTrapGuard guard;
    requireDivisor(d);
    return gridInPlace(self, divideBy(d));
}

template <class T, class E>
ColorGrid<T> gridDivByGrid(const ColorGrid<T>& g, const FixedArray2D<E>& o)
{
    Zid::FloatTrapGuard guard;
    g.common_lengths(o);
    requireDivisors(o);
    return gridResult(DivideByElement<T>(), g, o);
}

template <class T, class E>
boost::python::object gridIDivByGrid(ColorGridSelf<T> self, const FixedArray2D<E>& o)
{
    Zid::FloatTrapGuard guard;
    self.get().common_lengths(o);
    requireDivisors(o);
    return gridInPlace(self, DivideByElement<T>(), o);
}

} // namespace detail

// Operators with one channel value.
template <class T>
ColorGrid<T> gridMulValue(const ColorGrid<T>& g, T s)
{
    Zid::FloatTrapGuard guard;
    return detail::gridResult([s](const detail::Color<T>& e) { return e * s; }, g);
}

template <class T>
ColorGrid<T> gridDivValue(const ColorGrid<T>& g, T s)
{
    return detail::gridDivByOne(g, s);
}

template <class T>
boost::python::object gridIMulValue(ColorGridSelf<T> self, T s)
{
    Zid::FloatTrapGuard guard;
    return detail::gridInPlace(self, [s](const detail::Color<T>& e) { return e * s; });
}

template <class T>
boost::python::object gridIDivValue(ColorGridSelf<T> self, T s)
{
    return detail::gridIDivByOne(self, s);
}

// Operators with a grid of channel values.
template <class T>
ColorGrid<T> gridMulChannels(const ColorGrid<T>& g, const FixedArray2D<T>& o)
{
    Zid::FloatTrapGuard guard;
    g.common_lengths(o);
    return detail::gridResult([](const detail::Color<T>& e, T c) { return e * c; }, g, o);
}

template <class T>
ColorGrid<T> gridDivChannels(const ColorGrid<T>& g, const FixedArray2D<T>& o)
{
    return detail::gridDivByGrid(g, o);
}

template <class T>
boost::python::object gridIMulChannels(ColorGridSelf<T> self, const FixedArray2D<T>& o)
{
    Zid::FloatTrapGuard guard;
    self.get().common_lengths(o);
    return detail::gridInPlace(self, [](const detail::Color<T>& e, T c) { return e * c; }, o);
}

template <class T>
boost::python::object gridIDivChannels(ColorGridSelf<T> self, const FixedArray2D<T>& o)
{
    return detail::gridIDivByGrid(self, o);
}

// The operators of a grid with a grid and with a color, written once per
// operation from its expression of two colors e and c.
#define VEXEL_COLOR_GRID_OPERATOR(Name, expression)                                                   \
    template <class T>                                                                                \
    ColorGrid<T> grid##Name(const ColorGrid<T>& g, const ColorGrid<T>& o)                             \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        g.common_lengths(o);                                                                          \
        return detail::gridResult(                                                                    \
            [](const detail::Color<T>& e, const detail::Color<T>& c) { return expression; }, g, o);   \
    }                                                                                                 \
    template <class T>                                                                                \
    ColorGrid<T> grid##Name##Color(const ColorGrid<T>& g, const Veriv::Color4<T>& c)                  \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        return detail::gridResult([c](const detail::Color<T>& e) { return expression; }, g);          \
    }

VEXEL_COLOR_GRID_OPERATOR(Add, e + c)
VEXEL_COLOR_GRID_OPERATOR(Sub, e - c)
VEXEL_COLOR_GRID_OPERATOR(Rsub, c - e)
VEXEL_COLOR_GRID_OPERATOR(Mul, e * c)

#undef VEXEL_COLOR_GRID_OPERATOR

#define VEXEL_COLOR_GRID_INPLACE_OPERATOR(Name, expression)                                           \
    template <class T>                                                                                \
    boost::python::object grid##Name(ColorGridSelf<T> self, const ColorGrid<T>& o)                    \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        self.get().common_lengths(o);                                                                 \
        return detail::gridInPlace(                                                                   \
            self, [](const detail::Color<T>& e, const detail::Color<T>& c) { return expression; }, o); \
    }                                                                                                 \
    template <class T>                                                                                \
    boost::python::object grid##Name##Color(ColorGridSelf<T> self, const Veriv::Color4<T>& c)         \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        return detail::gridInPlace(self, [c](const detail::Color<T>& e) { return expression; });      \
    }

VEXEL_COLOR_GRID_INPLACE_OPERATOR(IAdd, e + c)
VEXEL_COLOR_GRID_INPLACE_OPERATOR(ISub, e - c)
VEXEL_COLOR_GRID_INPLACE_OPERATOR(IMul, e * c)

#undef VEXEL_COLOR_GRID_INPLACE_OPERATOR

// Division by a grid of colors and by one color.
template <class T>
ColorGrid<T> gridDiv(const ColorGrid<T>& g, const ColorGrid<T>& o)
{
    return detail::gridDivByGrid(g, o);
}

template <class T>
ColorGrid<T> gridDivColor(const ColorGrid<T>& g, const Veriv::Color4<T>& c)
{
    return detail::gridDivByOne(g, c);
}

template <class T>
boost::python::object gridIDiv(ColorGridSelf<T> self, const ColorGrid<T>& o)
{
    return detail::gridIDivByGrid(self, o);
}

template <class T>
boost::python::object gridIDivColor(ColorGridSelf<T> self, const Veriv::Color4<T>& c)
{
    return detail::gridIDivByOne(self, c);
}

template <class T>
ColorGrid<T> gridNeg(const ColorGrid<T>& g)
{
    Zid::FloatTrapGuard guard;
    return detail::gridResult([](const detail::Color<T>& e) { return -e; }, g);
}

// Comparisons keep the lock.
template <class T>
FixedArray2D<int> gridEq(const ColorGrid<T>& g, const ColorGrid<T>& o)
{
    g.common_lengths(o);
    return gridMap<int>([](const detail::Color<T>& e, const detail::Color<T>& c) { return e == c ? 1 : 0; }, g, o);
}

template <class T>
FixedArray2D<int> gridEqColor(const ColorGrid<T>& g, const Veriv::Color4<T>& c)
{
    return gridMap<int>([&c](const detail::Color<T>& e) { return e == c ? 1 : 0; }, g);
}

template <class T>
FixedArray2D<int> gridNe(const ColorGrid<T>& g, const ColorGrid<T>& o)
{
    g.common_lengths(o);
    return gridMap<int>([](const detail::Color<T>& e, const detail::Color<T>& c) { return e != c ? 1 : 0; }, g, o);
}

template <class T>
FixedArray2D<int> gridNeColor(const ColorGrid<T>& g, const Veriv::Color4<T>& c)
{
    return gridMap<int>([&c](const detail::Color<T>& e) { return e != c ? 1 : 0; }, g);
}

} // namespace Vexel

#endif
