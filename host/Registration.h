#ifndef VEXELHOST_REGISTRATION_H
#define VEXELHOST_REGISTRATION_H

namespace VexelHost {

// Calls the registration function of every class family, in the order the
// families need (a base class family before the ones derived from it).
void registerClassFamilies();

} // namespace VexelHost

#endif
