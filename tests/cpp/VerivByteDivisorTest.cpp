// Byte quotients without an integer division: every dividend and divisor of
// unsigned char gives the truncated quotient that wrapDiv gives, by a
// prepared multiplier and by the single-precision quotient (the zero
// divisor giving 0).

#include <gtest/gtest.h>

#include <veriv/ByteDivisor.h>
#include <veriv/VerivWrapping.h>

namespace {

TEST(VerivByteDivisor, EveryQuotientIsWrapDivs)
{
    for (unsigned d = 0; d < 256; ++d)
    {
        const auto divisor = static_cast<unsigned char>(d);
        const Veriv::ByteDivisor made(divisor);
        for (unsigned n = 0; n < 256; ++n)
        {
            const auto dividend = static_cast<unsigned char>(n);
            const unsigned char expected = Veriv::wrapDiv(dividend, divisor);
            ASSERT_EQ(made.divide(dividend), expected) << n << " / " << d;
            ASSERT_EQ(Veriv::byteQuotient(dividend, divisor), expected) << n << " / " << d;
        }
    }
}

} // namespace
