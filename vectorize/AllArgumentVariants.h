#ifndef VEXEL_ALLARGUMENTVARIANTS_H
#define VEXEL_ALLARGUMENTVARIANTS_H

// The argument variants of a function of N operands: each operand a scalar
// or an array, all 2^N patterns, counted from 0 to 2^N - 1 in base two with
// the first operand as the most significant digit (scalar 0, array 1):
//
//   N = 1   (s), (a)
//   N = 2   (s,s), (s,a), (a,s), (a,a)
//   N = 3   (s,s,s), (s,s,a), (s,a,s), (s,a,a), (a,s,s), ..., (a,a,a)
//
// As the binding library tries the overloads of a name from the last
// defined, the all-array form is tried first and the all-scalar form last.

#include <boost/mpl/vector.hpp>

#include <cstddef>
#include <utility>

#include "VariantOverload.h"

namespace Vexel {

// One pattern: the kind (ScalarVariant or ArrayVariant) of each operand.
template <class... Kinds>
struct ArgumentVariant
{
};

namespace detail {

template <bool IsArray>
using OperandKind = std::conditional_t<IsArray, ArrayVariant, ScalarVariant>;

template <std::size_t N, std::size_t K, std::size_t... I>
ArgumentVariant<OperandKind<((K >> (N - 1 - I)) & 1u) != 0>...> patternOf(std::index_sequence<I...>);

template <std::size_t N, std::size_t... K>
boost::mpl::vector<decltype(patternOf<N, K>(std::make_index_sequence<N>()))...>
variantsOf(std::index_sequence<K...>);

} // namespace detail

template <std::size_t N>
using AllArgumentVariants = decltype(detail::variantsOf<N>(std::make_index_sequence<(std::size_t(1) << N)>()));

} // namespace Vexel

#endif
