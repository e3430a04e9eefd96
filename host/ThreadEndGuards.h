#ifndef VEXELHOST_THREADENDGUARDS_H
#define VEXELHOST_THREADENDGUARDS_H

#include <boost/python/object_fwd.hpp>

namespace VexelHost {

// Makes every call of the module's own bound functions give its thread the
// thread-end handler first (core/ThreadEndGuardedOverloads.h): the module's
// functions and, in every class the module holds (nested classes included),
// the methods, operators, `__init__`, static and class methods and property
// accessors, each overload of each. The one function object the binding
// library shares among every module's classes, `__reduce__`, is first
// replaced in the module's classes by their own (OwnReduce.h), so no other
// module's call reaches a guard. Called once, after every class has all
// its overloads and its operator and item access fronts, before the
// dispatch fronts (which go in last) and before hardenClasses puts its
// guard around each `__init__`. A class made later is not reached.
void guardCallsAgainstThreadEnd(const boost::python::object& module);

} // namespace VexelHost

#endif
