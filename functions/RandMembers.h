#ifndef VEXEL_RANDMEMBERS_H
#define VEXEL_RANDMEMBERS_H

// The members of the generator classes, written once over the generator R
// (Rand32 or Rand48), in the order Python must see. The draws that compute
// with floats run in the trap scope; the plain draws are bound directly.
// The sphere draws read only the class of their vector argument, which
// chooses the dimension and element type of the point; they are tried in
// the order V2d, V2f, V3d, V3f.

#include <boost/python/class.hpp>
#include <boost/python/init.hpp>

#include <veriv/RandDraws.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <zid/FloatControl.h>

#include <cstdint>

namespace Vexel {

template <class R>
struct RandMembers
{
    using Float = decltype(std::declval<R&>().nextf());

    static Float nextfInRange(R& rand, Float rangeMin, Float rangeMax)
    {
        Zid::FloatTrapGuard guard;
        return rand.nextf(rangeMin, rangeMax);
    }

    static float nextGauss(R& rand)
    {
        Zid::FloatTrapGuard guard;
        return Veriv::gaussRand(rand);
    }
};

// The three point draws of the math layer, each for any vector type V.
struct GaussSphereDraw
{
    template <class V, class R>
    static V draw(R& rand) { return Veriv::gaussSphereRand<V>(rand); }
};

struct HollowSphereDraw
{
    template <class V, class R>
    static V draw(R& rand) { return Veriv::hollowSphereRand<V>(rand); }
};

struct SolidSphereDraw
{
    template <class V, class R>
    static V draw(R& rand) { return Veriv::solidSphereRand<V>(rand); }
};

template <class Draw, class R, class V>
V sphereDraw(R& rand, const V&)
{
    Zid::FloatTrapGuard guard;
    return Draw::template draw<V>(rand);
}

// Defines one sphere draw for V3f, V3d, V2f, V2d; only the first carries
// the docstring.
template <class Draw, class R, class Cls>
void defineSphereDraw(Cls& cls, const char* name, const char* doc)
{
    cls.def(name, &sphereDraw<Draw, R, Veriv::Vec3<float>>, doc);
    cls.def(name, &sphereDraw<Draw, R, Veriv::Vec3<double>>);
    cls.def(name, &sphereDraw<Draw, R, Veriv::Vec2<float>>);
    cls.def(name, &sphereDraw<Draw, R, Veriv::Vec2<double>>);
}

// Members 1 to 22: construction, seeding and the draws.
template <class R>
boost::python::class_<R> defineRandMembers(const char* name, const char* nextfDoc)
{
    namespace bp = boost::python;
    using M = RandMembers<R>;
    using Float = typename M::Float;

    bp::class_<R> cls(name, bp::init<>());
    cls.def(bp::init<>("default construction"));
    cls.def(bp::init<std::uint32_t>());
    cls.def(bp::init<const R&>());
    cls.def("init", &R::init, "r.init(i) -- initialize with integer seed i");
    cls.def("nexti", &R::nexti, "r.nexti() -- return the next integer value in the uniformly-distributed sequence");
    cls.def("nextf", static_cast<Float (R::*)()>(&R::nextf), nextfDoc);
    cls.def("nextf", &M::nextfInRange);
    cls.def("nextb", &R::nextb, "r.nextb() -- return the next boolean value in the uniformly-distributed sequence");
    cls.def("nextGauss", &M::nextGauss,
            "r.nextGauss() -- returns the next floating-point value in the normally (Gaussian) distributed sequence");
    defineSphereDraw<GaussSphereDraw, R>(
        cls, "nextGaussSphere",
        "r.nextGaussSphere(v) -- returns the next point whose distance from the origin has a normal (Gaussian) "
        "distribution with mean 0 and variance 1.  The vector argument, v, specifies the dimension and number "
        "type.");
    defineSphereDraw<HollowSphereDraw, R>(
        cls, "nextHollowSphere",
        "r.nextHollowSphere(v) -- return the next point uniformly distributed on the surface of a sphere of "
        "radius 1 centered at the origin.  The vector argument, v, specifies the dimension and number type.");
    defineSphereDraw<SolidSphereDraw, R>(
        cls, "nextSolidSphere",
        "r.nextSolidSphere(v) -- return the next point uniformly distributed in a sphere of radius 1 centered at "
        "the origin.  The vector argument, v, specifies the dimension and number type.");
    return cls;
}

} // namespace Vexel

#endif
