#include "ClassHardening.h"

#include "ConstructorShortcuts.h"
#include "InitGuard.h"
#include "InstanceCollection.h"
#include "InstanceSlots.h"
#include "KeepAliveLinks.h"

#include <boost/python.hpp>
#include <boost/python/object/class_detail.hpp>

#include <unordered_set>

namespace bp = boost::python;

namespace VexelHost {

namespace {

// Classes made by the binding library: their instances carry its instance
// layout (enumerations, also made by it, derive from int instead).
bool isBindingClass(PyObject* object)
{
    static PyTypeObject* const instanceBase = bp::objects::class_type().get();
    return PyType_Check(object) && object != reinterpret_cast<PyObject*>(instanceBase)
           && PyType_IsSubtype(reinterpret_cast<PyTypeObject*>(object), instanceBase);
}

class Walk
{
  public:
    // Hardens every binding class among the values of namespaceDict, then
    // the classes nested in those.
    void over(PyObject* namespaceDict)
    {
        Py_ssize_t position = 0;
        PyObject* key = nullptr;
        PyObject* value = nullptr;
        while (PyDict_Next(namespaceDict, &position, &key, &value))
        {
            if (!isBindingClass(value) || !m_seen.insert(value).second)
                continue;
            PyTypeObject* cls = reinterpret_cast<PyTypeObject*>(value);
            guardInit(cls);
            takeConstructorShortcut(cls);
            guardInstanceSlots(cls);
            collectInstances(cls);
            over(cls->tp_dict);
        }
    }

  private:
    std::unordered_set<PyObject*> m_seen;
};

} // namespace

void hardenClasses(const bp::object& module)
{
    guardBaseInstanceSlots();
    prepareKeepAliveLinks();
    Walk().over(PyModule_GetDict(module.ptr()));
}

} // namespace VexelHost
