#include "OverloadDispatchFronts.h"

#include "BindingClassWalk.h"

#include <boost/python/object_core.hpp>

#include <core/CallKey.h>
#include <core/OverloadDispatch.h>

namespace VexelHost {

void putOverloadDispatchFronts(const boost::python::object& module)
{
    PyObject* const moduleDict = PyModule_GetDict(module.ptr());
    forEachBindingClass(moduleDict, [](PyTypeObject* cls) { Vexel::makeClassKeyable(cls); });
    forEachCallable(moduleDict, [](PyObject* callable) { Vexel::putDispatchFronts(callable); });
}

} // namespace VexelHost
