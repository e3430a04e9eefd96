#include "CallKey.h"

namespace Vexel {

PyTypeObject* KeyableClasses::s_slots[KeyableClasses::slots] = {};
std::size_t KeyableClasses::s_count = 0;

bool KeyableClasses::add(PyTypeObject* cls)
{
    if (contains(cls))
        return true;
    if (2 * (s_count + 1) > slots)
        return false;
    std::size_t slot = first(cls);
    while (s_slots[slot] != nullptr)
        slot = (slot + 1) % slots;
    s_slots[slot] = cls;
    ++s_count;
    return true;
}

bool CallKey::readObject(PyObject* object, bool inTuple)
{
    PyTypeObject* const type = Py_TYPE(object);
    if (!push(reinterpret_cast<std::uintptr_t>(type)))
        return false;
    if (type == &PyFloat_Type || type == &PyLong_Type)
        return true;
    if (type == &PyTuple_Type)
    {
        if (inTuple || !push(static_cast<std::uintptr_t>(PyTuple_GET_SIZE(object))))
            return false;
        for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(object); ++i)
            if (!readObject(PyTuple_GET_ITEM(object, i), true))
                return false;
        return true;
    }
    if (!KeyableClasses::contains(type))
        return false;
    const std::uintptr_t holder = holderWord(object);
    return holder != 1 && push(holder);
}

bool CallKey::read(PyObject* args)
{
    m_size = 0;
    for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(args); ++i)
        if (!readObject(PyTuple_GET_ITEM(args, i), false))
            return false;
    return true;
}

} // namespace Vexel
