/*
 * Defines the module functions in the current Boost.Python scope, all from one function. Most go
 * through the local bindStep, which pairs an operation from FunctionOperations.h with a name, a
 * docstring and argument names and hands them to the vectorized binding; cmp, cmpt, iszero and
 * equal are bound directly as plain functions. Overloads share a Python name and differ in element
 * type, so the order of the calls within a name matters. The integer divisions also depend on
 * FunctionDivisors.h being included before they are bound.
 */
#include "RegisterFunctions.h"

#include <boost/python/args.hpp>
#include <boost/python/def.hpp>

#include <vectorize/AllArgumentVariants.h>
#include <vectorize/BindVectorizedFunction.h>

#include <string>

#include "FunctionDivisors.h"
#include "FunctionOperations.h"

namespace Vexel {

namespace {

namespace bp = boost::python;

// N is deduced from the keywords object, so the number of argument names sets how many arguments
// the variants cover. It has to equal the number of parameters of Op::evaluate: lerp has a, b and
// t, hence N = 3.
template <class Op, std::size_t N>
void bindStep(const char* name, const char* doc, const bp::detail::keywords<N>& keywords)
{
    bindVectorizedFunction<Op, AllArgumentVariants<N>>(std::string(name), std::string(doc), keywords);
}

// Used for the float overload only. The double overload has its own text with the same meaning in
// another layout, so keep the two in step.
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

// Within a name the overloads run from int, where there is one, through float to double.
// Boost.Python tries the definition made last first, so reordering them can change the element
// type a call computes in.
void register_functions()
{
    const char* const absDoc = "return the absolute value of 'value'";
    // A single name gives a keywords object of length 1, so abs is bound for a plain value and for
    // an array.
    bindStep<abs_op<int>>("abs", absDoc, (bp::arg("value")));
    bindStep<abs_op<float>>("abs", absDoc, (bp::arg("value")));
    bindStep<abs_op<double>>("abs", absDoc, (bp::arg("value")));

    const char* const signDoc = "return 1 or -1 based on the sign of 'value'";
    bindStep<sign_op<int>>("sign", signDoc, (bp::arg("value")));
    bindStep<sign_op<float>>("sign", signDoc, (bp::arg("value")));
    bindStep<sign_op<double>>("sign", signDoc, (bp::arg("value")));

    const char* const logDoc = "return the natural log of 'value'";
    // No int version can be added here without a new log_op specialization, since its general
    // template has no body.
    bindStep<log_op<float>>("log", logDoc, (bp::arg("value")));
    bindStep<log_op<double>>("log", logDoc, (bp::arg("value")));

    const char* const log10Doc = "return the base 10 log of 'value'";
    bindStep<log10_op<float>>("log10", log10Doc, (bp::arg("value")));
    bindStep<log10_op<double>>("log10", log10Doc, (bp::arg("value")));

    const char* const lerpDoc = "return the linear interpolation of 'a' to 'b' using parameter 't'";
    // The extra parentheses make the commas Boost.Python's operator that joins the names into one
    // keywords object; without them they would be separate arguments to bindStep.
    bindStep<lerp_op<float>>("lerp", lerpDoc, (bp::arg("a"), bp::arg("b"), bp::arg("t")));
    bindStep<lerp_op<double>>("lerp", lerpDoc, (bp::arg("a"), bp::arg("b"), bp::arg("t")));

    // The value to locate comes first, unlike in lerp: m = 2.5, a = 2, b = 4 gives 0.25. Equal
    // ends give 0, as the docstring promises.
    bindStep<lerpfactor_op<float>>("lerpfactor", lerpfactorFloatDoc, (bp::arg("m"), bp::arg("a"), bp::arg("b")));
    bindStep<lerpfactor_op<double>>("lerpfactor", lerpfactorDoubleDoc, (bp::arg("m"), bp::arg("a"), bp::arg("b")));

    const char* const clampDoc = "return the value clamped to the range [low,high]";
    // The int version returns int, so integer elements are clamped without passing through a
    // floating type.
    bindStep<clamp_op<int>>("clamp", clampDoc, (bp::arg("value"), bp::arg("low"), bp::arg("high")));
    bindStep<clamp_op<float>>("clamp", clampDoc, (bp::arg("value"), bp::arg("low"), bp::arg("high")));
    bindStep<clamp_op<double>>("clamp", clampDoc, (bp::arg("value"), bp::arg("low"), bp::arg("high")));

    // These four names have no array variants, docstrings or argument names, so they accept plain
    // numbers by position only. A Python float fits both versions of a pair and gets the double
    // one, which is defined last and tried first.
    bp::def("cmp", &Veriv::cmp<float>);
    bp::def("cmp", &Veriv::cmp<double>);
    bp::def("cmpt", &Veriv::cmpt<float>);
    bp::def("cmpt", &Veriv::cmpt<double>);
    bp::def("iszero", &Veriv::iszero<float>);
    bp::def("iszero", &Veriv::iszero<double>);
    bp::def("equal", &Veriv::equal<float>);
    bp::def("equal", &Veriv::equal<double>);

    // floor, ceil and trunc return int even for double input: -2.5 gives -3, -2 and -2 in turn.
    const char* const floorDoc = "return the closest integer less than or equal to 'value'";
    bindStep<floor_op<float>>("floor", floorDoc, (bp::arg("value")));
    bindStep<floor_op<double>>("floor", floorDoc, (bp::arg("value")));

    const char* const ceilDoc = "return the closest integer greater than or equal to 'value'";
    bindStep<ceil_op<float>>("ceil", ceilDoc, (bp::arg("value")));
    bindStep<ceil_op<double>>("ceil", ceilDoc, (bp::arg("value")));

    const char* const truncDoc = "return the closest integer with magnitude less than or equal to 'value'";
    bindStep<trunc_op<float>>("trunc", truncDoc, (bp::arg("value")));
    bindStep<trunc_op<double>>("trunc", truncDoc, (bp::arg("value")));

    // Truncating pair: x = -7, y = 2 gives divs = -(7 / 2) = -3 and mods = -7 - 2 * -3 = -1, a
    // remainder with the sign of x.
    bindStep<divs_op>("divs",
                      "return x/y where the remainder has the same sign as x:\n"
                      "    divs(x,y) == (abs(x) / abs(y)) * (sign(x) * sign(y))\n",
                      (bp::arg("x"), bp::arg("y")));
    bindStep<mods_op>("mods",
                      "return x%y where the remainder has the same sign as x:\n"
                      "    mods(x,y) == x - y * divs(x,y)\n",
                      (bp::arg("x"), bp::arg("y")));
    // Pair with a positive remainder: x = -7, y = 2 gives divp = floor(-3.5) = -4 and modp = -7 -
    // 2 * -4 = 1.
    bindStep<divp_op>("divp",
                      "return x/y where the remainder is always positive:\n"
                      "    divp(x,y) == floor (double(x) / double (y))\n",
                      (bp::arg("x"), bp::arg("y")));
    bindStep<modp_op>("modp",
                      "return x%y where the remainder is always positive:\n"
                      "    modp(x,y) == x - y * divp(x,y)\n",
                      (bp::arg("x"), bp::arg("y")));

    // Like gain below, this computes in float only; there is no double overload to fall back on.
    bindStep<bias_op>("bias",
                      "bias(x,b) is a gamma correction that remaps the unit interval such that bias(0.5, b) = b.",
                      (bp::arg("x"), bp::arg("b")));
    bindStep<gain_op>("gain",
                      "gain(x,g) is a gamma correction that remaps the unit interval with the property that "
                      "gain(0.5, g) = 0.5.\n"
                      "The gain function can be thought of as two scaled bias curves forming an 'S' shape in the "
                      "unit interval.",
                      (bp::arg("x"), bp::arg("g")));

    // Only float vectors are bound. The names follow the parameter order of evaluate, and upDir
    // comes last.
    bindStep<rotationXYZWithUpDir_op<float>>(
        "rotationXYZWithUpDir",
        "return the XYZ rotation vector that rotates 'fromDir' to 'toDir'using the up vector 'upDir'",
        (bp::arg("fromDir"), bp::arg("toDir"), bp::arg("upDir")));
}

} // namespace Vexel
