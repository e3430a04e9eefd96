#include "BoundFunctionInternals.h"

#include <boost/python/make_function.hpp>
#include <boost/python/object/function.hpp>

#include <stdexcept>
#include <unordered_set>

namespace bp = boost::python;

namespace Vexel {

namespace {

// An explicit instantiation may name a private member: each of the ones
// below hands a member pointer out through a friend function of its tag.
// They are the only such instantiations of the library's members.
template <class Tag, typename Tag::type Member>
struct MemberPointer
{
    friend typename Tag::type memberPointer(Tag) { return Member; }
};

struct OwnOverload
{
    using type = bp::objects::py_function BoundFunction::*;
    friend type memberPointer(OwnOverload);
};

struct NextOverload
{
    using type = bp::handle<BoundFunction> BoundFunction::*;
    friend type memberPointer(NextOverload);
};

struct Callable
{
    using type = std::unique_ptr<BoundCallable> bp::objects::py_function::*;
    friend type memberPointer(Callable);
};

struct DefaultCount
{
    using type = unsigned BoundFunction::*;
    friend type memberPointer(DefaultCount);
};

template struct MemberPointer<OwnOverload, &BoundFunction::m_fn>;
template struct MemberPointer<NextOverload, &BoundFunction::m_overloads>;
template struct MemberPointer<Callable, &bp::objects::py_function::m_impl>;
template struct MemberPointer<DefaultCount, &BoundFunction::m_nkeyword_values>;

void noOperation() {}

std::unordered_set<const BoundFunction*>& sealedOverloads()
{
    static std::unordered_set<const BoundFunction*> sealed;
    return sealed;
}

PyTypeObject* boundFunctionType()
{
    static PyTypeObject* const type = Py_TYPE(bp::make_function(&noOperation).ptr());
    return type;
}

} // namespace

BoundFunction* asBoundFunction(PyObject* object)
{
    return object != nullptr && Py_TYPE(object) == boundFunctionType() ? static_cast<BoundFunction*>(object)
                                                                       : nullptr;
}

std::unique_ptr<BoundCallable>& callableOf(BoundFunction& function)
{
    return function.*memberPointer(OwnOverload()).*memberPointer(Callable());
}

BoundFunction* nextOverload(const BoundFunction& function) { return (function.*memberPointer(NextOverload())).get(); }

unsigned defaultCountOf(const BoundFunction& function) { return function.*memberPointer(DefaultCount()); }

void sealOverload(BoundFunction& function)
{
    // A reference never given back: the address stays this object's.
    if (sealedOverloads().insert(&function).second)
        Py_INCREF(static_cast<PyObject*>(&function));
}

void refuseIfSealed(const BoundFunction& function)
{
    if (sealedOverloads().count(&function) != 0)
        throw std::logic_error("a callable put before an overload after its dispatch front would be bypassed");
}

} // namespace Vexel
