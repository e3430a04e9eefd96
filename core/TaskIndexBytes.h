#ifndef VEXEL_TASKINDEXBYTES_H
#define VEXEL_TASKINDEXBYTES_H

// The bytes a task touches per index, from its type alone: a task made from
// a template whose arguments are its operation and then its operands
// touches one element of each array operand per index. Each other operand
// its operation reads whole for every index, and combines with the
// elements: it counts four times its size, which makes the work of a 4x4
// matrix product, sixteen products and sums and a division an element, a
// few times that of a sum. Any other task's count is unknown (0).

#include <cstddef>

namespace Vexel {

template <class T>
class FixedArray;

template <class T>
struct IndexBytes
{
    static constexpr size_t value = 4 * sizeof(T);
};

template <class T>
struct IndexBytes<FixedArray<T>>
{
    static constexpr size_t value = sizeof(T);
};

template <class T>
struct IndexBytes<T&> : IndexBytes<T>
{
};

template <class T>
struct IndexBytes<const T> : IndexBytes<T>
{
};

template <class TaskType>
struct TaskIndexBytes
{
    static constexpr size_t value = 0;
};

template <template <class...> class Form, class Op, class... Operands>
struct TaskIndexBytes<Form<Op, Operands...>>
{
    static constexpr size_t value = (IndexBytes<Operands>::value + ... + 0);
};

} // namespace Vexel

#endif
