#ifndef VEXEL_BOXMEMBERS_H
#define VEXEL_BOXMEMBERS_H

// Corner access and the text form of the box classes. The corners are
// handed out as copies; the text embeds the corner objects' own repr().

#include <Python.h>

#include <boost/python/extract.hpp>
#include <boost/python/handle.hpp>
#include <boost/python/object.hpp>

#include <string>

#include <veriv/Box.h>

#include "BoxClassName.h"

namespace Vexel {

template <class V>
V boxMinCopy(Veriv::Box<V>& box)
{
    return box.min;
}

template <class V>
V boxMaxCopy(Veriv::Box<V>& box)
{
    return box.max;
}

template <class V>
void boxSetMin(Veriv::Box<V>& box, const V& point)
{
    box.min = point;
}

template <class V>
void boxSetMax(Veriv::Box<V>& box, const V& point)
{
    box.max = point;
}

namespace detail {

template <class V>
std::string cornerRepr(const V& corner)
{
    const boost::python::object object(corner);
    const boost::python::object text(boost::python::handle<>(PyObject_Repr(object.ptr())));
    return boost::python::extract<std::string>(text)();
}

} // namespace detail

template <class V>
std::string boxRepr(const Veriv::Box<V>& box)
{
    const std::string min = detail::cornerRepr(box.min);
    const std::string max = detail::cornerRepr(box.max);
    return std::string(pythonClassName<Veriv::Box<V>>()) + "(" + min + ", " + max + ")";
}

} // namespace Vexel

#endif
