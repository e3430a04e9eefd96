#include "OwnReduce.h"

#include "BindingClassWalk.h"

#include <boost/python/errors.hpp>
#include <boost/python/make_function.hpp>
#include <boost/python/object.hpp>
#include <boost/python/object/class.hpp>
#include <boost/python/scope.hpp>
#include <boost/python/type_id.hpp>

#include <core/BoundFunctionInternals.h>

#include <memory>

namespace bp = boost::python;

namespace VexelHost {

namespace {

// The callable of the library's function object, looked up at each call.
class CallsShared final : public Vexel::BoundCallable
{
  public:
    explicit CallsShared(bp::object shared) : m_shared(std::move(shared)) {}

    PyObject* operator()(PyObject* args, PyObject* keywords) override { return (*callable())(args, keywords); }
    unsigned min_arity() const override { return callable()->min_arity(); }
    unsigned max_arity() const override { return callable()->max_arity(); }
    bp::detail::py_func_sig_info signature() const override { return callable()->signature(); }

  private:
    Vexel::BoundCallable* callable() const
    {
        return Vexel::callableOf(*Vexel::asBoundFunction(m_shared.ptr())).get();
    }

    bp::object m_shared;
};

void placeholder() {}

// The function object the library puts on every class it makes, read off a
// class made for it in no namespace (the scope None).
bp::object libraryReduce()
{
    struct Probe
    {
    };
    const bp::scope nowhere{bp::object()};
    const bp::type_info id = bp::type_id<Probe>();
    const bp::objects::class_base probe("reduce_probe", 1, &id, nullptr);
    return probe.attr("__reduce__");
}

bp::object ownReduce(const bp::object& shared)
{
    bp::object own = bp::make_function(&placeholder);
    Vexel::callableOf(*Vexel::asBoundFunction(own.ptr())) = std::make_unique<CallsShared>(shared);
    return own;
}

} // namespace

void giveClassesOwnReduce(PyObject* moduleDict)
{
    const bp::object shared = libraryReduce();
    if (Vexel::asBoundFunction(shared.ptr()) == nullptr)
        return;
    const bp::object own = ownReduce(shared);
    forEachBindingClass(moduleDict, [&](PyTypeObject* cls) {
        if (PyDict_GetItemString(cls->tp_dict, "__reduce__") != shared.ptr())
            return;
        // In the type dict directly, at the same place among its keys.
        if (PyDict_SetItemString(cls->tp_dict, "__reduce__", own.ptr()) != 0)
            bp::throw_error_already_set();
        PyType_Modified(cls);
    });
}

} // namespace VexelHost
