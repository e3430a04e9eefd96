#ifndef VEXEL_MATRIXCOMPARISON_H
#define VEXEL_MATRIXCOMPARISON_H

// Ordering of matrices by element-wise dominance, elements visited row by
// row. a <= b: no element of a is greater than its counterpart in b; a < b:
// that, and a != b (so a matrix holding a NaN is less than itself); > and >=
// mirror them. The 3x3 > writes the first dominating pair "s o" as a line
// to the process's standard output when it returns False.

#include <iostream>

namespace Vexel {

// The first place (row by row) where a's element is greater than b's, as
// its flat index, or -1.
template <class M>
int firstGreaterElement(const M& a, const M& b)
{
    for (int r = 0; r < M::dimensions(); ++r)
        for (int c = 0; c < M::dimensions(); ++c)
            if (a[r][c] > b[r][c])
                return r * M::dimensions() + c;
    return -1;
}

template <class M>
bool matrixLt(const M& s, const M& o)
{
    return firstGreaterElement(s, o) < 0 && s != o;
}

template <class M>
bool matrixLe(const M& s, const M& o)
{
    return firstGreaterElement(s, o) < 0;
}

template <class M>
bool matrixGt(const M& s, const M& o)
{
    const int place = firstGreaterElement(o, s);
    if (place >= 0)
    {
        if constexpr (M::dimensions() == 3)
        {
            const int r = place / 3, c = place % 3;
            std::cout << s[r][c] << " " << o[r][c] << std::endl;
        }
        return false;
    }
    return s != o;
}

template <class M>
bool matrixGe(const M& s, const M& o)
{
    return firstGreaterElement(o, s) < 0;
}

} // namespace Vexel

#endif
