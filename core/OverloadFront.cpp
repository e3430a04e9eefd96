#include "OverloadFront.h"

#include <boost/python/errors.hpp>
#include <boost/python/make_function.hpp>
#include <boost/python/object.hpp>
#include <boost/python/object/function.hpp>
#include <boost/python/object/py_function.hpp>

#include <utility>
#include <vector>

namespace bp = boost::python;

namespace Vexel {

namespace {

// The binding library keeps a function's first overload, and the callable
// behind it, in private members. An explicit instantiation may name a
// private member; these two hand out the member pointers (and are the only
// such instantiations, so they stay in this one file).
template <class Tag, typename Tag::type Member>
struct MemberPointer
{
    friend typename Tag::type memberPointer(Tag) { return Member; }
};

struct FirstOverload
{
    using type = bp::objects::py_function bp::objects::function::*;
    friend type memberPointer(FirstOverload);
};

struct Callable
{
    using type = std::unique_ptr<bp::objects::py_function_impl_base> bp::objects::py_function::*;
    friend type memberPointer(Callable);
};

template struct MemberPointer<FirstOverload, &bp::objects::function::m_fn>;
template struct MemberPointer<Callable, &bp::objects::py_function::m_impl>;

// The first overload's callable with the front before it: the same arity
// and signature (the texts of docstrings and argument errors come from
// here).
class FrontedCallable : public bp::objects::py_function_impl_base
{
  public:
    FrontedCallable(std::unique_ptr<bp::objects::py_function_impl_base> overload, std::unique_ptr<OverloadFront> front)
        : m_overload(std::move(overload)), m_front(std::move(front))
    {
    }

    PyObject* operator()(PyObject* args, PyObject* keywords) override
    {
        if (keywords == nullptr || PyDict_GET_SIZE(keywords) == 0)
            if (PyObject* result = m_front->answer(args))
                return result;
        return (*m_overload)(args, keywords);
    }

    unsigned min_arity() const override { return m_overload->min_arity(); }
    unsigned max_arity() const override { return m_overload->max_arity(); }
    bp::detail::py_func_sig_info signature() const override { return m_overload->signature(); }

  private:
    std::unique_ptr<bp::objects::py_function_impl_base> m_overload;
    std::unique_ptr<OverloadFront> m_front;
};

void noOperation() {}

PyTypeObject* boundFunctionType()
{
    static PyTypeObject* const type = Py_TYPE(bp::make_function(&noOperation).ptr());
    return type;
}

struct QueuedFront
{
    PyObject* cls;
    const char* name;
    std::unique_ptr<OverloadFront> front;
    void (*then)(PyTypeObject*);
};

std::vector<QueuedFront>& queuedFronts()
{
    static std::vector<QueuedFront> queue;
    return queue;
}

} // namespace

void queueFront(const bp::object& cls, const char* name, std::unique_ptr<OverloadFront> front,
                void (*then)(PyTypeObject*))
{
    queuedFronts().push_back({cls.ptr(), name, std::move(front), then});
}

void putQueuedFronts()
{
    std::vector<QueuedFront> queue = std::move(queuedFronts());
    queuedFronts().clear();
    for (QueuedFront& queued : queue)
    {
        putInFront(bp::object(bp::handle<>(bp::borrowed(queued.cls))), queued.name, std::move(queued.front));
        if (queued.then != nullptr && PyType_Check(queued.cls))
            queued.then(reinterpret_cast<PyTypeObject*>(queued.cls));
    }
}

void putInFront(const bp::object& cls, const char* name, std::unique_ptr<OverloadFront> front)
{
    PyObject* dict = PyType_Check(cls.ptr()) ? reinterpret_cast<PyTypeObject*>(cls.ptr())->tp_dict : nullptr;
    PyObject* function = dict ? PyDict_GetItemString(dict, name) : nullptr;
    if (function == nullptr || Py_TYPE(function) != boundFunctionType())
    {
        PyErr_Format(PyExc_TypeError, "no overloaded function '%s' to put a front before", name);
        bp::throw_error_already_set();
    }
    bp::objects::py_function& first = static_cast<bp::objects::function*>(function)->*memberPointer(FirstOverload());
    std::unique_ptr<bp::objects::py_function_impl_base>& callable = first.*memberPointer(Callable());
    callable = std::make_unique<FrontedCallable>(std::move(callable), std::move(front));
}

} // namespace Vexel
