#ifndef VEXELHOST_OVERLOADDISPATCHFRONTS_H
#define VEXELHOST_OVERLOADDISPATCHFRONTS_H

#include <boost/python/object_fwd.hpp>

namespace VexelHost {

// Makes the module's classes keyable (core/CallKey.h) and puts dispatch
// fronts (core/OverloadDispatch.h) before the overloads of every bound
// function of the module that has several, where guardCallsAgainstThreadEnd
// reaches them. Called once, after the thread-end guards are in place and
// last of all that puts callables before overloads (the fronts seal their
// overloads: a guard or front put on after them throws). Throws
// std::logic_error, with no front put in, where a conversion the keys rely
// on decides on an argument's value (core/TypeDecidedConversions.h).
void putOverloadDispatchFronts(const boost::python::object& module);

} // namespace VexelHost

#endif
