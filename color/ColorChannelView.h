#ifndef VEXEL_COLORCHANNELVIEW_H
#define VEXEL_COLORCHANNELVIEW_H

// The channel views of the color arrays (r, g, b, a): an array of the
// channel type over one channel of every element, sharing the colors'
// storage and keeping it alive; nothing is copied.
//   1-D: the vector arrays' component view (vec/VecArrayComponent.h), so a
//        view of a masked array follows its selection;
//   2-D: the grid's lengths and row stride, four times its element stride.
// No view forms an element address of an empty array.

#include <core/FixedArray.h>
#include <vec/VecArrayComponent.h>
#include <veriv/Color4.h>

#include "FixedArray2D.h"

namespace Vexel {

template <class C, int Channel>
FixedArray<typename C::BaseType> colorChannelView(FixedArray<C>& a)
{
    return vecArrayComponent<C, Channel>(a);
}

template <class T, int Channel>
FixedArray2D<T> colorChannelView(FixedArray2D<Veriv::Color4<T>>& a)
{
    static_assert(Veriv::hasPackedColor4Layout<T> && Channel >= 0 && Channel < 4);
    T* channels = reinterpret_cast<T*>(a.data());
    if (a.len() > 0)
        channels += Channel;
    return FixedArray2D<T>(channels, a.lengthX(), a.lengthY(), 4 * a.strideX(), a.strideY(), a.handle());
}

// The getters of the properties, each naming one form.
template <class C, int Channel>
inline constexpr FixedArray<typename C::BaseType> (*arrayChannelView)(FixedArray<C>&) =
    &colorChannelView<C, Channel>;
template <class T, int Channel>
inline constexpr FixedArray2D<T> (*gridChannelView)(FixedArray2D<Veriv::Color4<T>>&) =
    &colorChannelView<T, Channel>;

} // namespace Vexel

#endif
