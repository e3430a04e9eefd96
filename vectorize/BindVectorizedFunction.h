#ifndef VEXEL_BINDVECTORIZEDFUNCTION_H
#define VEXEL_BINDVECTORIZEDFUNCTION_H

// The binding generator of the vectorized module functions: the method
// generator of BindVectorizedMethod.h, defining into the current Python
// scope (the module being initialised) instead of a class. One request
// defines an overload per variant of its list, in list order, all under one
// name with the docstring name + argumentListText(keywords) + doc.

#include <boost/python/def.hpp>

#include <string>

#include "BindVectorizedMethod.h"
#include "VectorizedFunctionEntry.h"

namespace Vexel {

// The current scope as the target of a binder's def.
struct ModuleScope
{
    template <class Fn, class Keywords, class Policy>
    void def(const char* name, Fn fn, const char* doc, const Keywords& keywords, const Policy& policy) const
    {
        boost::python::def(name, fn, keywords, doc, policy);
    }
};

template <class Op, class Keywords>
using VectorizedFunctionBinder = VectorizedMethodBinder<Op, const ModuleScope, detail::EvaluateOf<Op>, Keywords>;

template <class Op, class Func, class Keywords>
VectorizedFunctionBinder<Op, Keywords> makeVectorizedFunctionBinder(Func*, const std::string& name,
                                                                     const std::string& doc,
                                                                     const Keywords& keywords)
{
    static const ModuleScope scope;
    return VectorizedFunctionBinder<Op, Keywords>(scope, name, doc, keywords);
}

template <class Op, class Variants, class Keywords>
void bindVectorizedFunction(const std::string& name, const std::string& doc, const Keywords& keywords)
{
    boost::mpl::for_each<Variants>(makeVectorizedFunctionBinder<Op>(&Op::evaluate, name, doc, keywords));
}

} // namespace Vexel

#endif
