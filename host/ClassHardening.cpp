/*
 * Runs the per-class protection steps over every binding class of the module.
 */
#include "ClassHardening.h"

#include "BindingClassWalk.h"
#include "ConstructorShortcuts.h"
#include "InitGuard.h"
#include "InstanceCollection.h"
#include "InstanceSlots.h"

#include <boost/python.hpp>

namespace bp = boost::python;

namespace VexelHost {

void hardenClasses(const bp::object& module)
{
    guardBaseInstanceSlots();
    forEachBindingClass(PyModule_GetDict(module.ptr()), [](PyTypeObject* cls) {
        // The guard goes in first: the shortcut is taken only while that guard is the class's
        // `__init__`.
        guardInit(cls);
        takeConstructorShortcut(cls);
        guardInstanceSlots(cls);
        collectInstances(cls);
    });
}

} // namespace VexelHost
