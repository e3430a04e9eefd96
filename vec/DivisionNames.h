#ifndef VEXEL_DIVISIONNAMES_H
#define VEXEL_DIVISIONNAMES_H

// Division answers to the classic and the true-division names with the same
// overloads in the same order: each helper defines one overload under both.

namespace Vexel {

template <class Cls, class F>
void defDivision(Cls& cls, const char* classicName, const char* trueName, F f)
{
    cls.def(classicName, f);
    cls.def(trueName, f);
}

template <class Cls, class F>
void defDiv(Cls& cls, F f)
{
    defDivision(cls, "__div__", "__truediv__", f);
}

template <class Cls, class F>
void defRdiv(Cls& cls, F f)
{
    defDivision(cls, "__rdiv__", "__rtruediv__", f);
}

template <class Cls, class F>
void defIdiv(Cls& cls, F f)
{
    defDivision(cls, "__idiv__", "__itruediv__", f);
}

} // namespace Vexel

#endif
