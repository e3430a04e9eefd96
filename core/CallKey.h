#ifndef VEXEL_CALLKEY_H
#define VEXEL_CALLKEY_H

// What the binding library's choice of an overload depends on, read from
// a call's positional arguments: for the module's own classes, float, int
// and tuples of them, their exact types decide which argument conversions
// succeed (an int out of a parameter's range fails only after the choice,
// as its conversion's second stage). A key records each argument's exact
// type; for an instance of one of the module's classes also the type of
// what it holds (none before `__init__`: such an instance converts to no
// value); for a tuple its length and its items' keys.

#include <Python.h>

#include <boost/python/instance_holder.hpp>
#include <boost/python/object/instance.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Vexel {

// The module's classes, in an open-addressed table that every keyed call
// reads: filled at import (makeClassKeyable), never shrunk.
class KeyableClasses
{
  public:
    static bool contains(PyTypeObject* cls)
    {
        for (std::size_t slot = first(cls); s_slots[slot] != nullptr; slot = (slot + 1) % slots)
            if (s_slots[slot] == cls)
                return true;
        return false;
    }

    // False, with nothing added, once the table is half full: instances of
    // cls then go to the overloads in their order.
    static bool add(PyTypeObject* cls);

  private:
    static constexpr std::size_t slots = 2048;
    static std::size_t first(PyTypeObject* cls)
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(cls) >> 4) * 0x9E3779B97F4A7C15ull >> 53);
    }

    static PyTypeObject* s_slots[slots];
    static std::size_t s_count;
};

// Makes instances of cls, a class of the module, keyable. Called at import.
inline void makeClassKeyable(PyTypeObject* cls) { KeyableClasses::add(cls); }

class CallKey
{
  public:
    // Reads the key of args; false for arguments no key holds (too many
    // words, a tuple in a tuple, an instance holding several values, a type
    // other than the module's classes, float, int and tuple). For calls
    // about to be learnt.
    bool read(PyObject* args);

    // Whether args have the key read: compares each type with the key's
    // before reading further, so only an instance of one of the module's
    // classes has its holder read. For every keyed call.
    bool matches(PyObject* args) const
    {
        int word = 0;
        for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(args); ++i)
            if (!matchesObject(PyTuple_GET_ITEM(args, i), word))
                return false;
        return word == m_size;
    }

    bool operator==(const CallKey& other) const
    {
        return m_size == other.m_size && std::equal(m_words, m_words + m_size, other.m_words);
    }

  private:
    static constexpr int capacity = 12;

    static std::uintptr_t holderWord(PyObject* instance)
    {
        const boost::python::instance_holder* holder =
            reinterpret_cast<boost::python::objects::instance<>*>(instance)->objects;
        if (holder == nullptr)
            return 0;
        if (holder->next() != nullptr)
            return 1;
        return reinterpret_cast<std::uintptr_t>(&typeid(*holder));
    }

    bool matchesObject(PyObject* object, int& word) const
    {
        PyTypeObject* const type = Py_TYPE(object);
        if (word == m_size || m_words[word++] != reinterpret_cast<std::uintptr_t>(type))
            return false;
        if (type == &PyFloat_Type || type == &PyLong_Type)
            return true;
        if (type == &PyTuple_Type)
        {
            if (word == m_size || m_words[word++] != static_cast<std::uintptr_t>(PyTuple_GET_SIZE(object)))
                return false;
            for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(object); ++i)
                if (!matchesObject(PyTuple_GET_ITEM(object, i), word))
                    return false;
            return true;
        }
        // Any other type a key holds is one of the module's classes.
        return word != m_size && m_words[word++] == holderWord(object);
    }

    bool readObject(PyObject* object, bool inTuple);

    bool push(std::uintptr_t word)
    {
        if (m_size == capacity)
            return false;
        m_words[m_size++] = word;
        return true;
    }

    int m_size = 0;
    std::uintptr_t m_words[capacity];
};

} // namespace Vexel

#endif
