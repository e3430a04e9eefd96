#ifndef VEXEL_FUNCTIONSREGISTER_H
#define VEXEL_FUNCTIONSREGISTER_H

namespace Vexel {

// Defines the module functions (abs, sign, log, log10, lerp, lerpfactor,
// clamp, cmp, cmpt, iszero, equal, floor, ceil, trunc, divs, mods, divp,
// modp, bias, gain, rotationXYZWithUpDir) in the current scope. Each call
// defines every overload again.
void register_functions();

} // namespace Vexel

#endif
