// The Python form of a generator that another module hands over: a new
// object of the registered class, holding a copy.

#include "RandRegister.h"

#include <boost/python/object.hpp>

namespace Vexel {

namespace bp = boost::python;

PyObject* Rand32::wrap(const Veriv::Rand32& rand)
{
    return bp::incref(bp::object(rand).ptr());
}

PyObject* Rand48::wrap(const Veriv::Rand48& rand)
{
    return bp::incref(bp::object(rand).ptr());
}

} // namespace Vexel
