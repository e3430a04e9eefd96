#ifndef VEXEL_MATRIXTEXT_H
#define VEXEL_MATRIXTEXT_H

// Text forms of the matrix classes, headed by the class name:
//   repr  "%.9g" (float) or "%.17g" (double) per element, enough digits to
//         read the matrix back exactly: M33f((1, 0, 0), (0, 1, 0), (0, 0, 1));
//   str   (3x3 only) the same layout through a text stream with default
//         settings, six significant digits.

#include <boost/format.hpp>

#include <sstream>
#include <string>
#include <type_traits>

#include "MatrixClassName.h"

namespace Vexel {

template <class M>
std::string matrixRepr(const M& m)
{
    constexpr int n = M::dimensions();
    const char* element = std::is_same_v<typename M::BaseType, float> ? "%.9g" : "%.17g";
    std::string format = "%s(";
    for (int r = 0; r < n; ++r)
    {
        format += r ? ", (" : "(";
        for (int c = 0; c < n; ++c)
            format += std::string(c ? ", " : "") + element;
        format += ")";
    }
    format += ")";
    boost::format f(format);
    f % pythonClassName<M>();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            f % m[r][c];
    return f.str();
}

template <class M>
std::string matrixStr(const M& m)
{
    std::stringstream stream;
    stream << pythonClassName<M>() << "(";
    for (int r = 0; r < M::dimensions(); ++r)
    {
        stream << "(";
        for (int c = 0; c < M::dimensions(); ++c)
            stream << (c ? ", " : "") << m[r][c];
        stream << ")" << (r + 1 < M::dimensions() ? ", " : "");
    }
    stream << ")";
    return stream.str();
}

} // namespace Vexel

#endif
