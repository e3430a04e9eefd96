#ifndef VEXEL_BOXMATRIXPRODUCTS_H
#define VEXEL_BOXMATRIXPRODUCTS_H

// A three-dimensional box times a 4x4 matrix: the bound of the transformed
// box, as a new box or in place. Both run in a floating-point trap scope;
// the in-place form computes the whole result before it writes, so an
// error leaves the box unchanged, and hands back the receiver object.

#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>

#include <veriv/BoxTransform.h>
#include <zid/FloatControl.h>

namespace Vexel {

template <class V, class T>
Veriv::Box<V> boxTimesMatrix(const Veriv::Box<V>& box, const Veriv::Matrix44<T>& m)
{
    Zid::FloatTrapGuard guard;
    return Veriv::transform(box, m);
}

template <class V, class T>
boost::python::object boxTimesMatrixInPlace(boost::python::back_reference<Veriv::Box<V>&> self,
                                            const Veriv::Matrix44<T>& m)
{
    Zid::FloatTrapGuard guard;
    const Veriv::Box<V> result = Veriv::transform(self.get(), m);
    self.get() = result;
    return self.source();
}

} // namespace Vexel

#endif
