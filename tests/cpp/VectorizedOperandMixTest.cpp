// The element loops over every mix of operand shapes: each operand a plain
// array, a masked reference, a stride-3 view or a scalar, for the
// three-operand value task and the in-place tasks. Every index of a range
// is evaluated exactly once and meets the elements its operands show at it.
// Also the call over three operands: its result and its length rule.

#include "ArrayTestSupport.h"
#include <gtest/gtest.h>

#include <core/FixedArray.h>
#include <vectorize/UnitStrideLoops.h>
#include <vectorize/VectorizedCall.h>
#include <vectorize/VectorizedOperation.h>
#include <vectorize/VectorizedVoidOperation.h>
#include <zid/ZidExc.h>

#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

using namespace Vexel;
using namespace Vexel::detail;
using namespace VexelTest;

namespace {

enum class Shape { Plain, Masked, Strided, Scalar };

const char* shapeName(Shape s)
{
    switch (s)
    {
    case Shape::Plain: return "plain";
    case Shape::Masked: return "masked";
    case Shape::Strided: return "strided";
    default: return "scalar";
    }
}

void PrintTo(Shape s, std::ostream* os) { *os << shapeName(s); }

// An operand whose visible elements are items (a scalar shows items[0] at
// every index). The masked form selects them from storage padded with -7;
// the strided form spreads them over every third storage position.
struct Operand
{
    Shape shape;
    FixedArray<int> storage;
    FixedArray<int> array;
    int scalar;

    Operand(Shape s, const std::vector<int>& items)
        : shape(s), storage(intArray(padded(s, items))), array(view(s, storage, items.size())), scalar(items[0])
    {
    }

    int at(size_t i) const { return shape == Shape::Scalar ? scalar : array[i]; }

    static std::vector<int> padded(Shape s, const std::vector<int>& items)
    {
        std::vector<int> out;
        for (int v : items)
        {
            if (s == Shape::Masked)
                out.push_back(-7);
            out.push_back(v);
            if (s == Shape::Strided)
                out.insert(out.end(), {-7, -7});
        }
        return out;
    }

    static FixedArray<int> view(Shape s, FixedArray<int>& storage, size_t length)
    {
        if (s == Shape::Masked)
        {
            std::vector<int> mask;
            for (size_t i = 0; i < length; ++i)
                mask.insert(mask.end(), {0, 1});
            return FixedArray<int>(storage, intArray(mask));
        }
        if (s == Shape::Strided)
            return FixedArray<int>(storage.data(), static_cast<Py_ssize_t>(length), 3, storage.handle());
        return storage;
    }
};

// Calls f with the operand as a task declares it: a by-value int for a
// scalar, a read-only array reference otherwise.
template <class F>
void asDeclared(const Operand& o, F&& f)
{
    if (o.shape == Shape::Scalar)
        f(o.scalar);
    else
        f(o.array);
}

template <class X>
using Declared = std::conditional_t<std::is_same_v<X, int>, int, const FixedArray<int>&>;

// Counts its evaluations; the digits of the result say which element of
// each operand it met.
struct Digits3
{
    static inline int calls = 0;
    static int evaluate(const int& a, const int& b, const int& c)
    {
        ++calls;
        return a * 100 + b * 10 + c;
    }
};

// Runs task over the empty range [k, k), then over [0, k) and [k, n), and
// returns how often Op evaluated.
template <class Op, class Task>
int evaluationsOfSplitRun(Task& task, size_t k, size_t n)
{
    Op::calls = 0;
    task.execute(k, k);
    task.execute(0, k);
    task.execute(k, n);
    return Op::calls;
}

const std::vector<int> kFirst = {1, 2, 3, 4, 5}, kSecond = {6, 7, 8, 9, 1}, kThird = {2, 3, 4, 5, 6};

class ThreeOperandMix : public ::testing::TestWithParam<std::tuple<Shape, Shape, Shape>>
{
};

TEST_P(ThreeOperandMix, EveryIndexIsEvaluatedOnceFromEachOperandsOwnElement)
{
    const auto [s1, s2, s3] = GetParam();
    const Operand o1(s1, kFirst), o2(s2, kSecond), o3(s3, kThird);
    const bool allScalar = s1 == Shape::Scalar && s2 == Shape::Scalar && s3 == Shape::Scalar;
    const size_t n = allScalar ? 1 : kFirst.size();
    std::vector<int> expected;
    for (size_t i = 0; i < n; ++i)
        expected.push_back(o1.at(i) * 100 + o2.at(i) * 10 + o3.at(i));

    asDeclared(o1, [&](const auto& a1) {
        asDeclared(o2, [&](const auto& a2) {
            asDeclared(o3, [&](const auto& a3) {
                using A1 = Declared<std::decay_t<decltype(a1)>>;
                using A2 = Declared<std::decay_t<decltype(a2)>>;
                using A3 = Declared<std::decay_t<decltype(a3)>>;
                if constexpr (std::is_same_v<A1, int> && std::is_same_v<A2, int> && std::is_same_v<A3, int>)
                {
                    int result = -1;
                    VectorizedOperation3<Digits3, int, A1, A2, A3> task(result, a1, a2, a3);
                    Digits3::calls = 0;
                    task.execute(0, 1);
                    EXPECT_EQ(Digits3::calls, 1);
                    EXPECT_EQ(std::vector<int>{result}, expected);
                }
                else
                {
                    for (size_t k = 0; k <= n; ++k)
                    {
                        FixedArray<int> result(-1, static_cast<Py_ssize_t>(n));
                        VectorizedOperation3<Digits3, FixedArray<int>, A1, A2, A3> task(result, a1, a2, a3);
                        EXPECT_EQ(evaluationsOfSplitRun<Digits3>(task, k, n), static_cast<int>(n)) << "split at " << k;
                        EXPECT_EQ(values(result), expected) << "split at " << k;
                    }
                }
            });
        });
    });
}

const auto kShapes = ::testing::Values(Shape::Plain, Shape::Masked, Shape::Strided, Shape::Scalar);

std::string mixName(const ::testing::TestParamInfo<std::tuple<Shape, Shape, Shape>>& info)
{
    return std::string(shapeName(std::get<0>(info.param))) + "_" + shapeName(std::get<1>(info.param)) + "_" +
           shapeName(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThreeOperandMix, ::testing::Combine(kShapes, kShapes, kShapes), mixName);

// --- the call over three operands ------------------------------------------

struct ClampValue
{
    static int evaluate(const int& v, const int& low, const int& high) { return v < low ? low : (high < v ? high : v); }
};

TEST(ThreeOperandCall, ScalarsAloneGiveOneValue)
{
    EXPECT_EQ((runVectorizedOperation<ClampValue, int, int, int, int>(15, 0, 10)), 10);
}

TEST(ThreeOperandCall, ArraysAndAScalarGiveANewArrayOfTheArraysLength)
{
    FixedArray<int> source = intArray({-5, 99, 5, 99, 15});
    FixedArray<int> values3(source, intArray({1, 0, 1, 0, 1}));
    const FixedArray<int> high = intArray({10, 3, 12});
    const FixedArray<int> result =
        runVectorizedOperation<ClampValue, FixedArray<int>, const FixedArray<int>&, int, const FixedArray<int>&>(
            values3, 0, high);
    EXPECT_EQ(values(result), (std::vector<int>{0, 3, 12}));
    EXPECT_FALSE(result.isMaskedReference());
}

TEST(ThreeOperandCall, ArraysOfDifferentLengthsAreRefused)
{
    const FixedArray<int> three = intArray({1, 2, 3}), four = intArray({1, 2, 3, 4});
    using Call = FixedArray<int> (*)(const FixedArray<int>&, int, const FixedArray<int>&);
    const Call call = &runVectorizedOperation<ClampValue, FixedArray<int>, const FixedArray<int>&, int,
                                              const FixedArray<int>&>;
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { call(three, 0, four); }),
              "Array dimensions passed into function do not match");
    EXPECT_EQ(messageOf<Zid::ArgExc>([&] { call(four, 0, three); }),
              "Array dimensions passed into function do not match");
}

// --- in place ---------------------------------------------------------------

struct AddTimesTen
{
    static inline int calls = 0;
    static void evaluate(int& self, const int& x)
    {
        ++calls;
        self = self * 10 + x;
    }
};

class InPlaceMix : public ::testing::TestWithParam<std::tuple<Shape, Shape>>
{
};

// Self's element i became kFirst[i] * 10 + the argument element argumentAt(i);
// its storage outside the elements it shows was not written.
template <class F>
void expectChangedOnce(const Operand& self, F argumentAt, size_t k)
{
    for (size_t i = 0; i < kFirst.size(); ++i)
        EXPECT_EQ(self.array[i], kFirst[i] * 10 + argumentAt(i)) << "element " << i << ", split at " << k;
    for (Py_ssize_t p = 0; p < self.storage.len(); ++p)
    {
        if (self.shape != Shape::Plain && (self.shape == Shape::Masked ? p % 2 == 0 : p % 3 != 0))
        {
            EXPECT_EQ(self.storage[static_cast<size_t>(p)], -7) << "storage position " << p;
        }
    }
}

TEST_P(InPlaceMix, EverySelfElementChangesOnceWithTheArgumentElementAtItsIndex)
{
    const auto [selfShape, argShape] = GetParam();
    const size_t n = kFirst.size();
    const Operand arg(argShape, kSecond);
    for (size_t k = 0; k <= n; ++k)
    {
        Operand self(selfShape, kFirst);
        asDeclared(arg, [&](const auto& x) {
            using A2 = std::conditional_t<std::is_same_v<std::decay_t<decltype(x)>, int>, const int&,
                                          const FixedArray<int>&>;
            VectorizedVoidOperation1<AddTimesTen, FixedArray<int>&, A2> task(self.array, x);
            EXPECT_EQ(evaluationsOfSplitRun<AddTimesTen>(task, k, n), static_cast<int>(n)) << "split at " << k;
        });
        expectChangedOnce(self, [&](size_t i) { return arg.at(i); }, k);
    }
}

std::string pairName(const ::testing::TestParamInfo<std::tuple<Shape, Shape>>& info)
{
    return std::string(shapeName(std::get<0>(info.param))) + "_" + shapeName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shapes, InPlaceMix,
                         ::testing::Combine(::testing::Values(Shape::Plain, Shape::Masked, Shape::Strided), kShapes),
                         pairName);

// A masked self over storage of 10 positions, selecting the odd ones; the
// argument is as long as the whole storage and is read at each selected
// element's own position.
class SelectedPositionMix : public ::testing::TestWithParam<Shape>
{
};

TEST_P(SelectedPositionMix, EverySelectedElementMeetsTheArgumentAtItsPosition)
{
    const std::vector<int> whole = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const Operand arg(GetParam(), whole);
    const size_t n = kFirst.size();
    for (size_t k = 0; k <= n; ++k)
    {
        Operand self(Shape::Masked, kFirst);
        VectorizedMaskedVoidOperation1<AddTimesTen, FixedArray<int>&, const FixedArray<int>&> task(self.array,
                                                                                                   arg.array);
        EXPECT_EQ(evaluationsOfSplitRun<AddTimesTen>(task, k, n), static_cast<int>(n)) << "split at " << k;
        expectChangedOnce(self, [&](size_t i) { return whole[2 * i + 1]; }, k);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SelectedPositionMix,
                         ::testing::Values(Shape::Plain, Shape::Masked, Shape::Strided),
                         [](const auto& info) { return std::string(shapeName(info.param)); });

} // namespace
