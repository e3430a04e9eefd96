#ifndef VEXEL_BINDVECTORIZEDMETHOD_H
#define VEXEL_BINDVECTORIZEDMETHOD_H

// The binding generators. The keyword form defines one overload per variant
// of a variant list, in list order, all under one name with one docstring;
// as the binding library tries the overloads of a name from the last
// defined, the array form of ScalarOrArrayVariants is tried before the
// scalar form. The keyword-less form defines the one overload of a method
// without an operand, whose docstring is the doc text alone.

#include <boost/mpl/for_each.hpp>

#include <string>

#include "VectorizedMethodBinder.h"

namespace Vexel {

struct NoKeywords
{
};

template <class Op, class Cls, class Func, class Keywords>
struct VectorizedMethodGenerator
{
    template <class Variants>
    static void generate(Cls& cls, Func* evaluate, const std::string& name, const std::string& doc,
                         const Keywords& keywords)
    {
        boost::mpl::for_each<Variants>(makeVectorizedMethodBinder<Op>(cls, evaluate, name, doc, keywords));
    }
};

template <class Op, class Cls, class Func>
struct VectorizedMethodGenerator<Op, Cls, Func, NoKeywords>
{
    static void generate(Cls& cls, Func*, const std::string& name, const std::string& doc)
    {
        using Overload = VariantOverload<Op, Func>;
        cls.def(name.c_str(), Overload::function(), doc.c_str(), typename Overload::Policy());
    }
};

template <class Func>
struct FunctionOf;

template <class Func>
struct FunctionOf<Func*>
{
    using type = Func;
};

template <class Op, class Variants, class Cls, class Keywords>
void bindVectorizedMethod(Cls& cls, const std::string& name, const std::string& doc,
                          const Keywords& keywords)
{
    using Func = typename FunctionOf<decltype(&Op::evaluate)>::type;
    VectorizedMethodGenerator<Op, Cls, Func, Keywords>::template generate<Variants>(
        cls, &Op::evaluate, name, doc, keywords);
}

template <class Op, class Cls>
void bindVectorizedMethod(Cls& cls, const std::string& name, const std::string& doc)
{
    using Func = typename FunctionOf<decltype(&Op::evaluate)>::type;
    VectorizedMethodGenerator<Op, Cls, Func, NoKeywords>::generate(cls, &Op::evaluate, name, doc);
}

} // namespace Vexel

#endif
