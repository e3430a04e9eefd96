#ifndef VEXEL_VECTORIZEDMETHODBINDER_H
#define VEXEL_VECTORIZEDMETHODBINDER_H

// What every overload of one generated method needs while the generator
// walks its variant list: the class to extend, the Python name, the doc text
// and the keyword names. Called once per variant, the binder defines that
// variant's overload with the docstring name + argumentListText + doc.

#include <string>

#include "ArgumentListText.h"
#include "VariantOverload.h"

namespace Vexel {

template <class Op, class Cls, class Func, class Keywords>
class VectorizedMethodBinder
{
  public:
    VectorizedMethodBinder(Cls& cls, const std::string& name, const std::string& doc,
                           const Keywords& keywords)
        : m_class(cls), m_name(name), m_doc(doc), m_keywords(keywords)
    {
    }

    VectorizedMethodBinder(const VectorizedMethodBinder&) = default;
    VectorizedMethodBinder& operator=(const VectorizedMethodBinder&) = delete;

    template <class Variant>
    void operator()(Variant) const
    {
        using Overload = VariantOverload<Op, Func, Variant>;
        const std::string docstring = m_name + argumentListText(m_keywords) + m_doc;
        m_class.def(m_name.c_str(), Overload::function(), docstring.c_str(), m_keywords,
                    typename Overload::Policy());
    }

  private:
    Cls& m_class;
    std::string m_name;
    std::string m_doc;
    const Keywords& m_keywords;
};

template <class Op, class Cls, class Func, class Keywords>
VectorizedMethodBinder<Op, Cls, Func, Keywords>
makeVectorizedMethodBinder(Cls& cls, Func*, const std::string& name, const std::string& doc,
                           const Keywords& keywords)
{
    return VectorizedMethodBinder<Op, Cls, Func, Keywords>(cls, name, doc, keywords);
}

} // namespace Vexel

#endif
