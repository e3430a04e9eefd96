#ifndef VEXEL_FIXEDARRAY2D_H
#define VEXEL_FIXEDARRAY2D_H

// A grid of T of fixed extent, addressed by (x, y), with an element stride
// and a row stride, whose storage is owned through a shared handle. Element
// (x, y) lies (x + y * strideY) * strideX elements after element (0, 0):
// strideY counts in units of strideX, so a view of one channel of a color
// grid multiplies strideX alone. A grid is never a masked reference:
// selections copy or write in place, and slicing always copies.

#include <Python.h>

#include <boost/any.hpp>
#include <boost/python/class_fwd.hpp>
#include <boost/python/tuple.hpp>
#include <boost/shared_array.hpp>

#include <core/FixedArray.h>
#include <core/FixedArrayDefaultValue.h>
#include <core/PyErrors.h>
#include <veriv/Color4.h>
#include <veriv/Vec2.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace Vexel {

// The elements (startX + a * stepX, startY + b * stepY) for a < countX,
// b < countY that a two-dimensional index selects.
struct Region2D
{
    Py_ssize_t startX, stepX;
    size_t countX;
    Py_ssize_t startY, stepY;
    size_t countY;

    size_t x(size_t a) const { return static_cast<size_t>(startX + static_cast<Py_ssize_t>(a) * stepX); }
    size_t y(size_t b) const { return static_cast<size_t>(startY + static_cast<Py_ssize_t>(b) * stepY); }
};

template <class T>
class FixedArray2D
{
  public:
    using value_type = T;
    using PythonClass = boost::python::class_<FixedArray2D<T>>;

    FixedArray2D(Py_ssize_t lengthX, Py_ssize_t lengthY);
    FixedArray2D(const T& initialValue, Py_ssize_t lengthX, Py_ssize_t lengthY);
    explicit FixedArray2D(const Veriv::Vec2<int>& length);
    // New storage whose elements the caller writes.
    FixedArray2D(Py_ssize_t lengthX, Py_ssize_t lengthY, Uninitialized);
    // View over existing storage; nothing is allocated or tested.
    FixedArray2D(T* ptr, size_t lengthX, size_t lengthY, size_t strideX, size_t strideY, boost::any handle)
        : m_data(ptr), m_lengthX(lengthX), m_lengthY(lengthY), m_strideX(strideX), m_strideY(strideY),
          m_size(lengthX * lengthY), m_handle(std::move(handle))
    {
    }
    FixedArray2D(const FixedArray2D& other) = default;
    FixedArray2D& operator=(const FixedArray2D& other) = default;

    // The name of the grid class of T: a grid row of a class table defines
    // it (core/ClassTableRow.h).
    static const char* name();

    T& operator()(size_t x, size_t y) { return m_data[(x + y * m_strideY) * m_strideX]; }
    const T& operator()(size_t x, size_t y) const { return m_data[(x + y * m_strideY) * m_strideX]; }

    size_t len() const { return m_size; }
    size_t lengthX() const { return m_lengthX; }
    size_t lengthY() const { return m_lengthY; }
    size_t strideX() const { return m_strideX; }
    size_t strideY() const { return m_strideY; }
    T* data() const { return m_data; }
    const boost::any& handle() const { return m_handle; }
    boost::python::tuple size() const;

    // Indexing, slicing, selection and assignment (FixedArray2DAccess.h).
    size_t canonical_index(Py_ssize_t index, size_t length) const;
    void extract_slice_indices(PyObject* index, size_t length, size_t& start, size_t& end, Py_ssize_t& step,
                               size_t& slicelength) const;
    Region2D region(PyObject* index, bool exactlyTwoItems) const;

    T& item(Py_ssize_t i, Py_ssize_t j);

    FixedArray2D getslice(PyObject* index) const;
    FixedArray2D getslice_mask(const FixedArray2D<int>& mask) const;
    void setitem_scalar(PyObject* index, const T& data);
    void setitem_scalar_mask(const FixedArray2D<int>& mask, const T& data);
    void setitem_vector(PyObject* index, const FixedArray2D& data);
    void setitem_vector_mask(const FixedArray2D<int>& mask, const FixedArray2D& data);
    void setitem_flat_vector(PyObject* index, const FixedArray<T>& data);
    void setitem_flat_vector_mask(const FixedArray2D<int>& mask, const FixedArray<T>& data);
    FixedArray2D ifelse_scalar(const FixedArray2D<int>& choice, const T& other) const;
    FixedArray2D ifelse_vector(const FixedArray2D<int>& choice, const FixedArray2D& other) const;

    // The lengths of both, or IndexError when they differ.
    template <class S>
    std::pair<size_t, size_t> common_lengths(const FixedArray2D<S>& other) const;

    // Creates the Python class, named name(), with the members every grid
    // class has (FixedArray2DRegister.h).
    static PythonClass register_(const char* doc);

  private:
    void allocate();

    T* m_data;
    size_t m_lengthX;
    size_t m_lengthY;
    size_t m_strideX;
    size_t m_strideY;
    size_t m_size;
    boost::any m_handle;
};

} // namespace Vexel

#include "FixedArray2DLoops.h"

namespace Vexel {

namespace detail {

// lengthX * lengthY elements, refused as an allocation failure when the
// count does not fit (its byte size is checked where the storage is made):
// never a small block with huge lengths.
inline size_t gridElementCount(Py_ssize_t lengthX, Py_ssize_t lengthY)
{
    if (lengthX < 0 || lengthY < 0)
        Zid::throwExc<Zid::LogicExc>("Fixed array 2d lengths must be non-negative");
    const size_t x = static_cast<size_t>(lengthX), y = static_cast<size_t>(lengthY);
    if (y != 0 && x > SIZE_MAX / y)
        throw std::bad_alloc();
    return x * y;
}

} // namespace detail

template <class T>
void FixedArray2D<T>::allocate()
{
    boost::shared_array<T> storage = allocateStorageToWrite<T>(m_size);
    m_handle = storage;
    m_data = storage.get();
}

template <class T>
FixedArray2D<T>::FixedArray2D(Py_ssize_t lengthX, Py_ssize_t lengthY, Uninitialized)
    : m_data(nullptr), m_lengthX(static_cast<size_t>(lengthX)), m_lengthY(static_cast<size_t>(lengthY)),
      m_strideX(1), m_strideY(static_cast<size_t>(lengthX)), m_size(detail::gridElementCount(lengthX, lengthY))
{
    allocate();
}

template <class T>
FixedArray2D<T>::FixedArray2D(const T& initialValue, Py_ssize_t lengthX, Py_ssize_t lengthY)
    : FixedArray2D(lengthX, lengthY, LeaveUninitialized)
{
    gridFill(*this, [&]() { return initialValue; });
}

template <class T>
FixedArray2D<T>::FixedArray2D(Py_ssize_t lengthX, Py_ssize_t lengthY)
    : FixedArray2D(FixedArrayDefaultValue<T>::value(), lengthX, lengthY)
{
}

template <class T>
FixedArray2D<T>::FixedArray2D(const Veriv::Vec2<int>& length) : FixedArray2D(length.x, length.y)
{
}

template <class T>
template <class S>
std::pair<size_t, size_t> FixedArray2D<T>::common_lengths(const FixedArray2D<S>& other) const
{
    if (other.lengthX() != m_lengthX || other.lengthY() != m_lengthY)
        throwIndexError("Dimensions of source do not match destination");
    return {m_lengthX, m_lengthY};
}

template <class T>
boost::python::tuple FixedArray2D<T>::size() const
{
    return boost::python::make_tuple(m_lengthX, m_lengthY);
}

} // namespace Vexel

#define VEXEL_CLASS_NAME_grid(Element) FixedArray2D<Element>::name
#define VEXEL_CLASS_INSTANCES_grid(Element)

#include "FixedArray2DAccess.h"

#endif
