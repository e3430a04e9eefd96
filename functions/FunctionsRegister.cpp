/*
 * Runs four registration parts in turn; no Python name is shared between two of them.
 */
#include "FunctionsRegister.h"

#include "FunctionsRegisterParts.h"

namespace Vexel {

void register_functions()
{
    register_functionsPartSignAndLog();
    register_functionsPartInterpolation();
    register_functionsPartComparisonAndRounding();
    register_functionsPartDivisionAndCurves();
}

} // namespace Vexel
