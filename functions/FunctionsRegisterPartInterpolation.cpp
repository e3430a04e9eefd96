// The module functions lerp, lerpfactor and clamp.

#include "FunctionsRegisterParts.h"

#include "FunctionOperations.h"

namespace Vexel {

namespace {

// Each lerpfactor overload carries its own text. The two say the same in a different layout, so a
// change of meaning belongs in both.
const char* const lerpfactorFloatDoc =
    "return how far m is between a and b, that is return t such that\n"
    "if:\n"
    "    t = lerpfactor(m, a, b);\n"
    "then:\n"
    "    m = lerp(a, b, t);\n"
    "\n"
    "If a==b, return 0.\n";

const char* const lerpfactorDoubleDoc =
    "return how far m is between a and b, that is return t such that\n"
    "    if:\n"
    "        t = lerpfactor(m, a, b);\n"
    "    then:\n"
    "        m = lerp(a, b, t);\n"
    "    if a==b, return 0.\n";

} // namespace

// The argument names stand in parentheses of their own so that the comma is Boost.Python's
// operator, which joins them into one keywords object; its length N then picks the argument
// variants in bindStep.
void register_functionsPartInterpolation()
{
    namespace bp = boost::python;
    using detail::bindStep;

    const char* const lerpDoc = "return the linear interpolation of 'a' to 'b' using parameter 't'";
    bindStep<lerp_op<float>>("lerp", lerpDoc, (bp::arg("a"), bp::arg("b"), bp::arg("t")));
    bindStep<lerp_op<double>>("lerp", lerpDoc, (bp::arg("a"), bp::arg("b"), bp::arg("t")));

    // With m = 2.5, a = 2 and b = 4 the result is t = 0.25, and lerp(2, 4, 0.25) gives 2.5 back.
    bindStep<lerpfactor_op<float>>("lerpfactor", lerpfactorFloatDoc, (bp::arg("m"), bp::arg("a"), bp::arg("b")));
    bindStep<lerpfactor_op<double>>("lerpfactor", lerpfactorDoubleDoc, (bp::arg("m"), bp::arg("a"), bp::arg("b")));

    const char* const clampDoc = "return the value clamped to the range [low,high]";
    // The only function of this part with an int instance, whose result stays int.
    bindStep<clamp_op<int>>("clamp", clampDoc, (bp::arg("value"), bp::arg("low"), bp::arg("high")));
    bindStep<clamp_op<float>>("clamp", clampDoc, (bp::arg("value"), bp::arg("low"), bp::arg("high")));
    bindStep<clamp_op<double>>("clamp", clampDoc, (bp::arg("value"), bp::arg("low"), bp::arg("high")));
}

} // namespace Vexel
