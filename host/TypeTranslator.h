#ifndef VEXELHOST_TYPETRANSLATOR_H
#define VEXELHOST_TYPETRANSLATOR_H

// Relates C++ exception classes, all derived from one base class, to Python
// exception classes, and raises a caught exception as the Python class of the
// most derived registered class of its dynamic type.
//
// The registered classes form a tree rooted at the base class; a class is
// registered below the registered class it derives from. Translation walks
// down from the root as long as a child's class matches the exception, so it
// touches one path of the tree and allocates nothing.
//
// The translator holds a reference to each Python class; construct, use and
// destroy it with the interpreter lock held.

#include <Python.h>

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cstddef>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vexfault {

template <class BaseExcType>
class TypeTranslator
{
  public:
    // baseClass is raised for exceptions of no more derived registered class.
    explicit TypeTranslator(PyObject* baseClass)
    {
        // The root matches every exception; its matcher is never called.
        addNode(typeid(BaseExcType), baseClass, nullptr, noParent);
    }

    ~TypeTranslator()
    {
        for (const Node& node : m_nodes)
            Py_DECREF(node.pythonClass);
    }

    TypeTranslator(const TypeTranslator&) = delete;
    TypeTranslator& operator=(const TypeTranslator&) = delete;

    // Relates Exc to pythonClass. Base is the registered class Exc derives
    // from; it must be registered before Exc.
    template <class Exc, class Base>
    void registerClass(PyObject* pythonClass)
    {
        static_assert(std::is_base_of_v<BaseExcType, Base> && std::is_base_of_v<Base, Exc>,
                      "Exc must derive from Base, and Base from the translator's base class");
        const std::size_t parent = find(typeid(Base));
        if (parent == notFound)
            Zid::throwExc<Zid::LogicExc>("The base of an exception class must be registered before it");
        if (find(typeid(Exc)) != notFound)
            Zid::throwExc<Zid::LogicExc>("An exception class can be registered only once");
        addNode(typeid(Exc), pythonClass, &isA<Exc>, parent);
    }

    // The Python class registered for exactly Exc, or null.
    template <class Exc>
    PyObject* registeredClass() const
    {
        const std::size_t node = find(typeid(Exc));
        return node == notFound ? nullptr : m_nodes[node].pythonClass;
    }

    // The Python class of the most derived registered class of e.
    PyObject* pythonClass(const BaseExcType& e) const
    {
        std::size_t node = 0;
        for (bool descended = true; descended;)
        {
            descended = false;
            for (std::size_t child : m_nodes[node].children)
            {
                if (m_nodes[child].matches(e))
                {
                    node = child;
                    descended = true;
                    break;
                }
            }
        }
        return m_nodes[node].pythonClass;
    }

    // Sets the Python error: the class of e, with e.what() as its text.
    void translate(const BaseExcType& e) const { PyErr_SetString(pythonClass(e), e.what()); }

  private:
    using Matcher = bool (*)(const BaseExcType&);

    struct Node
    {
        std::type_index type;
        PyObject* pythonClass;
        Matcher matches;
        std::vector<std::size_t> children;
    };

    static constexpr std::size_t notFound = static_cast<std::size_t>(-1);
    static constexpr std::size_t noParent = notFound;

    template <class Exc>
    static bool isA(const BaseExcType& e)
    {
        return dynamic_cast<const Exc*>(&e) != nullptr;
    }

    std::size_t find(const std::type_info& type) const
    {
        for (std::size_t i = 0; i < m_nodes.size(); ++i)
            if (m_nodes[i].type == type)
                return i;
        return notFound;
    }

    void addNode(const std::type_info& type, PyObject* pythonClass, Matcher matches, std::size_t parent)
    {
        if (!pythonClass)
            Zid::throwExc<Zid::LogicExc>("An exception class needs a Python class");
        m_nodes.reserve(m_nodes.size() + 1);
        if (parent != noParent)
            m_nodes[parent].children.push_back(m_nodes.size());
        Py_INCREF(pythonClass);
        m_nodes.push_back(Node{std::type_index(type), pythonClass, matches, {}});
    }

    std::vector<Node> m_nodes;
};

} // namespace Vexfault

#endif
