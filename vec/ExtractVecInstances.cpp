// The vector reader of core/ExtractVec.h, defined here for the value rows
// of the vector class table.

#include <core/ExtractVec.h>
#include <core/PythonOperand.h>
#include <veriv/VerivNarrow.h>

#include "VectorClassTable.h"

namespace Vexel {

namespace {

namespace bp = boost::python;

// Tries a bound vector, then a tuple, then a list, and returns false for anything else or for a
// sequence of the wrong length. An item that is no number raises a Python error from a tuple but
// gives false from a list.
template <template <class> class Vec, class T>
bool extractVecOf(PyObject* object, Vec<T>& result)
{
    constexpr int n = Vec<T>::dimensions();

    if (readBoundValue<Vec<int>>(object, result) || readBoundValue<Vec<float>>(object, result) ||
        readBoundValue<Vec<double>>(object, result))
        return true;

    // borrowed takes a new reference, so the release by the handle does not drop the caller's.
    const bp::object sequence{bp::handle<>(bp::borrowed(object))};

    if (isTuple(sequence))
    {
        if (!reportsLength(sequence, n))
            return false;
        double items[n];
        for (int i = 0; i < n; ++i)
            items[i] = bp::extract<double>(sequence[i])();
        // Narrowing waits until every item is read, so a conversion that raises leaves result as
        // it was.
        for (int i = 0; i < n; ++i)
            result[i] = Veriv::narrowTo<T>(items[i]);
        return true;
    }

    if (isList(sequence))
    {
        if (!reportsLength(sequence, n))
            return false;
        bp::object items[n];
        for (int i = 0; i < n; ++i)
        {
            items[i] = sequence[i];
            if (!bp::extract<double>(items[i]).check())
                return false;
        }
        double values[n];
        for (int i = 0; i < n; ++i)
            values[i] = bp::extract<double>(items[i])();
        for (int i = 0; i < n; ++i)
            result[i] = Veriv::narrowTo<T>(values[i]);
        return true;
    }

    return false;
}

} // namespace

template <class V>
bool extractVec(PyObject* object, V& result)
{
    return extractVecOf(object, result);
}

// Picks a macro by the row's kind: a value row becomes an explicit instantiation, which other
// translation units can link against, and an array row expands to nothing.
#define VEXEL_INSTANTIATE_EXTRACT_VEC(kind, Name, Element, folder, Rows) VEXEL_EXTRACT_VEC_##kind(Element)
#define VEXEL_EXTRACT_VEC_value(Element) template bool extractVec(PyObject*, Element&);
#define VEXEL_EXTRACT_VEC_array(Element)

VEXEL_VECTOR_CLASSES(VEXEL_INSTANTIATE_EXTRACT_VEC, VEXEL_NO_ROW)

} // namespace Vexel
