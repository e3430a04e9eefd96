// The module functions divs, mods, divp, modp, bias, gain and rotationXYZWithUpDir.

#include "FunctionsRegisterParts.h"

#include "FunctionDivisors.h"
#include "FunctionOperations.h"

namespace Vexel {

// FunctionDivisors.h is included ahead of these bindings because its DivisorOperand
// specializations, which name y as the divisor, must be visible when bindStep is instantiated for
// the four integer operations.
void register_functionsPartDivisionAndCurves()
{
    namespace bp = boost::python;
    using detail::bindStep;

    // For x = -7 and y = 2 the formula gives (7 / 2) * (-1 * 1) = -3, and mods then gives -7 - 2 *
    // -3 = -1.
    bindStep<divs_op>("divs",
                      "return x/y where the remainder has the same sign as x:\n"
                      "    divs(x,y) == (abs(x) / abs(y)) * (sign(x) * sign(y))\n",
                      (bp::arg("x"), bp::arg("y")));
    bindStep<mods_op>("mods",
                      "return x%y where the remainder has the same sign as x:\n"
                      "    mods(x,y) == x - y * divs(x,y)\n",
                      (bp::arg("x"), bp::arg("y")));
    // For the same x = -7 and y = 2, floor(-3.5) gives -4, and modp then gives -7 - 2 * -4 = 1.
    bindStep<divp_op>("divp",
                      "return x/y where the remainder is always positive:\n"
                      "    divp(x,y) == floor (double(x) / double (y))\n",
                      (bp::arg("x"), bp::arg("y")));
    bindStep<modp_op>("modp",
                      "return x%y where the remainder is always positive:\n"
                      "    modp(x,y) == x - y * divp(x,y)\n",
                      (bp::arg("x"), bp::arg("y")));

    // bias and gain have a float version only, so a Python float is narrowed to single precision.
    bindStep<bias_op>("bias",
                      "bias(x,b) is a gamma correction that remaps the unit interval such that bias(0.5, b) = b.",
                      (bp::arg("x"), bp::arg("b")));
    bindStep<gain_op>("gain",
                      "gain(x,g) is a gamma correction that remaps the unit interval with the property that "
                      "gain(0.5, g) = 0.5.\n"
                      "The gain function can be thought of as two scaled bias curves forming an 'S' shape in the "
                      "unit interval.",
                      (bp::arg("x"), bp::arg("g")));

    // The operation is a template, but only its float instance is bound.
    bindStep<rotationXYZWithUpDir_op<float>>(
        "rotationXYZWithUpDir",
        "return the XYZ rotation vector that rotates 'fromDir' to 'toDir'using the up vector 'upDir'",
        (bp::arg("fromDir"), bp::arg("toDir"), bp::arg("upDir")));
}

} // namespace Vexel
