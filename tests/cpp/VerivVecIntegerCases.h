/*
 * Turns the math exception a callable throws into text that a test can compare, and shortens the
 * vector types and int limits; the unnamed namespace gives each including source its own copy.
 */
#ifndef VEXEL_TEST_VERIVVECINTEGERCASES_H
#define VEXEL_TEST_VERIVVECINTEGERCASES_H

// The aliases and helpers of the integer vector tests
// (VerivVecIntegerTest.cpp, VerivVecIntegerGeometryTest.cpp).

#include <gtest/gtest.h>

#include "CaseName.h"
#include "VerivPrinters.h"

#include <veriv/Vec2.h>
#include <veriv/Vec3.h>
#include <veriv/VecAlgo.h>
#include <veriv/VerivExc.h>

#include <zid/ZidExc.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using V3c = Veriv::Vec3<unsigned char>;
using V3s = Veriv::Vec3<short>;
using V3i = Veriv::Vec3<int>;
using V2s = Veriv::Vec2<short>;
using V2i = Veriv::Vec2<int>;

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

template <class F>
std::string mathExcMessage(F f)
{
    try
    {
        f();
    }
    catch (const Zid::MathExc& e)
    {
        return e.what();
    }
    // This marker makes a missing exception show up as a readable mismatch. Exceptions unrelated
    // to Zid::MathExc are not caught and leave the function.
    return "<no exception>";
}

} // namespace

#endif
