#ifndef VEXEL_COLOR4ARRAY2DOPERATORS_H
#define VEXEL_COLOR4ARRAY2DOPERATORS_H

// Element-wise operators of the color grids. Self is the left operand; the
// other is a grid of the same lengths, a grid of channel values (its one
// number combines with all four channels), one color or one channel value.
// Every test (the lengths, and for byte channels every divisor) runs with
// the interpreter lock held, before anything is allocated or written; then
// the lock is released for one pass over the elements, y outer and x inner,
// each operand read through its own strides, on the calling thread. An
// operand element is read before the element of self it combines with is
// written, so self's own views are sound operands (a *= a.r squares red).
// The in-place forms hand back the receiver object itself. Comparisons keep
// the lock and give a grid of 1 and 0.

#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>

#include <core/PyLock.h>
#include <veriv/Color4.h>
#include <veriv/VerivWrapping.h>
#include <zid/FloatControl.h>

#include <cstddef>
#include <type_traits>

#include "FixedArray2D.h"

namespace Vexel {

template <class T>
using ColorGrid = FixedArray2D<Veriv::Color4<T>>;

template <class T>
using ColorGridSelf = boost::python::back_reference<ColorGrid<T>&>;

namespace detail {

// Rows back to back, x fastest: element (x, y) is element (x + y * lengthX, 0).
template <class E>
bool isPacked(const FixedArray2D<E>& g)
{
    return g.strideX() == 1 && g.strideY() == g.lengthX();
}

template <class E>
bool isPacked(const E&)
{
    return true;
}

// Sets element (x, y) of out to f(x, y) for every element of out's lengths.
// When every grid involved is packed, one flat pass over (i, 0) replaces
// the two loops (the same elements, in the same order).
template <class R, class F>
void gridFill(FixedArray2D<R>& out, bool packed, F f)
{
    if (packed)
    {
        const size_t n = out.len();
        for (size_t i = 0; i < n; ++i)
            out(i, 0) = f(i, 0);
        return;
    }
    for (size_t y = 0; y < out.lengthY(); ++y)
        for (size_t x = 0; x < out.lengthX(); ++x)
            out(x, y) = f(x, y);
}

// The elements of self's lengths, element (x, y) from f(x, y).
template <class R, class G, class F>
FixedArray2D<R> gridMap(const G& self, bool packed, F f)
{
    FixedArray2D<R> result(static_cast<Py_ssize_t>(self.lengthX()), static_cast<Py_ssize_t>(self.lengthY()),
                           LeaveUninitialized);
    gridFill(result, packed && isPacked(self), f);
    return result;
}

template <class T, class Operand, class F>
ColorGrid<T> gridResult(const ColorGrid<T>& self, const Operand& operand, F f)
{
    PyReleaseLock unlocked;
    return gridMap<Veriv::Color4<T>>(self, isPacked(operand), f);
}

template <class T, class Operand, class F>
boost::python::object gridInPlace(ColorGridSelf<T> self, const Operand& operand, F f)
{
    {
        ColorGrid<T>& grid = self.get();
        PyReleaseLock unlocked;
        gridFill(grid, isPacked(grid) && isPacked(operand), f);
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
        for (size_t y = 0; y < divisors.lengthY(); ++y)
            for (size_t x = 0; x < divisors.lengthX(); ++x)
                requireDivisor(divisors(x, y));
    }
}

} // namespace detail

// Operators with one channel value.
template <class T>
ColorGrid<T> gridMulValue(const ColorGrid<T>& g, T s)
{
    Zid::FloatTrapGuard guard;
    return detail::gridResult(g, s, [&](size_t x, size_t y) { return g(x, y) * s; });
}

template <class T>
ColorGrid<T> gridDivValue(const ColorGrid<T>& g, T s)
{
    Zid::FloatTrapGuard guard;
    detail::requireDivisor(s);
    return detail::gridResult(g, s, [&](size_t x, size_t y) { return g(x, y) / s; });
}

template <class T>
boost::python::object gridIMulValue(ColorGridSelf<T> self, T s)
{
    Zid::FloatTrapGuard guard;
    const ColorGrid<T>& g = self.get();
    return detail::gridInPlace(self, s, [&](size_t x, size_t y) { return g(x, y) * s; });
}

template <class T>
boost::python::object gridIDivValue(ColorGridSelf<T> self, T s)
{
    Zid::FloatTrapGuard guard;
    detail::requireDivisor(s);
    const ColorGrid<T>& g = self.get();
    return detail::gridInPlace(self, s, [&](size_t x, size_t y) { return g(x, y) / s; });
}

// Operators with a grid of channel values.
template <class T>
ColorGrid<T> gridMulChannels(const ColorGrid<T>& g, const FixedArray2D<T>& o)
{
    Zid::FloatTrapGuard guard;
    g.common_lengths(o);
    return detail::gridResult(g, o, [&](size_t x, size_t y) { return g(x, y) * o(x, y); });
}

template <class T>
ColorGrid<T> gridDivChannels(const ColorGrid<T>& g, const FixedArray2D<T>& o)
{
    Zid::FloatTrapGuard guard;
    g.common_lengths(o);
    detail::requireDivisors(o);
    return detail::gridResult(g, o, [&](size_t x, size_t y) { return g(x, y) / o(x, y); });
}

template <class T>
boost::python::object gridIMulChannels(ColorGridSelf<T> self, const FixedArray2D<T>& o)
{
    Zid::FloatTrapGuard guard;
    const ColorGrid<T>& g = self.get();
    g.common_lengths(o);
    return detail::gridInPlace(self, o, [&](size_t x, size_t y) { return g(x, y) * o(x, y); });
}

template <class T>
boost::python::object gridIDivChannels(ColorGridSelf<T> self, const FixedArray2D<T>& o)
{
    Zid::FloatTrapGuard guard;
    const ColorGrid<T>& g = self.get();
    g.common_lengths(o);
    detail::requireDivisors(o);
    return detail::gridInPlace(self, o, [&](size_t x, size_t y) { return g(x, y) / o(x, y); });
}

// The operators of a grid with a grid and with a color, written once per
// operation from its expression of two colors e and c; check marks the
// divisions, whose divisors are tested first.
#define VEXEL_COLOR_GRID_OPERATOR(Name, expression, check)                                            \
    template <class T>                                                                                \
    ColorGrid<T> grid##Name(const ColorGrid<T>& g, const ColorGrid<T>& o)                             \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        g.common_lengths(o);                                                                          \
        if (check)                                                                                    \
            detail::requireDivisors(o);                                                               \
        return detail::gridResult(g, o, [&](size_t x, size_t y) {                                     \
            const Veriv::Color4<T>& e = g(x, y);                                                      \
            const Veriv::Color4<T>& c = o(x, y);                                                      \
            return expression;                                                                        \
        });                                                                                           \
    }                                                                                                 \
    template <class T>                                                                                \
    ColorGrid<T> grid##Name##Color(const ColorGrid<T>& g, const Veriv::Color4<T>& c)                  \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        if (check)                                                                                    \
            detail::requireDivisor(c);                                                                \
        return detail::gridResult(g, c, [&](size_t x, size_t y) {                                     \
            const Veriv::Color4<T>& e = g(x, y);                                                      \
            return expression;                                                                        \
        });                                                                                           \
    }

VEXEL_COLOR_GRID_OPERATOR(Add, e + c, false)
VEXEL_COLOR_GRID_OPERATOR(Sub, e - c, false)
VEXEL_COLOR_GRID_OPERATOR(Rsub, c - e, false)
VEXEL_COLOR_GRID_OPERATOR(Mul, e * c, false)
VEXEL_COLOR_GRID_OPERATOR(Div, e / c, true)

#undef VEXEL_COLOR_GRID_OPERATOR

#define VEXEL_COLOR_GRID_INPLACE_OPERATOR(Name, expression, check)                                    \
    template <class T>                                                                                \
    boost::python::object grid##Name(ColorGridSelf<T> self, const ColorGrid<T>& o)                    \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        const ColorGrid<T>& g = self.get();                                                           \
        g.common_lengths(o);                                                                          \
        if (check)                                                                                    \
            detail::requireDivisors(o);                                                               \
        return detail::gridInPlace(self, o, [&](size_t x, size_t y) {                                 \
            const Veriv::Color4<T> e = g(x, y);                                                       \
            const Veriv::Color4<T> c = o(x, y);                                                       \
            return expression;                                                                        \
        });                                                                                           \
    }                                                                                                 \
    template <class T>                                                                                \
    boost::python::object grid##Name##Color(ColorGridSelf<T> self, const Veriv::Color4<T>& c)         \
    {                                                                                                 \
        Zid::FloatTrapGuard guard;                                                                    \
        if (check)                                                                                    \
            detail::requireDivisor(c);                                                                \
        const ColorGrid<T>& g = self.get();                                                           \
        return detail::gridInPlace(self, c, [&](size_t x, size_t y) {                                 \
            const Veriv::Color4<T> e = g(x, y);                                                       \
            return expression;                                                                        \
        });                                                                                           \
    }

VEXEL_COLOR_GRID_INPLACE_OPERATOR(IAdd, e + c, false)
VEXEL_COLOR_GRID_INPLACE_OPERATOR(ISub, e - c, false)
VEXEL_COLOR_GRID_INPLACE_OPERATOR(IMul, e * c, false)
VEXEL_COLOR_GRID_INPLACE_OPERATOR(IDiv, e / c, true)

#undef VEXEL_COLOR_GRID_INPLACE_OPERATOR

template <class T>
ColorGrid<T> gridNeg(const ColorGrid<T>& g)
{
    Zid::FloatTrapGuard guard;
    return detail::gridResult(g, g, [&](size_t x, size_t y) { return -g(x, y); });
}

template <class T>
FixedArray2D<int> gridEq(const ColorGrid<T>& g, const ColorGrid<T>& o)
{
    g.common_lengths(o);
    return detail::gridMap<int>(g, detail::isPacked(o),
                                 [&](size_t x, size_t y) { return g(x, y) == o(x, y) ? 1 : 0; });
}

template <class T>
FixedArray2D<int> gridEqColor(const ColorGrid<T>& g, const Veriv::Color4<T>& c)
{
    return detail::gridMap<int>(g, true, [&](size_t x, size_t y) { return g(x, y) == c ? 1 : 0; });
}

template <class T>
FixedArray2D<int> gridNe(const ColorGrid<T>& g, const ColorGrid<T>& o)
{
    g.common_lengths(o);
    return detail::gridMap<int>(g, detail::isPacked(o),
                                 [&](size_t x, size_t y) { return g(x, y) != o(x, y) ? 1 : 0; });
}

template <class T>
FixedArray2D<int> gridNeColor(const ColorGrid<T>& g, const Veriv::Color4<T>& c)
{
    return detail::gridMap<int>(g, true, [&](size_t x, size_t y) { return g(x, y) != c ? 1 : 0; });
}

} // namespace Vexel

#endif
