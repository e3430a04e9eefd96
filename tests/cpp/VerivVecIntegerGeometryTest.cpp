// Veriv vectors over unsigned char, short and int: the normalize forms of
// the unsigned char and the signed types, and the other numeric rules in
// the element type.

#include "VerivVecIntegerCases.h"

namespace {

// ---------------------------------------------------------------------------
// Normalization of the signed types

TEST(VerivSignedNormalize, TurnsTheOneNonZeroComponentIntoItsSign)
{
    V3i v(0, -7, 0);
    // Comparing addresses shows that the in-place form returns the vector itself and not a copy.
    EXPECT_EQ(&v.normalize(), &v);
    EXPECT_EQ(v, V3i(0, -1, 0));
    // The returning forms run on a const vector, which must still be (0, 0, 9) afterwards.
    const V3s s(0, 0, 9);
    EXPECT_EQ(s.normalized(), V3s(0, 0, 1));
    EXPECT_EQ(s.normalizedExc(), V3s(0, 0, 1));
    EXPECT_EQ(s.normalizedNonNull(), V3s(0, 0, 1));
    EXPECT_EQ(s, V3s(0, 0, 9));
    // The magnitude of intMin does not fit in an int, so this row holds the sign rule where a
    // plain negation would overflow.
    EXPECT_EQ(V3i(intMin, 0, 0).normalized(), V3i(-1, 0, 0));
    V2s w(0, -5);
    EXPECT_EQ(w.normalize(), V2s(0, -1));
    EXPECT_EQ(V2s(7, 0).normalized(), V2s(1, 0));
}

// Each of the six forms on a vector off the axes.
struct NormalizeForm
{
    // More than a label: the zero vector test searches it for "Exc" to choose the expected
    // outcome.
    const char* name;
    // In-place forms change the argument directly, while returning forms assign their result back
    // to it, so one check of the argument serves both kinds.
    std::function<void(V3i&)> apply;
};

void PrintTo(const NormalizeForm& f, std::ostream* os)
{
    *os << f.name;
}

class VerivSignedNormalizeForm : public ::testing::TestWithParam<NormalizeForm>
{
};

TEST_P(VerivSignedNormalizeForm, OffAxisVectorThrowsIntVecNormalizeExcAndStaysUnchanged)
{
    V3i v(1, 1, 0);
    try
    {
        GetParam().apply(v);
        // FAIL returns from the test at once, so the check for an unchanged vector runs only after
        // the expected exception.
        FAIL() << "no exception";
    }
    catch (const Veriv::IntVecNormalizeExc& e)
    {
        // The std::string makes this a comparison of characters; two char pointers would be
        // compared by address.
        EXPECT_EQ(std::string(e.what()), "Cannot normalize an integer vector unless it is parallel to a principal axis");
    }
    // In the returning forms the exception leaves before the assignment to v, so this check
    // matters most for the in-place forms, which could stop half written.
    EXPECT_EQ(v, V3i(1, 1, 0));
}

TEST_P(VerivSignedNormalizeForm, ExcFormsThrowNullVecExcForZeroAndTheOthersKeepZero)
{
    V3i v(0, 0, 0);
    // The search is case sensitive and matches normalizeExc and normalizedExc alone among the six
    // names. A form added to the table needs a name that keeps to this rule.
    const bool isExcForm = std::string(GetParam().name).find("Exc") != std::string::npos;
    if (isExcForm)
    {
        EXPECT_THROW(GetParam().apply(v), Veriv::NullVecExc);
    }
    else
    {
        // An exception that escapes here is reported by gtest as a failure, so the call needs no
        // assertion.
        GetParam().apply(v);
    }
    EXPECT_EQ(v, V3i(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, VerivSignedNormalizeForm,
    ::testing::Values(NormalizeForm{"normalize", [](V3i& v) { v.normalize(); }},
                      NormalizeForm{"normalizeExc", [](V3i& v) { v.normalizeExc(); }},
                      NormalizeForm{"normalizeNonNull", [](V3i& v) { v.normalizeNonNull(); }},
                      NormalizeForm{"normalized", [](V3i& v) { v = v.normalized(); }},
                      NormalizeForm{"normalizedExc", [](V3i& v) { v = v.normalizedExc(); }},
                      NormalizeForm{"normalizedNonNull", [](V3i& v) { v = v.normalizedNonNull(); }}));

TEST(VerivSignedNormalize, ShortAndVec2ThrowTheSameExceptions)
{
    EXPECT_THROW(V3s(1, 1, 1).normalizedExc(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(V3s(0, 0, 0).normalizeExc(), Veriv::NullVecExc);
    EXPECT_THROW(V2s(1, 1).normalize(), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(V2s(0, 0).normalizedExc(), Veriv::NullVecExc);
    // EXPECT_THROW also accepts derived types: the error for an off-axis vector has to be
    // catchable as Zid::MathExc.
    EXPECT_THROW(V2i(3, -3).normalizedNonNull(), Zid::MathExc);
}

// ---------------------------------------------------------------------------
// Normalization of unsigned char

struct CharNormalizeCase
{
    V3c v;
    V3c expected;
};

void PrintTo(const CharNormalizeCase& c, std::ostream* os)
{
    Veriv::PrintTo(c.v, os);
}

class VerivV3cNormalize : public ::testing::TestWithParam<CharNormalizeCase>
{
};

TEST_P(VerivV3cNormalize, DividesEveryComponentByTheIntegerLength)
{
    // The in-place forms consume a and b; c feeds both returning forms and must keep its value.
    V3c a = GetParam().v, b = GetParam().v, c = GetParam().v;
    a.normalize();
    b.normalizeNonNull();
    EXPECT_EQ(a, GetParam().expected);
    EXPECT_EQ(b, GetParam().expected);
    EXPECT_EQ(c.normalized(), GetParam().expected);
    EXPECT_EQ(c.normalizedNonNull(), GetParam().expected);
    EXPECT_EQ(c, GetParam().v);
}

// The quotients truncate: (3, 4, 0) has length 5, and 3 / 5 and 4 / 5 are both 0. For (1, 1, 0)
// the root of 2 truncates to 1, so the vector stays as it is. The square of 16 wraps to 0, yet its
// length is still 16, which gives 1.
INSTANTIATE_TEST_SUITE_P(Table, VerivV3cNormalize,
                         ::testing::Values(CharNormalizeCase{V3c(0, 5, 0), V3c(0, 1, 0)},
                                           CharNormalizeCase{V3c(3, 4, 0), V3c(0, 0, 0)},
                                           CharNormalizeCase{V3c(1, 1, 0), V3c(1, 1, 0)},
                                           CharNormalizeCase{V3c(16, 0, 0), V3c(1, 0, 0)},
                                           // 200 squared wraps to 64: the length is 8.
                                           CharNormalizeCase{V3c(200, 0, 0), V3c(25, 0, 0)},
                                           // The zero vector stays zero in every non-throwing form,
                                           // the NonNull ones included.
                                           CharNormalizeCase{V3c(0, 0, 0), V3c(0, 0, 0)}),
                         VexelTest::CaseName());

TEST(VerivV3cNormalize, ExcFormsThrowNullVecExcForZeroOnly)
{
    V3c v(0, 0, 0);
    EXPECT_THROW(v.normalizeExc(), Veriv::NullVecExc);
    EXPECT_THROW(v.normalizedExc(), Veriv::NullVecExc);
    EXPECT_EQ(v, V3c(0, 0, 0));
    EXPECT_EQ(V3c(0, 5, 0).normalizedExc(), V3c(0, 1, 0));
    // Unsigned char never raises the axis error.
    EXPECT_EQ(V3c(1, 1, 1).normalizedExc(), V3c(1, 1, 1));
}

// ---------------------------------------------------------------------------
// Tolerant comparison, nearest vertex and projections in the element type

TEST(VerivIntegerTolerance, ComparesDifferencesInTheElementType)
{
    // An integer tolerance moves in whole steps: 1 admits the difference between 10 and 11, and 0
    // admits no difference.
    EXPECT_TRUE(V3i(10, 0, 0).equalWithRelError(V3i(11, 0, 0), 1));
    EXPECT_FALSE(V3i(10, 0, 0).equalWithRelError(V3i(11, 0, 0), 0));
    EXPECT_TRUE(V3i(1, 2, 3).equalWithAbsError(V3i(1, 2, 4), 1));
    EXPECT_FALSE(V3i(1, 2, 3).equalWithAbsError(V3i(1, 2, 4), 0));
    // The difference is exactly 10, so the bound itself counts as equal.
    EXPECT_TRUE(V3i(-5, 0, 0).equalWithAbsError(V3i(5, 0, 0), 10));
    // Unsigned differences are taken larger minus smaller and never wrap.
    EXPECT_TRUE(V3c(1, 2, 3).equalWithAbsError(V3c(3, 2, 1), 2));
    // The differences are 2, 0 and 2; one component beyond the tolerance is enough to fail.
    EXPECT_FALSE(V3c(1, 2, 3).equalWithAbsError(V3c(3, 2, 1), 1));
    EXPECT_TRUE(V2s(-3, 4).equalWithRelError(V2s(-2, 4), 1));
}

TEST(VerivIntegerClosestVertex, ComparesWrappedSquaredDistances)
{
    // The distance 256 of the second vertex wraps to 0 in unsigned char.
    EXPECT_EQ(Veriv::closestVertex(V3c(5, 0, 0), V3c(16, 0, 0), V3c(1, 0, 0), V3c(0, 0, 0)), V3c(16, 0, 0));
    // The squared distances are 81, 4 and 4: on a tie the earlier vertex wins, here the second
    // over the third.
    EXPECT_EQ(Veriv::closestVertex(V3i(9, 0, 0), V3i(0, 2, 0), V3i(2, 0, 0), V3i(0, 0, 0)), V3i(0, 2, 0));
    // With 4, 81 and 4 the first vertex keeps the tie against the third.
    EXPECT_EQ(Veriv::closestVertex(V3i(0, 0, 2), V3i(9, 0, 0), V3i(-2, 0, 0), V3i(0, 0, 0)), V3i(0, 0, 2));
    EXPECT_EQ(Veriv::closestVertex(V2s(3, 0), V2s(0, 3), V2s(1, 1), V2s(0, 0)), V2s(1, 1));
}

// The direction comes first in project and orthogonal but second in reflect. In the unsigned char
// row (1, 1, 0) has length 1 and stays unchanged; its dot product with (3, 4, 0) is 7, which
// scales it to (7, 7, 0).
TEST(VerivIntegerProjections, NormalizeAlongTheAxes)
{
    EXPECT_EQ(Veriv::project(V3i(2, 0, 0), V3i(3, 4, 0)), V3i(3, 0, 0));
    // The part along the x axis, (1, 0, 0), is kept and the rest, (0, 1, 0), changes sign.
    EXPECT_EQ(Veriv::reflect(V3i(1, 1, 0), V3i(1, 0, 0)), V3i(1, -1, 0));
    EXPECT_EQ(Veriv::orthogonal(V3i(1, 0, 0), V3i(1, 1, 0)), V3i(0, 1, 0));
    // A zero direction normalizes to zero without an exception, so the projection is zero,
    // orthogonal returns its second argument whole, and reflect negates its first.
    EXPECT_EQ(Veriv::project(V3i(0, 0, 0), V3i(1, 2, 3)), V3i(0, 0, 0));
    EXPECT_EQ(Veriv::orthogonal(V3i(0, 0, 0), V3i(1, 2, 3)), V3i(1, 2, 3));
    EXPECT_EQ(Veriv::reflect(V3i(1, 2, 3), V3i(0, 0, 0)), V3i(-1, -2, -3));
    EXPECT_THROW(Veriv::project(V3i(1, 1, 0), V3i(3, 4, 0)), Veriv::IntVecNormalizeExc);
    EXPECT_THROW(Veriv::project(V3s(1, 1, 0), V3s(3, 4, 0)), Veriv::IntVecNormalizeExc);
    // Unsigned char normalizes by its integer length and raises nothing.
    EXPECT_EQ(Veriv::project(V3c(1, 1, 0), V3c(3, 4, 0)), V3c(7, 7, 0));
}

} // namespace
