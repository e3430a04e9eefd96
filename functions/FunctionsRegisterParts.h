#ifndef VEXEL_FUNCTIONSREGISTERPARTS_H
#define VEXEL_FUNCTIONSREGISTERPARTS_H

// The parts of register_functions, each compiled in a file of its own and
// called in this order:
//   register_functionsPartSignAndLog            abs, sign, log, log10
//   register_functionsPartInterpolation         lerp, lerpfactor, clamp
//   register_functionsPartComparisonAndRounding cmp, cmpt, iszero, equal, floor, ceil, trunc
//   register_functionsPartDivisionAndCurves     divs, mods, divp, modp, bias, gain, rotationXYZWithUpDir

#include <boost/python/args.hpp>

#include <vectorize/AllArgumentVariants.h>
#include <vectorize/BindVectorizedFunction.h>

#include <cstddef>
#include <string>

namespace Vexel {

void register_functionsPartSignAndLog();
void register_functionsPartInterpolation();
void register_functionsPartComparisonAndRounding();
void register_functionsPartDivisionAndCurves();

namespace detail {

// One vectorized function: the per-element functor Op, bound for every mix
// of plain and array arguments.
template <class Op, std::size_t N>
void bindStep(const char* name, const char* doc, const boost::python::detail::keywords<N>& keywords)
{
    bindVectorizedFunction<Op, AllArgumentVariants<N>>(std::string(name), std::string(doc), keywords);
}

} // namespace detail

} // namespace Vexel

#endif
