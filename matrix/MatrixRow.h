#ifndef VEXEL_MATRIXROW_H
#define VEXEL_MATRIXROW_H

// Element access of the matrix classes: m[i] is a row object over row i of
// the matrix's own storage, m[i][j] reads and m[i][j] = v writes element
// (i, j) in place. Indexes run from -N to N - 1; anything else raises
// IndexError "Index out of range". A row keeps its matrix object alive.

#include <boost/python.hpp>

#include <core/KeepAlivePolicies.h>
#include <core/PyErrors.h>
#include <core/PythonIndex.h>

#include <cstdint>

namespace Vexel {

// index, counted from the end when negative; IndexError outside -n .. n-1.
inline int matrixIndex(Py_ssize_t index, int n)
{
    if (index < 0)
        index += n;
    if (index < 0 || index >= n)
        throwIndexError("Index out of range");
    return static_cast<int>(index);
}

template <class T, int N>
struct MatrixRow
{
    T* m_data;

    static int64_t len(const MatrixRow&) { return N; }
    static T& getitem(MatrixRow& row, PythonIndex j) { return row.m_data[matrixIndex(j.value(), N)]; }
    static void setitem(MatrixRow& row, PythonIndex j, const T& value)
    {
        row.m_data[matrixIndex(j.value(), N)] = value;
    }
};

// The row object of the matrix type M.
template <class M>
using MatrixRowOf = MatrixRow<typename M::BaseType, M::dimensions()>;

// The name of the row class of the matrix type M.
template <class M>
const char* matrixRowClassName();

template <class M>
MatrixRowOf<M> getMatrixRow(M& m, PythonIndex i)
{
    return {m[matrixIndex(i.value(), M::dimensions())]};
}

// m.__getitem__: the row object keeps the matrix object alive.
template <class M, class Cls>
void bindMatrixRowAccess(Cls& cls)
{
    cls.def("__getitem__", &getMatrixRow<M>, KeepAlivePostcall<0, 1>());
}

} // namespace Vexel

#define VEXEL_CLASS_NAME_matrixRow(Element) matrixRowClassName<Element>
#define VEXEL_CLASS_INSTANCES_matrixRow(Element)

#endif
