#ifndef VEXEL_BOUNDFUNCTIONINTERNALS_H
#define VEXEL_BOUNDFUNCTIONINTERNALS_H

// The only reach into the binding library's private members. One of its
// function objects holds the callable of one overload (m_fn, a py_function
// whose m_impl owns it) and the function object of the overload tried next
// (m_overloads), and the count of its trailing parameters that have
// default values (m_nkeyword_values); a name's overloads are one such chain, headed by the object
// the namespace holds. The library calls an overload's callable only after
// the call's arity has matched the callable's (a call with fewer
// positional arguments than the callable takes passes it an argument tuple
// completed from the defaults), and builds the texts of
// docstrings and argument errors from the callables' signatures.
//
// A callable put in place of another (CallableInFront) keeps the function
// object, its texts, its overloads and their order as they were.

#include <Python.h>

#include <boost/python/object/py_function.hpp>

#include <memory>

namespace boost::python::objects {
struct function;
}

namespace Vexel {

using BoundCallable = boost::python::objects::py_function_impl_base;
using BoundFunction = boost::python::objects::function;

// object as one of the binding library's function objects, or nullptr.
BoundFunction* asBoundFunction(PyObject* object);

// The callable of function's own overload.
std::unique_ptr<BoundCallable>& callableOf(BoundFunction& function);

// The overload tried after function's, or nullptr for the last.
BoundFunction* nextOverload(const BoundFunction& function);

// The count of function's own overload's parameters with default values.
unsigned defaultCountOf(const BoundFunction& function);

// A callable before another, with the other's arity and signature; the
// derived class's call decides when to call it.
class CallableInFront : public BoundCallable
{
  public:
    explicit CallableInFront(std::unique_ptr<BoundCallable> behind)
        : m_behind(std::move(behind)), m_minArity(m_behind->min_arity()), m_maxArity(m_behind->max_arity())
    {
    }

    // Read by every call of the overload: kept here rather than asked of
    // each callable behind.
    unsigned min_arity() const override { return m_minArity; }
    unsigned max_arity() const override { return m_maxArity; }
    boost::python::detail::py_func_sig_info signature() const override { return m_behind->signature(); }

    BoundCallable& behind() const { return *m_behind; }

  protected:
    PyObject* callBehind(PyObject* args, PyObject* keywords) { return (*m_behind)(args, keywords); }

  private:
    std::unique_ptr<BoundCallable> m_behind;
    unsigned m_minArity;
    unsigned m_maxArity;
};

// Seals function's own overload: a caller that keeps pointers to the
// callables behind it (a dispatch front, OverloadDispatch.h) would bypass a
// callable put in front of them later, so putCallableInFront refuses one
// from then on. The overload's function object is kept alive for it.
void sealOverload(BoundFunction& function);

// Throws std::logic_error if function's own overload is sealed.
void refuseIfSealed(const BoundFunction& function);

// Puts Front, made from the callable it replaces and then from arguments,
// in place of the callable of function's own overload; throws
// std::logic_error, with nothing done, where the overload is sealed.
template <class Front, class... Arguments>
void putCallableInFront(BoundFunction& function, Arguments&&... arguments)
{
    refuseIfSealed(function);
    std::unique_ptr<BoundCallable>& callable = callableOf(function);
    callable = std::make_unique<Front>(std::move(callable), std::forward<Arguments>(arguments)...);
}

} // namespace Vexel

#endif
