#ifndef VEXELHOST_OVERLOADDISPATCHFRONTS_H
#define VEXELHOST_OVERLOADDISPATCHFRONTS_H

#include <boost/python/object_fwd.hpp>

namespace VexelHost {

// Makes the module's classes keyable (core/CallKey.h) and puts dispatch
// fronts (core/OverloadDispatch.h) before the overloads of every bound
// function of the module that has several, where guardCallsAgainstThreadEnd
// reaches them. Called once, after the thread-end guards are in place.
void putOverloadDispatchFronts(const boost::python::object& module);

} // namespace VexelHost

#endif
