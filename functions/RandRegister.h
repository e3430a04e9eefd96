#ifndef VEXEL_RANDREGISTER_H
#define VEXEL_RANDREGISTER_H

// The Python classes of the math layer's generators (register_Rand<R>, one
// instance per generator row of the functions class table), and the classes
// other modules use to hand such a generator to Python: wrap returns a new
// reference to a new Python object holding a copy of it (the class must be
// registered; the interpreter lock must be held).

#include <Python.h>
#include <boost/python/class_fwd.hpp>

#include <veriv/Rand32.h>
#include <veriv/Rand48.h>

namespace Vexel {

template <class R>
boost::python::class_<R> register_Rand();

// The same, for a module that makes the generator classes without the class
// tables.
boost::python::class_<Veriv::Rand32> register_Rand32();
boost::python::class_<Veriv::Rand48> register_Rand48();

class Rand32
{
  public:
    static PyObject* wrap(const Veriv::Rand32& rand);
};

class Rand48
{
  public:
    static PyObject* wrap(const Veriv::Rand48& rand);
};

} // namespace Vexel

#endif
