#include "RandRegister.h"

#include <boost/python/args.hpp>
#include <boost/python/class.hpp>
#include <boost/python/def.hpp>
#include <boost/python/object.hpp>

#include <vec/CopyMethods.h>

#include "RandMembers.h"
#include "SphereRandArrays.h"

namespace Vexel {

namespace bp = boost::python;

bp::class_<Veriv::Rand32> register_Rand32()
{
    bp::class_<Veriv::Rand32> cls = defineRandMembers<Veriv::Rand32>(
        "Rand32",
        "r.nextf() -- return the next floating-point value in the uniformly-distributed sequence\n"
        "r.nextf(float, float) -- return the next floating-point value in the uniformly-distributed sequence");
    bp::def("hollowSphereRand", &sphereRandArray<HollowSphereDraw>, (bp::arg("randObj"), bp::arg("num")),
            "hollowSphereRand(randObj,num) return XYZ vectors uniformly distributed across the surface of a "
            "sphere generated from the given Rand32 object");
    bp::def("solidSphereRand", &sphereRandArray<SolidSphereDraw>, (bp::arg("randObj"), bp::arg("num")),
            "solidSphereRand(randObj,num) return XYZ vectors uniformly distributed through the volume of a "
            "sphere generated from the given Rand32 object");
    bindCopyMethods<Veriv::Rand32>(cls);
    return cls;
}

bp::class_<Veriv::Rand48> register_Rand48()
{
    bp::class_<Veriv::Rand48> cls = defineRandMembers<Veriv::Rand48>(
        "Rand48",
        "r.nextf() -- return the next double value in the uniformly-distributed sequence\n"
        "r.nextf(double,double) -- return the next double value in the uniformly-distributed sequence");
    bindCopyMethods<Veriv::Rand48>(cls);
    return cls;
}

PyObject* Rand32::wrap(const Veriv::Rand32& rand)
{
    return bp::incref(bp::object(rand).ptr());
}

PyObject* Rand48::wrap(const Veriv::Rand48& rand)
{
    return bp::incref(bp::object(rand).ptr());
}

} // namespace Vexel
