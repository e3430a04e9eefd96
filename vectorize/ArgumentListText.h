#ifndef VEXEL_ARGUMENTLISTTEXT_H
#define VEXEL_ARGUMENTLISTTEXT_H

// The middle of a generated docstring: "(" the keyword names joined by ","
// ") - ". Default values never appear.

#include <boost/python/args.hpp>

#include <cstddef>
#include <string>

namespace Vexel {

template <std::size_t N>
std::string argumentListText(const boost::python::detail::keywords<N>& keywords)
{
    std::string text("(");
    for (std::size_t i = 0; i < N; ++i)
    {
        if (i > 0)
            text += ",";
        text += keywords.elements[i].name;
    }
    text += ") - ";
    return text;
}

} // namespace Vexel

#endif
