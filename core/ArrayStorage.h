#ifndef VEXEL_ARRAYSTORAGE_H
#define VEXEL_ARRAYSTORAGE_H

// The element storage of an array: length default-initialized elements.
// Blocks of hugeBlockBytes and more are huge-page blocks (HugeBlocks.h);
// smaller blocks come from array new. A length whose byte count overflows
// (or passes PTRDIFF_MAX) fails as std::bad_alloc like any other
// allocation.

#include <boost/shared_array.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "HugeBlocks.h"

namespace Vexel {

template <class T>
struct HugeBlockRelease
{
    size_t length;
    void operator()(T* elements) const
    {
        std::destroy_n(elements, length);
        releaseHugeBlock(elements, length * sizeof(T));
    }
};

template <class T>
boost::shared_array<T> allocateArrayStorage(size_t length)
{
    if (length > static_cast<size_t>(PTRDIFF_MAX) / sizeof(T))
        throw std::bad_alloc();
    const size_t bytes = length * sizeof(T);
    if (bytes < hugeBlockBytes)
    {
        // The shared count deletes the elements when it cannot be made; for
        // elements with a destructor GCC takes that path for a later use.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
        return boost::shared_array<T>(new T[length]);
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
    }

    T* elements = static_cast<T*>(acquireHugeBlock(bytes));
    try
    {
        std::uninitialized_default_construct_n(elements, length);
    }
    catch (...)
    {
        releaseHugeBlock(elements, bytes);
        throw;
    }
    return boost::shared_array<T>(elements, HugeBlockRelease<T>{length});
}

template <class T>
struct RawBlockRelease
{
    void operator()(T* elements) const { ::operator delete(static_cast<void*>(elements)); }
};

// Storage for length elements that the caller writes before anything reads
// them: for an element type whose every byte pattern is a value (trivially
// copyable and destructible) nothing is constructed, so a result is written
// once; other types are default-initialized as above.
template <class T>
boost::shared_array<T> allocateStorageToWrite(size_t length)
{
    if constexpr (!std::is_trivially_copyable_v<T> || !std::is_trivially_destructible_v<T>)
    {
        return allocateArrayStorage<T>(length);
    }
    else
    {
        if (length > static_cast<size_t>(PTRDIFF_MAX) / sizeof(T))
            throw std::bad_alloc();
        const size_t bytes = length * sizeof(T);
        if (bytes < hugeBlockBytes)
            return boost::shared_array<T>(static_cast<T*>(::operator new(bytes)), RawBlockRelease<T>());
        return boost::shared_array<T>(static_cast<T*>(acquireHugeBlock(bytes)), HugeBlockRelease<T>{length});
    }
}

} // namespace Vexel

#endif
