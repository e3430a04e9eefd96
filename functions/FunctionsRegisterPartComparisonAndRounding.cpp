// The module functions cmp, cmpt, iszero, equal, floor, ceil and trunc.

#include "FunctionsRegisterParts.h"

#include <boost/python/def.hpp>

#include "FunctionOperations.h"

namespace Vexel {

// cmp, cmpt, iszero and equal are bound directly, so they take plain numbers, by position only;
// floor, ceil and trunc go through bindStep and take arrays too.
void register_functionsPartComparisonAndRounding()
{
    namespace bp = boost::python;
    using detail::bindStep;

    // Boost.Python tries the overload defined last first, so a Python float reaches the double
    // version; swapping a pair would make it compute in float.
    bp::def("cmp", &Veriv::cmp<float>);
    bp::def("cmp", &Veriv::cmp<double>);
    bp::def("cmpt", &Veriv::cmpt<float>);
    bp::def("cmpt", &Veriv::cmpt<double>);
    bp::def("iszero", &Veriv::iszero<float>);
    bp::def("iszero", &Veriv::iszero<double>);
    bp::def("equal", &Veriv::equal<float>);
    bp::def("equal", &Veriv::equal<double>);

    const char* const floorDoc = "return the closest integer less than or equal to 'value'";
    bindStep<floor_op<float>>("floor", floorDoc, (bp::arg("value")));
    bindStep<floor_op<double>>("floor", floorDoc, (bp::arg("value")));

    const char* const ceilDoc = "return the closest integer greater than or equal to 'value'";
    bindStep<ceil_op<float>>("ceil", ceilDoc, (bp::arg("value")));
    bindStep<ceil_op<double>>("ceil", ceilDoc, (bp::arg("value")));

    // Rounds toward zero, so -2.7 gives -2 where floor gives -3; the result is int for both
    // precisions.
    const char* const truncDoc = "return the closest integer with magnitude less than or equal to 'value'";
    bindStep<trunc_op<float>>("trunc", truncDoc, (bp::arg("value")));
    bindStep<trunc_op<double>>("trunc", truncDoc, (bp::arg("value")));
}

} // namespace Vexel
