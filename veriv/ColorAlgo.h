#ifndef VERIV_COLORALGO_H
#define VERIV_COLORALGO_H

// Conversion between RGB and HSV by the hexcone model, computed in double on
// channels in [0, 1], the hue a fraction of a full turn:
//   rgb -> hsv: v = max, s = (max - min) / max (0 when max is 0), the hue
//               from the largest channel, divided by 6 and wrapped into
//               [0, 1);
//   hsv -> rgb: hue * 6 split into a sextant and a fraction. A hue outside
//               [0, 1] wraps (the sextant is taken modulo 6); a NaN or
//               infinite hue counts as 0. Every channel is written.
// Nothing is clamped.
//
// The color forms convert channel types: float (and double) channels are
// widened to double and each result rounded back; unsigned-char channels
// are divided by 255 (three channels: in double; four channels: in float,
// then widened), and each result is multiplied by 255 in double and
// truncated into the channel by narrowTo. Alpha is copied as it is (through
// the same scaling for unsigned char, which gives every value back).

#include "Color3.h"
#include "Color4.h"
#include "Vec3.h"
#include "VerivNarrow.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace Veriv {

inline Vec3<double> hsvToRgbDouble(const Vec3<double>& hsv)
{
    const double saturation = hsv.y;
    const double value = hsv.z;
    double h6 = hsv.x * 6.0;
    if (!std::isfinite(h6))
        h6 = 0.0;
    const double start = std::floor(h6);
    const double f = h6 - start;
    double sextant = std::fmod(start, 6.0); // exact: start is an integer
    if (sextant < 0.0)
        sextant += 6.0;
    const int i = static_cast<int>(sextant);

    const double p = value * (1.0 - saturation);
    const double q = value * (1.0 - saturation * f);
    const double t = value * (1.0 - saturation * (1.0 - f));
    switch (i)
    {
    case 0:
        return Vec3<double>(value, t, p);
    case 1:
        return Vec3<double>(q, value, p);
    case 2:
        return Vec3<double>(p, value, t);
    case 3:
        return Vec3<double>(p, q, value);
    case 4:
        return Vec3<double>(t, p, value);
    default:
        return Vec3<double>(value, p, q);
    }
}

inline Vec3<double> rgbToHsvDouble(const Vec3<double>& rgb)
{
    const double r = rgb.x, g = rgb.y, b = rgb.z;
    const double largest = std::max(r, std::max(g, b));
    const double smallest = std::min(r, std::min(g, b));
    const double range = largest - smallest;
    const double value = largest;
    const double saturation = largest != 0.0 ? range / largest : 0.0;

    double hue = 0.0;
    if (saturation != 0.0 && range != 0.0)
    {
        if (r == largest)
            hue = (g - b) / range;
        else if (g == largest)
            hue = 2.0 + (b - r) / range;
        else
            hue = 4.0 + (r - g) / range;
        hue /= 6.0;
        if (hue < 0.0)
            hue += 1.0;
        if (hue >= 1.0)
            hue -= 1.0;
    }
    return Vec3<double>(hue, saturation, value);
}

namespace colorDetail {

template <class T>
inline constexpr bool isByteChannel = std::is_same_v<T, unsigned char>;

template <class T>
void checkChannelType()
{
    static_assert(std::is_floating_point_v<T> || isByteChannel<T>, "float, double or unsigned char channels");
}

// A channel in [0, 1] units, in double. Bytes of four-channel colors are
// divided in float.
template <class T, bool fourChannels>
double toUnit(T c)
{
    checkChannelType<T>();
    if constexpr (isByteChannel<T>)
    {
        if constexpr (fourChannels)
            return static_cast<double>(static_cast<float>(c) / 255.0f);
        else
            return static_cast<double>(c) / 255.0;
    }
    else
    {
        return static_cast<double>(c);
    }
}

template <class T>
T fromUnit(double c)
{
    if constexpr (isByteChannel<T>)
        return narrowTo<T>(c * 255.0);
    else
        return static_cast<T>(c);
}

template <class T, bool fourChannels, class F>
Vec3<T> convert3(const Vec3<T>& c, F f)
{
    const Vec3<double> d = f(Vec3<double>(toUnit<T, fourChannels>(c.x), toUnit<T, fourChannels>(c.y),
                                          toUnit<T, fourChannels>(c.z)));
    return Vec3<T>(fromUnit<T>(d.x), fromUnit<T>(d.y), fromUnit<T>(d.z));
}

template <class T, class F>
Color4<T> convert4(const Color4<T>& c, F f)
{
    const Vec3<T> rgb = convert3<T, true>(Vec3<T>(c.r, c.g, c.b), f);
    return Color4<T>(rgb.x, rgb.y, rgb.z, fromUnit<T>(toUnit<T, true>(c.a)));
}

} // namespace colorDetail

template <class T>
Color3<T> hsv2rgb(const Color3<T>& hsv)
{
    return colorDetail::convert3<T, false>(hsv, hsvToRgbDouble);
}

template <class T>
Color3<T> rgb2hsv(const Color3<T>& rgb)
{
    return colorDetail::convert3<T, false>(rgb, rgbToHsvDouble);
}

template <class T>
Color4<T> hsv2rgb(const Color4<T>& hsv)
{
    return colorDetail::convert4(hsv, hsvToRgbDouble);
}

template <class T>
Color4<T> rgb2hsv(const Color4<T>& rgb)
{
    return colorDetail::convert4(rgb, rgbToHsvDouble);
}

} // namespace Veriv

#endif
