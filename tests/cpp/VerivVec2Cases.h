/*
 * Gives the Vec2 tests short names for the vector and matrix types, the extreme values they feed
 * in, and a table row that pairs a stored computation with its expected result. The computation
 * runs when the test body calls it, not when the table is built.
 */
#ifndef VEXEL_TEST_VERIVVEC2CASES_H
#define VEXEL_TEST_VERIVVEC2CASES_H

// The aliases and the case table of the Vec2 tests (VerivVec2Test.cpp,
// VerivVec2GeometryTest.cpp).

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Matrix33.h>
#include <veriv/Vec2.h>
#include <veriv/VecAlgo.h>
#include <veriv/VerivExc.h>

#include <zid/ZidExc.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using V2s = Veriv::Vec2<short>;
using V2i = Veriv::Vec2<int>;
using V2f = Veriv::Vec2<float>;
using V2d = Veriv::Vec2<double>;
using M33f = Veriv::Matrix33<float>;
using M33d = Veriv::Matrix33<double>;

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();
constexpr double dNan = std::numeric_limits<double>::quiet_NaN();
constexpr float fInf = std::numeric_limits<float>::infinity();

template <class V>
struct Vec2Case
{
    const char* what;
    std::function<V()> compute;
    V expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name on failure.
template <class V>
void PrintTo(const Vec2Case<V>& c, std::ostream* os)
{
    *os << c.what;
}

} // namespace

#endif
