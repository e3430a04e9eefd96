#ifndef VEXEL_MATRIXCONSTRUCTION_H
#define VEXEL_MATRIXCONSTRUCTION_H

// The factory constructors of the matrix classes: from N tuples of N
// numbers (tuple i is row i), and from a matrix of the other element type.

#include <boost/python/tuple.hpp>

#include <core/PythonOperand.h>
#include <vec/VecSequenceOperand.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <memory>

namespace Vexel {

template <class M>
const char* matrixTuplesMessage()
{
    return M::dimensions() == 3 ? "Matrix33 takes 3 tuples of length 3" : "Matrix44 takes 4 tuples of length 4";
}

// Every length is checked before anything is read or allocated.
template <class M, class... Tuples>
M* matrixFromTuples(const Tuples&... tuples)
{
    using T = typename M::BaseType;
    constexpr int n = M::dimensions();
    const boost::python::tuple rows[] = {tuples...};
    static_assert(sizeof...(Tuples) == n);
    for (const auto& row : rows)
        if (!reportsLength(row, n))
            Zid::throwExc<Zid::LogicExc>(matrixTuplesMessage<M>());
    auto m = std::make_unique<M>();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            (*m)[r][c] = sequenceItem<T>(rows[r], c);
    return m.release();
}

template <class M>
M* matrixFromTuples33(const boost::python::tuple& a, const boost::python::tuple& b, const boost::python::tuple& c)
{
    return matrixFromTuples<M>(a, b, c);
}

template <class M>
M* matrixFromTuples44(const boost::python::tuple& a, const boost::python::tuple& b, const boost::python::tuple& c,
                      const boost::python::tuple& d)
{
    return matrixFromTuples<M>(a, b, c, d);
}

// Each element converted on its own (a double to the nearest float).
template <class M, class S>
M* convertMatrix(const S& source)
{
    return new M(source);
}

} // namespace Vexel

#endif
