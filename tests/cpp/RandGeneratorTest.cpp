// The generators against their published references: MT19937's reference
// output for the seed 5489, and the POSIX 48-bit congruential generator as
// the C library's jrand48 and erand48 compute it from the state srand48
// makes; then the draws' ranges, and wrap handing a generator to Python.

#include <gtest/gtest.h>

#include <Python.h>
#include <boost/python.hpp>

#include <functions/FunctionsClassTable.h>
#include <veriv/Rand32.h>
#include <veriv/Rand48.h>
#include <veriv/RandDraws.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include <cstdint>
#include <stdlib.h>

namespace {

TEST(RandGeneratorTest, Rand32IsMT19937)
{
    // The reference: the 10000th output of the seed 5489 is 4123659995.
    Veriv::Rand32 rand(5489);
    unsigned long value = 0;
    for (int i = 0; i < 10000; ++i)
        value = rand.nexti();
    EXPECT_EQ(value, 4123659995ul);
}

TEST(RandGeneratorTest, Rand48IsThePosix48BitGenerator)
{
    // Beside 0 and 1 the seeds cover differing halves and all bits set: 0x12345678 starts from the
    // state 0x330E, 0x5678, 0x1234.
    for (std::uint32_t seed : {0u, 1u, 42u, 0x12345678u, 0xFFFFFFFFu})
    {
        // srand48's state for the seed: the seed's 32 bits above 0x330E.
        unsigned short signedState[3] = {0x330E, static_cast<unsigned short>(seed & 0xFFFF),
                                         static_cast<unsigned short>(seed >> 16)};
        // jrand48 and erand48 both advance the array they are given, so each has its own state and
        // its own Rand48 to keep step with.
        unsigned short floatState[3] = {signedState[0], signedState[1], signedState[2]};
        Veriv::Rand48 signedDraws(seed), floatDraws(seed);
        for (int i = 0; i < 1000; ++i)
        {
            ASSERT_EQ(signedDraws.nexti(), jrand48(signedState)) << seed << " " << i;
            ASSERT_EQ(floatDraws.nextf(), erand48(floatState)) << seed << " " << i;
        }
    }
}

TEST(RandGeneratorTest, DrawRanges)
{
    Veriv::Rand32 r32(7);
    Veriv::Rand48 r48(7);
    // A generator stuck at 0 would pass the range checks in the loop; these flags demand both
    // booleans, a negative signed draw and an unsigned one in the upper half.
    bool sawTrue = false, sawFalse = false, sawNegative = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i)
    {
        const float f = r32.nextf();
        ASSERT_TRUE(f >= 0.0f && f < 1.0f);
        const double d = r48.nextf();
        ASSERT_TRUE(d >= 0.0 && d < 1.0);
        const unsigned long u = r32.nexti();
        ASSERT_LT(u, 4294967296ul);
        sawHigh = sawHigh || u >= 2147483648ul;
        const long s = r48.nexti();
        ASSERT_TRUE(s >= -2147483648l && s <= 2147483647l);
        sawNegative = sawNegative || s < 0;
        const bool b = r32.nextb();
        sawTrue = sawTrue || b;
        sawFalse = sawFalse || !b;
        ASSERT_EQ(r48.nextf(2.5, 2.5), 2.5);
        const float ranged = r32.nextf(-3.0f, 5.0f);
        // Unlike the unit draws above, the upper bound itself is accepted here.
        ASSERT_TRUE(ranged >= -3.0f && ranged <= 5.0f);
    }
    EXPECT_TRUE(sawTrue && sawFalse && sawNegative && sawHigh);
}

template <class V, class Rand>
void expectSphereRadii(Rand& rand)
{
    using T = typename V::BaseType;
    // About 9.5e-7 for float and 1.8e-15 for double, room for the rounding in a point and its
    // length.
    const T tolerance = T(8) * std::numeric_limits<T>::epsilon();
    for (int i = 0; i < 2000; ++i)
    {
        ASSERT_NEAR(Veriv::hollowSphereRand<V>(rand).length(), T(1), tolerance);
        // Points of the solid sphere may lie anywhere inside, so their length has only an upper
        // bound.
        ASSERT_LE(Veriv::solidSphereRand<V>(rand).length(), T(1) + tolerance);
    }
}

TEST(RandGeneratorTest, SpherePointsForEveryVectorType)
{
    Veriv::Rand32 r32(3);
    Veriv::Rand48 r48(3);
    expectSphereRadii<Veriv::Vec3<float>>(r32);
    expectSphereRadii<Veriv::Vec3<double>>(r32);
    expectSphereRadii<Veriv::Vec2<float>>(r48);
    expectSphereRadii<Veriv::Vec2<double>>(r48);
}

TEST(RandGeneratorTest, WrapHandsACopyToPython)
{
    namespace bp = boost::python;
    // Before its class exists a generator has no Python form.
    bool refused = false;
    // Boost.Python's converter registry serves the whole process, so this holds only while nothing
    // in it has registered Rand48 yet; it has to stay ahead of the registrations below.
    try
    {
        Vexel::Rand48::wrap(Veriv::Rand48(1));
    }
    catch (const bp::error_already_set&)
    {
        refused = PyErr_ExceptionMatches(PyExc_TypeError) != 0;
        // The catch leaves the Python error set; cleared here, it cannot surface in the calls that
        // follow.
        PyErr_Clear();
    }
    EXPECT_TRUE(refused);

    bp::object module{bp::handle<>(PyModule_New("rand_wrap_test"))};
    {
        // Makes the module the target of the registrations, so that attr finds the classes in it
        // below.
        bp::scope inModule(module);
        Vexel::register_Rand32();
        Vexel::register_Rand48();
    }
    Veriv::Rand32 source(11);
    // One draw before wrapping, so the wrapped generator must carry the current state: one seeded
    // afresh with 11 would give the first output, not the second.
    source.nexti();
    bp::object wrapped(bp::handle<>(Vexel::Rand32::wrap(source)));
    const bp::object class32 = module.attr(Vexel::pythonClassName<Veriv::Rand32>());
    EXPECT_TRUE(PyObject_IsInstance(wrapped.ptr(), class32.ptr()));
    Veriv::Rand32 expected = source;
    const unsigned long fromPython = bp::extract<unsigned long>(wrapped.attr("nexti")());
    EXPECT_EQ(fromPython, expected.nexti());
    // The copy advanced; the source did not.
    EXPECT_EQ(source.nexti(), fromPython);

    Veriv::Rand48 source48(12);
    bp::object wrapped48(bp::handle<>(Vexel::Rand48::wrap(source48)));
    const bp::object class48 = module.attr(Vexel::pythonClassName<Veriv::Rand48>());
    EXPECT_TRUE(PyObject_IsInstance(wrapped48.ptr(), class48.ptr()));
    const long first = bp::extract<long>(wrapped48.attr("nexti")());
    // Equal only if the Python draw left source48 at its start; with shared state this would be
    // the second output.
    EXPECT_EQ(first, source48.nexti());
}

} // namespace
