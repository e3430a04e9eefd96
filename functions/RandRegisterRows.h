#ifndef VEXEL_RANDREGISTERROWS_H
#define VEXEL_RANDREGISTERROWS_H

// The generator classes: register_Rand<R>, instantiated once per generator
// row of the functions class table. The members of RandMembers.h, then the
// module functions that fill arrays from the generator, where it has them,
// then the copies.

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>
#include <boost/python/def.hpp>

#include <vec/CopyMethods.h>

#include "FunctionsClassTable.h"
#include "RandMembers.h"
#include "RandRegisterTraits.h"
#include "SphereRandArrays.h"

namespace Vexel {

template <class R>
boost::python::class_<R> register_Rand()
{
    namespace bp = boost::python;
    using Own = RandRegisterTraits<R>;
    bp::class_<R> cls = defineRandMembers<R>(pythonClassName<R>(), Own::nextfDoc);
    if constexpr (Own::fillsSphereArrays)
    {
        bp::def("hollowSphereRand", &sphereRandArray<HollowSphereDraw>, (bp::arg("randObj"), bp::arg("num")),
                "hollowSphereRand(randObj,num) return XYZ vectors uniformly distributed across the surface of a "
                "sphere generated from the given Rand32 object");
        bp::def("solidSphereRand", &sphereRandArray<SolidSphereDraw>, (bp::arg("randObj"), bp::arg("num")),
                "solidSphereRand(randObj,num) return XYZ vectors uniformly distributed through the volume of a "
                "sphere generated from the given Rand32 object");
    }
    bindCopyMethods<R>(cls);
    return cls;
}

} // namespace Vexel

#endif
