/*
 * Swaps the shared `__reduce__` out of the module's classes, then guards the overloads of each
 * callable the walk finds.
 */
#include "ThreadEndGuards.h"

#include "BindingClassWalk.h"
#include "OwnReduce.h"

#include <boost/python/object_core.hpp>

#include <core/ThreadEndGuardedOverloads.h>

namespace VexelHost {

void guardCallsAgainstThreadEnd(const boost::python::object& module)
{
    // Done first, or the walk would meet the library's shared object.
    giveClassesOwnReduce(PyModule_GetDict(module.ptr()));
    forEachCallable(PyModule_GetDict(module.ptr()),
                    [](PyObject* callable) { Vexel::guardOverloadsAgainstThreadEnd(callable); });
}

} // namespace VexelHost
