/*
 * Checks the conversions that keys rely on, then walks the module's dict twice: over its classes
 * to make them keyable, then over its callables to put the fronts in.
 */
#include "OverloadDispatchFronts.h"

#include "BindingClassWalk.h"

#include <boost/python/object_core.hpp>

#include <core/CallKey.h>
#include <core/OverloadDispatch.h>
#include <core/TypeDecidedConversions.h>

#include <stdexcept>
#include <string>

namespace VexelHost {

void putOverloadDispatchFronts(const boost::python::object& module)
{
    // Comes before both walks, so a throw here leaves the module's classes and callables
    // untouched.
    const std::string deciding = Vexel::conversionDecidingOnValue(Vexel::keyedConversionTypes());
    if (!deciding.empty())
        throw std::logic_error("the conversion to " + deciding +
                               " decides on an argument's value: dispatch fronts keyed on types would send calls astray");
    PyObject* const moduleDict = PyModule_GetDict(module.ptr());
    forEachBindingClass(moduleDict, [](PyTypeObject* cls) { Vexel::makeClassKeyable(cls); });
    forEachCallable(moduleDict, [](PyObject* callable) { Vexel::putDispatchFronts(callable); });
}

} // namespace VexelHost
