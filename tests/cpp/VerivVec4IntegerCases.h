#ifndef VEXEL_TEST_VERIVVEC4INTEGERCASES_H
#define VEXEL_TEST_VERIVVEC4INTEGERCASES_H

// The aliases and the case table of the integer Vec4 tests
// (VerivVec4IntegerTest.cpp, VerivVec4IntegerGeometryTest.cpp).

#include <gtest/gtest.h>

#include "VerivPrinters.h"

#include <veriv/Vec4.h>
#include <veriv/Vec4MatrixProduct.h>
#include <veriv/VecAlgo.h>
#include <veriv/VerivExc.h>

#include <zid/ZidExc.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using V4c = Veriv::Vec4<unsigned char>;
using V4s = Veriv::Vec4<short>;
using V4i = Veriv::Vec4<int>;
using V4f = Veriv::Vec4<float>;
using M44f = Veriv::Matrix44<float>;
using M44d = Veriv::Matrix44<double>;

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();
constexpr float fNan = std::numeric_limits<float>::quiet_NaN();

// Every case of these tables compares two vectors of one class; the
// expected and computed values are printed on failure.
template <class V>
struct Vec4Case
{
    const char* what;
    std::function<V()> compute;
    V expected;
};

template <class V>
void PrintTo(const Vec4Case<V>& c, std::ostream* os)
{
    *os << c.what;
}

} // namespace

#endif
