// The module functions abs, sign, log and log10.

#include "FunctionsRegisterParts.h"

#include "FunctionOperations.h"

namespace Vexel {

// An operation is bound once per element type under one Python name, int before float before
// double where it has all three. Boost.Python tries later definitions first, so this order bears
// on which element type a call gets.
void register_functionsPartSignAndLog()
{
    namespace bp = boost::python;
    using detail::bindStep;

    const char* const absDoc = "return the absolute value of 'value'";
    bindStep<abs_op<int>>("abs", absDoc, (bp::arg("value")));
    bindStep<abs_op<float>>("abs", absDoc, (bp::arg("value")));
    bindStep<abs_op<double>>("abs", absDoc, (bp::arg("value")));

    const char* const signDoc = "return 1 or -1 based on the sign of 'value'";
    bindStep<sign_op<int>>("sign", signDoc, (bp::arg("value")));
    bindStep<sign_op<float>>("sign", signDoc, (bp::arg("value")));
    bindStep<sign_op<double>>("sign", signDoc, (bp::arg("value")));

    const char* const logDoc = "return the natural log of 'value'";
    // There is no int binding because log_op is defined for float and double only; the float one
    // calls logf and stays in single precision.
    bindStep<log_op<float>>("log", logDoc, (bp::arg("value")));
    bindStep<log_op<double>>("log", logDoc, (bp::arg("value")));

    const char* const log10Doc = "return the base 10 log of 'value'";
    bindStep<log10_op<float>>("log10", log10Doc, (bp::arg("value")));
    bindStep<log10_op<double>>("log10", log10Doc, (bp::arg("value")));
}

} // namespace Vexel
