#ifndef VEXEL_COPYMETHODS_H
#define VEXEL_COPYMETHODS_H

// __copy__ and __deepcopy__ of a bound value class: both return a copy made
// by the value's copy constructor (for an array, one that shares its
// storage); the memo of __deepcopy__ is not used.

#include <boost/python/dict.hpp>

namespace Vexel {

template <class V>
V copyValue(const V& value)
{
    return V(value);
}

template <class V>
V deepcopyValue(const V& value, boost::python::dict&)
{
    return copyValue(value);
}

template <class V, class Cls>
void bindCopyMethods(Cls& cls)
{
    cls.def("__copy__", &copyValue<V>);
    cls.def("__deepcopy__", &deepcopyValue<V>);
}

} // namespace Vexel

#endif
