#include "OverloadDispatch.h"

#include "BoundFunctionInternals.h"
#include "CallKey.h"
#include "OverloadFront.h"
#include "ThreadEndGuardedOverloads.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Vexel {

namespace {

// One overload as the library tries it: its callable (the one behind its
// dispatch front and its thread-end guard, which the front stands in for)
// and its arity rules.
struct Overload
{
    BoundCallable* callable;
    unsigned minArity;
    unsigned maxArity;
    unsigned defaults;

    // Whether the library calls this overload for count positional
    // arguments, and whether it completes them from the defaults first.
    bool takes(std::size_t count) const { return count + defaults >= minArity && count <= maxArity; }
    bool completes(std::size_t count) const { return count < minArity; }
};

using OverloadChain = std::vector<Overload>;

class DispatchFront final : public CallableInFront
{
  public:
    DispatchFront(std::unique_ptr<BoundCallable> behind, std::shared_ptr<const OverloadChain> chain,
                  std::size_t position)
        : CallableInFront(std::move(behind)), m_chain(std::move(chain)), m_position(position)
    {
    }

    PyObject* operator()(PyObject* args, PyObject* keywords) override
    {
        giveThreadEndHandler();
        if (!overloadFrontsOn() || (keywords != nullptr && PyDict_GET_SIZE(keywords) != 0))
            return callBehind(args, keywords);
        for (const Learnt& learnt : m_learnt)
            if (learnt.key.matches(args))
            {
                if (learnt.overload == nullptr)
                    return callBehind(args, keywords);
                return (*learnt.overload)(args, keywords);
            }
        return learn(args, keywords);
    }

  private:
    // Keys beyond these go to the overloads as they come.
    static constexpr std::size_t tableSize = 16;

    // The overload a key goes to; nullptr: to the overloads in order.
    struct Learnt
    {
        CallKey key;
        BoundCallable* overload;
    };

    // The library's tries from this front's overload on; a null result
    // with no error set leaves the call to the overloads after it (the
    // ones tried here refuse it again, at no other cost).
    __attribute__((noinline)) PyObject* learn(PyObject* args, PyObject* keywords)
    {
        CallKey key;
        if (!key.read(args))
            return callBehind(args, keywords);
        const std::size_t count = static_cast<std::size_t>(PyTuple_GET_SIZE(args));
        for (std::size_t position = m_position; position < m_chain->size(); ++position)
        {
            const Overload& overload = (*m_chain)[position];
            if (!overload.takes(count))
                continue;
            if (overload.completes(count))
                break;
            PyObject* result = (*overload.callable)(args, keywords);
            if (result != nullptr)
                remember(key, overload.callable);
            if (result != nullptr || PyErr_Occurred())
                return result;
        }
        remember(key, nullptr);
        return nullptr;
    }

    void remember(const CallKey& key, BoundCallable* overload)
    {
        if (m_learnt.size() == tableSize)
            return;
        // A call made while this one was learning may have learnt the key.
        if (std::none_of(m_learnt.begin(), m_learnt.end(), [&key](const Learnt& l) { return l.key == key; }))
            m_learnt.push_back({key, overload});
    }

    std::shared_ptr<const OverloadChain> m_chain;
    std::size_t m_position;
    std::vector<Learnt> m_learnt;
};

// Whether the overload at position is the first the library calls for some
// count of positional arguments that it takes without completing them.
bool isEntry(const OverloadChain& chain, std::size_t position)
{
    const Overload& overload = chain[position];
    if (overload.defaults != 0)
        return false;
    const unsigned last = std::min(overload.maxArity, overload.minArity + 8);
    for (unsigned count = overload.minArity; count <= last; ++count)
        if (std::none_of(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(position),
                         [count](const Overload& before) { return before.takes(count); }))
            return true;
    return false;
}

} // namespace

void putDispatchFronts(PyObject* object)
{
    BoundFunction* const head = asBoundFunction(object);
    if (head == nullptr || nextOverload(*head) == nullptr ||
        dynamic_cast<const DispatchFront*>(callableOf(*head).get()) != nullptr)
        return;
    auto chain = std::make_shared<OverloadChain>();
    std::vector<BoundFunction*> functions;
    for (BoundFunction* function = head; function != nullptr; function = nextOverload(*function))
    {
        BoundCallable* callable = callableOf(*function).get();
        chain->push_back(
            {unguarded(callable), callable->min_arity(), callable->max_arity(), defaultCountOf(*function)});
        functions.push_back(function);
    }
    for (std::size_t position = 0; position < functions.size(); ++position)
        if (isEntry(*chain, position))
            putCallableInFront<DispatchFront>(*functions[position], chain, position);
    // The chain holds the callables as they are now: one put before any of
    // them later would be bypassed by the calls the fronts send on.
    for (BoundFunction* function : functions)
        sealOverload(*function);
}

} // namespace Vexel
