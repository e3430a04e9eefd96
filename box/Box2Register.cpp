// The Python classes Box2s, Box2i, Box2f, Box2d, rows in definition order.

#include "BoxRegister.h"

#include "BoxRegisterRows.h"

namespace Vexel {

namespace bp = boost::python;

// Builds the Python class of a two-dimensional box by passing one class_ object through the shared
// bind helpers, then instantiates that for four base types. Each helper adds its rows to the same
// Python class, so call order is definition order.
template <class V>
bp::class_<Veriv::Box<V>> register_Box2()
{
    bp::class_<Veriv::Box<V>> cls(pythonClassName<Veriv::Box<V>>());
    bindBoxConstructors(cls);
    bindBoxCorners(cls);
    bindBoxEquality(cls);
    cls.def("__repr__", &boxRepr<V>);
    // False leaves out the array overload of intersects, so only its point and box forms are
    // bound.
    bindBoxOperations<V, false>(cls);
    return cls;
}

template bp::class_<Veriv::Box<Veriv::Vec2<short>>> register_Box2<Veriv::Vec2<short>>();
template bp::class_<Veriv::Box<Veriv::Vec2<int>>> register_Box2<Veriv::Vec2<int>>();
template bp::class_<Veriv::Box<Veriv::Vec2<float>>> register_Box2<Veriv::Vec2<float>>();
template bp::class_<Veriv::Box<Veriv::Vec2<double>>> register_Box2<Veriv::Vec2<double>>();

} // namespace Vexel
