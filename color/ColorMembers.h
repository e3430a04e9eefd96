#ifndef VEXEL_COLORMEMBERS_H
#define VEXEL_COLORMEMBERS_H

// The color members that are neither constructors nor arithmetic:
// channel-wise ordering, HSV and RGB conversion, setValue and getValue.
//
// Ordering: a <= b when every channel of a is <= b's, a < b when besides
// they differ; >= and > likewise. Two colors may be neither <= nor >= each
// other, and a NaN channel makes all four false.
//
// hsv2rgb and rgb2hsv are Veriv's conversions (veriv/ColorAlgo.h), of self
// or of a tuple read as a color; self is not changed.

#include <boost/python/tuple.hpp>

#include <vec/VecComparison.h>
#include <veriv/ColorAlgo.h>
#include <zid/FloatControl.h>

#include "ColorArithmetic.h"

namespace Vexel {

template <class C>
bool colorLt(const C& a, const C& b)
{
    return detail::allGreaterEqual(b, a) && a != b;
}

template <class C>
bool colorGt(const C& a, const C& b)
{
    return detail::allGreaterEqual(a, b) && a != b;
}

template <class C>
bool colorLe(const C& a, const C& b)
{
    return detail::allGreaterEqual(b, a);
}

template <class C>
bool colorGe(const C& a, const C& b)
{
    return detail::allGreaterEqual(a, b);
}

template <class C>
C colorHsv2rgb(const C& c)
{
    Zid::FloatTrapGuard guard;
    return Veriv::hsv2rgb(c);
}

template <class C>
C colorHsv2rgbTuple(const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return Veriv::hsv2rgb(colorTuple<C>(t));
}

template <class C>
C colorRgb2hsv(const C& c)
{
    Zid::FloatTrapGuard guard;
    return Veriv::rgb2hsv(c);
}

template <class C>
C colorRgb2hsvTuple(const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    return Veriv::rgb2hsv(colorTuple<C>(t));
}

template <class C>
void colorSetValue(C& c, const C& other)
{
    Zid::FloatTrapGuard guard;
    c = other;
}

template <class C>
void colorSetValueTuple(C& c, const boost::python::tuple& t)
{
    Zid::FloatTrapGuard guard;
    c = colorTuple<C>(t);
}

template <class C>
void colorGetValue(const C& c, C& destination)
{
    c.getValue(destination);
}

} // namespace Vexel

#endif
