// The matrix array classes M33fArray, M33dArray, M44fArray, M44dArray: the
// members every array class has, and a[i] = m for an integer index.

#include <boost/python.hpp>

#include <core/FixedArrayRegister.h>
#include <core/PyErrors.h>
#include <core/PythonIndex.h>

#include "MatrixArray.h"
#include "MatrixRegister.h"

namespace Vexel {

#define VEXEL_MATRIX_ARRAY(type, className)                                       \
    template <>                                                                   \
    const char* FixedArray<type>::name()                                          \
    {                                                                             \
        return className;                                                         \
    }                                                                             \
    template <>                                                                   \
    type FixedArrayDefaultValue<type>::value()                                    \
    {                                                                             \
        return type();                                                            \
    }

VEXEL_MATRIX_ARRAY(Veriv::Matrix33<float>, "M33fArray")
VEXEL_MATRIX_ARRAY(Veriv::Matrix33<double>, "M33dArray")
VEXEL_MATRIX_ARRAY(Veriv::Matrix44<float>, "M44fArray")
VEXEL_MATRIX_ARRAY(Veriv::Matrix44<double>, "M44dArray")

#undef VEXEL_MATRIX_ARRAY

// Element index (counted from the end when negative) of a masked or plain
// array; IndexError "Index out of range" outside it, nothing written.
template <class M>
void setMatrixArrayItem(FixedArray<M>& array, PythonIndex index, const M& value)
{
    Py_ssize_t i = index.value();
    if (i < 0)
        i += array.len();
    if (i < 0 || i >= array.len())
        throwIndexError("Index out of range");
    array[static_cast<size_t>(i)] = value;
}

template <class M>
boost::python::class_<FixedArray<M>> registerMatrixArray(const char* doc)
{
    auto cls = FixedArray<M>::register_(doc);
    cls.def("__setitem__", &setMatrixArrayItem<M>);
    return cls;
}

template <class T>
boost::python::class_<FixedArray<Veriv::Matrix33<T>>> register_M33Array()
{
    return registerMatrixArray<Veriv::Matrix33<T>>("Fixed length array of VERIV_NAMESPACE::Matrix33");
}

template <class T>
boost::python::class_<FixedArray<Veriv::Matrix44<T>>> register_M44Array()
{
    return registerMatrixArray<Veriv::Matrix44<T>>("Fixed length array of VERIV_NAMESPACE::Matrix44");
}

template boost::python::class_<FixedArray<Veriv::Matrix33<float>>> register_M33Array<float>();
template boost::python::class_<FixedArray<Veriv::Matrix33<double>>> register_M33Array<double>();
template boost::python::class_<FixedArray<Veriv::Matrix44<float>>> register_M44Array<float>();
template boost::python::class_<FixedArray<Veriv::Matrix44<double>>> register_M44Array<double>();

} // namespace Vexel
