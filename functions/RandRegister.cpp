/*
 * Forwards to register_Rand, whose instantiations must come from a source file that includes
 * RandRegisterRows.h.
 */
#include "RandRegister.h"

#include <boost/python/class.hpp>

namespace Vexel {

boost::python::class_<Veriv::Rand32> register_Rand32() { return register_Rand<Veriv::Rand32>(); }

boost::python::class_<Veriv::Rand48> register_Rand48() { return register_Rand<Veriv::Rand48>(); }

} // namespace Vexel
