#ifndef VEXEL_VECOPERATIONFUNCTORS_H
#define VEXEL_VECOPERATIONFUNCTORS_H

// Element kernels of the vector methods of the vector arrays. Each calls the
// vector class's own member, so an array element gets exactly the value the
// method of one vector gives. V is the vector type. (The Vec3 cross
// product: Vec3Cross.h.)
//
// The length and the normalizations of floating vectors take a branch for
// vectors whose squared length is tiny. Their common case, every other
// vector, is the root of the squared length and the division by it: the
// same Veriv steps without the branch, which the unit-stride loops run as
// vector instructions (UnitStrideLoops.h).
//
// The normalizations of a signed integer vector can raise; the task finds
// the first such element before it writes any (ElementFailure.h).
//
// The normalizations of an integer vector test and copy each component's
// sign; in the loops that take one element at a time that costs 1.0 to 3.0
// ns an element beyond the bytes (the Vec2, Vec3 and Vec4 classes of short
// and int, 4 * 10^4 elements strided and masked, one thread), which the
// pool counts at the lower figure (ElementWork.h). The unit-stride loop runs
// them as vector instructions.

#include <vectorize/ElementFailure.h>
#include <vectorize/ElementWork.h>
#include <vectorize/UnitStrideLoops.h>
#include <veriv/VecLength.h>
#include <veriv/VecNormalize.h>
#include <veriv/VerivScalarMath.h>

#include <type_traits>

namespace Vexel {

template <class V>
struct op_vecLength
{
    static typename V::BaseType evaluate(const V& a) { return a.length(); }
};

template <class V>
struct op_vecLength2
{
    static typename V::BaseType evaluate(const V& a) { return a.length2(); }
};

// Leaves a vector of length 0 unchanged.
template <class V>
struct op_vecNormalize
{
    static void evaluate(V& a) { a.normalize(); }
};

// The zero vector for a vector of length 0.
template <class V>
struct op_vecNormalized
{
    static V evaluate(const V& a) { return a.normalized(); }
};

// A signed integer vector normalizes only along an axis (Veriv's
// normalizeAlongAxis): one with two or more non-zero components raises, in
// place or copied.
template <class V>
struct ElementFailure<op_vecNormalize<V>>
{
    static constexpr bool possible = Veriv::hasIntegerLength<typename V::BaseType>;
    static bool fails(const V& a) { return Veriv::isOffAxis(a); }
    struct Unfailing
    {
        static void evaluate(V& a) { Veriv::takeAxisSigns(a); }
    };
};

template <class V>
struct ElementFailure<op_vecNormalized<V>>
{
    static constexpr bool possible = Veriv::hasIntegerLength<typename V::BaseType>;
    static bool fails(const V& a) { return Veriv::isOffAxis(a); }
    struct Unfailing
    {
        static V evaluate(const V& a)
        {
            V v(a);
            Veriv::takeAxisSigns(v);
            return v;
        }
    };
};

namespace detail {

template <class V>
struct IntegerNormalizationWork
{
    static constexpr double unitStride = 0;
    static constexpr double oneAtATime = Veriv::hasIntegerLength<typename V::BaseType> ? 1.0 : 0;
};

} // namespace detail

template <class V>
struct ElementWork<op_vecNormalize<V>> : detail::IntegerNormalizationWork<V>
{
};

template <class V>
struct ElementWork<op_vecNormalized<V>> : detail::IntegerNormalizationWork<V>
{
};

template <class V>
struct op_vecDot
{
    static typename V::BaseType evaluate(const V& a, const V& b) { return a.dot(b); }
};

namespace detail {

// Whether Veriv's length of a takes the root of the squared length directly.
template <class V>
inline bool hasPlainLength(const V& a)
{
    return !Veriv::hasScaledLength(a.length2());
}

template <class V>
inline typename V::BaseType plainLength(const V& a)
{
    return Veriv::sqrtOf(a.length2());
}

template <class V>
inline constexpr bool hasFloatingBase = std::is_floating_point_v<typename V::BaseType>;

} // namespace detail

template <class V>
struct CommonCase<op_vecLength<V>>
{
    static constexpr bool exists = detail::hasFloatingBase<V>;
    static bool applies(const V& a) { return detail::hasPlainLength(a); }
    static typename V::BaseType evaluate(const V& a) { return detail::plainLength(a); }
};

// A plain length is never 0, so normalizing divides.
template <class V>
struct CommonCase<op_vecNormalize<V>>
{
    static constexpr bool exists = detail::hasFloatingBase<V>;
    static bool applies(const V& a) { return detail::hasPlainLength(a); }
    static void evaluate(V& a) { Veriv::divideByLength(a, detail::plainLength(a)); }
};

template <class V>
struct CommonCase<op_vecNormalized<V>>
{
    static constexpr bool exists = detail::hasFloatingBase<V>;
    static bool applies(const V& a) { return detail::hasPlainLength(a); }
    static V evaluate(const V& a)
    {
        V v(a);
        CommonCase<op_vecNormalize<V>>::evaluate(v);
        return v;
    }
};

} // namespace Vexel

#endif
