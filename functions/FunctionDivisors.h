#ifndef VEXEL_FUNCTIONDIVISORS_H
#define VEXEL_FUNCTIONDIVISORS_H

// The integer divisions of the module functions refuse a zero divisor y as
// the array divisions do: before any element is computed, with MathExc
// "Division by zero", so no result is made and no worker computes.

#include <vectorize/DivisorCheck.h>

#include "FunctionOperations.h"

namespace Vexel {

template <>
struct DivisorOperand<divs_op>
{
    static constexpr int index = 2;
};

template <>
struct DivisorOperand<mods_op>
{
    static constexpr int index = 2;
};

template <>
struct DivisorOperand<divp_op>
{
    static constexpr int index = 2;
};

template <>
struct DivisorOperand<modp_op>
{
    static constexpr int index = 2;
};

} // namespace Vexel

#endif
