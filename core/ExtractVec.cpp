/*
 * Turns a Python argument into a vector by trying bound vector objects first, then a tuple, then a
 * list. One template holds the steps for every dimension, and the functions named by dimension
 * pass their class template to it. Sequence items are gathered in local arrays before the result
 * is touched, so a refused or raising item leaves the result as it was.
 */
#include "ExtractVec.h"

#include "PythonOperand.h"

#include <veriv/VerivNarrow.h>

namespace Vexel {

namespace {

namespace bp = boost::python;

template <template <class> class Vec, class T>
bool extractVec(PyObject* object, Vec<T>& result)
{
    constexpr int n = Vec<T>::dimensions();

    if (readBoundValue<Vec<int>>(object, result) || readBoundValue<Vec<float>>(object, result) ||
        readBoundValue<Vec<double>>(object, result))
        return true;

    // borrowed makes the handle take a reference of its own, so that releasing it at the end of
    // the function does not use up the caller's.
    const bp::object sequence{bp::handle<>(bp::borrowed(object))};

    if (isTuple(sequence))
    {
        if (!reportsLength(sequence, n))
            return false;
        // A failed conversion throws out of the loop below while only this array has been written:
        // for a Vec3 and (1, 2, "x"), result keeps all three old components.
        double items[n];
        for (int i = 0; i < n; ++i)
            items[i] = bp::extract<double>(sequence[i])();
        for (int i = 0; i < n; ++i)
            result[i] = Veriv::narrowTo<T>(items[i]);
        return true;
    }

    if (isList(sequence))
    {
        if (!reportsLength(sequence, n))
            return false;
        // Holding the items as objects makes the ones checked the same ones that are converted
        // later, even if Python code run in between changes the list.
        bp::object items[n];
        for (int i = 0; i < n; ++i)
        {
            items[i] = sequence[i];
            if (!bp::extract<double>(items[i]).check())
                return false;
        }
        // check() only finds a converter; the conversion itself can still raise, so it too is
        // finished for every item before result is written.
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

template <class T>
bool extractVec2(PyObject* object, Veriv::Vec2<T>& result)
{
    return extractVec<Veriv::Vec2>(object, result);
}

template <class T>
bool extractVec3(PyObject* object, Veriv::Vec3<T>& result)
{
    return extractVec<Veriv::Vec3>(object, result);
}

template <class T>
bool extractVec4(PyObject* object, Veriv::Vec4<T>& result)
{
    return extractVec<Veriv::Vec4>(object, result);
}

template bool extractVec2(PyObject*, Veriv::Vec2<short>&);
template bool extractVec2(PyObject*, Veriv::Vec2<int>&);
template bool extractVec2(PyObject*, Veriv::Vec2<float>&);
template bool extractVec2(PyObject*, Veriv::Vec2<double>&);

template bool extractVec3(PyObject*, Veriv::Vec3<unsigned char>&);
template bool extractVec3(PyObject*, Veriv::Vec3<short>&);
template bool extractVec3(PyObject*, Veriv::Vec3<int>&);
template bool extractVec3(PyObject*, Veriv::Vec3<float>&);
template bool extractVec3(PyObject*, Veriv::Vec3<double>&);

template bool extractVec4(PyObject*, Veriv::Vec4<unsigned char>&);
template bool extractVec4(PyObject*, Veriv::Vec4<short>&);
template bool extractVec4(PyObject*, Veriv::Vec4<int>&);
template bool extractVec4(PyObject*, Veriv::Vec4<float>&);
template bool extractVec4(PyObject*, Veriv::Vec4<double>&);

} // namespace Vexel
