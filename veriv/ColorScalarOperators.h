#ifndef VERIV_COLORSCALAROPERATORS_H
#define VERIV_COLORSCALAROPERATORS_H

// A number on the left of a color: the number made a color of that value in
// every channel, then the color operator. For the color templates that
// IsColor names (Color3.h and Color4.h specialize it).

#include <type_traits>

namespace Veriv {

template <class C>
struct IsColor : std::false_type
{
};

template <template <class> class C, class T>
using ColorOf = std::enable_if_t<IsColor<C<T>>::value, C<T>>;

template <template <class> class C, class T>
ColorOf<C, T> operator+(T a, const C<T>& c)
{
    return C<T>(a) + c;
}

template <template <class> class C, class T>
ColorOf<C, T> operator-(T a, const C<T>& c)
{
    return C<T>(a) - c;
}

template <template <class> class C, class T>
ColorOf<C, T> operator*(T a, const C<T>& c)
{
    return C<T>(a) * c;
}

// a divided by each channel; every channel is tested first.
template <template <class> class C, class T>
ColorOf<C, T> operator/(T a, const C<T>& c)
{
    return C<T>(a) / c;
}

} // namespace Veriv

#endif
