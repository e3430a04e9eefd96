/*
 * Implements the Python-visible operations of a six-component shear as free function templates,
 * which register_Shear binds by address. Plain operators are generated by two macros, adding or
 * subtracting a number first widens it to a whole shear, and the tuple operators hand a small
 * lambda to shearWithTuple, which checks the length and converts the items. The orderings all
 * reduce to shearLe. In-place forms change the receiver through a back_reference, the other
 * arithmetic forms return a new value.
 */
#ifndef VEXEL_SHEAROPERATORS_H
#define VEXEL_SHEAROPERATORS_H

// Arithmetic, ordering, element access and construction of the shear
// classes Shear6f and Shear6d. A tuple operand must have 6 items (3 or 6
// for construction); its items are read and converted in index order as
// the result is formed. The shear classes report their own errors as
// Zid::LogicExc: "tuple must have length of 6", "Shear6 expects tuple of
// length 6", "Division by Zero", "Index out of range". Division by a shear
// or a number makes no zero test; division with a tuple tests each divisor,
// a number divided by a shear only for an all-zero shear. The in-place
// forms and negate hand back the receiver object itself.

#include <boost/format.hpp>
#include <boost/python/back_reference.hpp>
#include <boost/python/object.hpp>
#include <boost/python/tuple.hpp>

#include <core/PythonOperand.h>
#include <vec/VecSequenceOperand.h>
#include <veriv/Shear6.h>
#include <zid/FloatControl.h>
#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "MatrixClassName.h"

namespace Vexel {

template <class T>
using Shear = Veriv::Shear6<T>;
// Carries both the C++ reference and the Python object it came from, so an in-place operator can
// return that very object instead of a copy.
template <class T>
using ShearSelf = boost::python::back_reference<Shear<T>&>;

// Callers rely on this not returning: shearIndex and the tuple forms carry straight on after the
// call as if their check had passed.
inline void throwShearLogic(const char* message) { Zid::throwExc<Zid::LogicExc>(message); }

// Construction.
template <class T>
Shear<T>* shearFromScalar(T a)
{
    // One number fills all six components: 2 gives (2, 2, 2, 2, 2, 2). The new object passes to
    // the Python instance through make_constructor.
    return new Shear<T>(a, a, a, a, a, a);
}

template <class T>
Shear<T>* shearFromTuple(const boost::python::tuple& t)
{
    // Owned here until every item is converted, so an exception from a bad length or item frees
    // the shear.
    auto h = std::make_unique<Shear<T>>();
    if (reportsLength(t, 3))
    {
        // Only the first three components are written; the rest keep their default zeros, so (1,
        // 2, 3) gives (1, 2, 3, 0, 0, 0).
        for (int i = 0; i < 3; ++i)
            (*h)[i] = sequenceItem<T>(t, i);
    }
    else if (reportsLength(t, 6))
    {
        for (int i = 0; i < 6; ++i)
            (*h)[i] = sequenceItem<T>(t, i);
    }
    else
        throwShearLogic("Shear6 expects tuple of length 3 or 6");
    return h.release();
}

template <class T, class S>
Shear<T>* shearFromShear(const Shear<S>& h)
{
    return new Shear<T>(h);
}

// Shear-with-shear and shear-with-number forms.
#define VEXEL_SHEAR_INPLACE(name, op, Operand)                                  \
    template <class T>                                                          \
    boost::python::object name(ShearSelf<T> self, const Operand& o)              \
    {                                                                           \
        Zid::FloatTrapGuard guard;                                              \
        self.get() op o;                                                        \
        return self.source();                                                   \
    }
#define VEXEL_SHEAR_BINARY(name, op, Operand)                                   \
    template <class T>                                                          \
    Shear<T> name(const Shear<T>& s, const Operand& o)                          \
    {                                                                           \
        Zid::FloatTrapGuard guard;                                              \
        return s op o;                                                          \
    }

// The operand is pasted in as text, so T here names the template parameter of the function being
// generated.
VEXEL_SHEAR_INPLACE(shearIAdd, +=, Shear<T>)
VEXEL_SHEAR_INPLACE(shearISub, -=, Shear<T>)
VEXEL_SHEAR_INPLACE(shearIMul, *=, Shear<T>)
VEXEL_SHEAR_INPLACE(shearIMulScalar, *=, T)
VEXEL_SHEAR_INPLACE(shearIDiv, /=, Shear<T>)
VEXEL_SHEAR_INPLACE(shearIDivScalar, /=, T)
VEXEL_SHEAR_BINARY(shearAdd, +, Shear<T>)
VEXEL_SHEAR_BINARY(shearSub, -, Shear<T>)
VEXEL_SHEAR_BINARY(shearMul, *, Shear<T>)
VEXEL_SHEAR_BINARY(shearMulScalar, *, T)
VEXEL_SHEAR_BINARY(shearDiv, /, Shear<T>)
VEXEL_SHEAR_BINARY(shearDivScalar, /, T)

#undef VEXEL_SHEAR_INPLACE
#undef VEXEL_SHEAR_BINARY

template <class T>
Shear<T> shearNeg(const Shear<T>& s)
{
    Zid::FloatTrapGuard guard;
    return -s;
}

template <class T>
boost::python::object shearNegate(ShearSelf<T> self)
{
    self.get().negate();
    return self.source();
}

template <class T>
Shear<T> shearSubScalar(const Shear<T>& s, T x)
{
    Zid::FloatTrapGuard guard;
    // The number is taken from each component: (5, 4, 3, 2, 1, 0) - 1 gives (4, 3, 2, 1, 0, -1).
    return s - Shear<T>(x, x, x, x, x, x);
}
template <class T>
Shear<T> shearRsubScalar(const Shear<T>& s, T x)
{
    Zid::FloatTrapGuard guard;
    return Shear<T>(x, x, x, x, x, x) - s;
}
template <class T>
Shear<T> shearAddScalar(const Shear<T>& s, T x)
{
    Zid::FloatTrapGuard guard;
    return Shear<T>(x, x, x, x, x, x) + s;
}

// x / s[i]; only an all-zero shear is refused.
template <class T>
Shear<T> shearRdivScalar(const Shear<T>& s, T x)
{
    Zid::FloatTrapGuard guard;
    // A shear with some zero components, such as (0, 1, 1, 1, 1, 1), passes this test and goes on
    // to the division under the trap scope.
    if (s == Shear<T>())
        throwShearLogic("Division by Zero");
    return Shear<T>(x, x, x, x, x, x) / s;
}

// Tuple forms: f(t[i], s[i]) for each component in index order.
template <class T, class F>
Shear<T> shearWithTuple(const Shear<T>& s, const boost::python::tuple& t, const char* message, F f)
{
    Zid::FloatTrapGuard guard;
    if (!reportsLength(t, 6))
        throwShearLogic(message);
    Shear<T> r;
    // Item i is converted just before f uses it, so the earliest problem decides the error:
    // dividing by (1, 0, "x", 1, 1, 1) reports the zero before "x" is read. The result builds up
    // in r, so s is untouched when a later item fails.
    for (int i = 0; i < 6; ++i)
        r[i] = f(sequenceItem<T>(t, i), s[i]);
    return r;
}

inline constexpr const char* shearTupleMessage = "tuple must have length of 6";
inline constexpr const char* shearDivTupleMessage = "Shear6 expects tuple of length 6";

template <class T>
Shear<T> shearSubTuple(const Shear<T>& s, const boost::python::tuple& t)
{
    return shearWithTuple(s, t, shearTupleMessage, [](T a, T b) { return T(b - a); });
}
template <class T>
Shear<T> shearRsubTuple(const Shear<T>& s, const boost::python::tuple& t)
{
    // In these lambdas a is the tuple item and b the shear component. With item 2 and component 5
    // this gives -3, where shearSubTuple gives 3.
    return shearWithTuple(s, t, shearTupleMessage, [](T a, T b) { return T(a - b); });
}
template <class T>
Shear<T> shearAddTuple(const Shear<T>& s, const boost::python::tuple& t)
{
    return shearWithTuple(s, t, shearTupleMessage, [](T a, T b) { return T(a + b); });
}
template <class T>
Shear<T> shearMulTuple(const Shear<T>& s, const boost::python::tuple& t)
{
    return shearWithTuple(s, t, shearTupleMessage, [](T a, T b) { return T(a * b); });
}
template <class T>
Shear<T> shearDivTuple(const Shear<T>& s, const boost::python::tuple& t)
{
    return shearWithTuple(s, t, shearDivTupleMessage, [](T a, T b) {
        // The divisor is the tuple item here. Negative zero compares equal to zero and is refused
        // too.
        if (a == T(0))
            throwShearLogic("Division by Zero");
        return T(b / a);
    });
}
template <class T>
Shear<T> shearRdivTuple(const Shear<T>& s, const boost::python::tuple& t)
{
    return shearWithTuple(s, t, shearDivTupleMessage, [](T a, T b) {
        // The divisor is the shear component, and a single zero is enough to refuse, unlike
        // shearRdivScalar, which refuses only when all six are zero.
        if (b == T(0))
            throwShearLogic("Division by Zero");
        return T(a / b);
    });
}

// Ordering, component by component in index order.
template <class T>
bool shearLe(const Shear<T>& s, const Shear<T>& o)
{
    // Written as a negated <= so that a NaN on either side makes the result false. The order is
    // partial: for (1, 0, 0, 0, 0, 0) and (0, 1, 0, 0, 0, 0) neither shearLe nor shearGe holds.
    for (int i = 0; i < 6; ++i)
        if (!(s[i] <= o[i]))
            return false;
    return true;
}
template <class T>
bool shearGe(const Shear<T>& s, const Shear<T>& o)
{
    return shearLe(o, s);
}
template <class T>
bool shearLt(const Shear<T>& s, const Shear<T>& o)
{
    // Strictly less needs one differing component, not six: (1, 1, 1, 1, 1, 1) is less than (1, 1,
    // 1, 1, 1, 2).
    return shearLe(s, o) && s != o;
}
template <class T>
bool shearGt(const Shear<T>& s, const Shear<T>& o)
{
    return shearGe(s, o) && s != o;
}

// Indexes 0 to 5 only; negative ones do not count from the end.
inline int shearIndex(long index)
{
    // Tested while still a long, so a huge index cannot wrap into the valid range when narrowed to
    // int.
    if (index < 0 || index > 5)
        throwShearLogic("Index out of range");
    return static_cast<int>(index);
}
template <class T>
T shearGetItem(const Shear<T>& s, long index)
{
    return s[shearIndex(index)];
}
template <class T>
void shearSetItem(Shear<T>& s, long index, T value)
{
    s[shearIndex(index)] = value;
}
template <class T>
int64_t shearLen(const Shear<T>&)
{
    return 6;
}

template <class T>
void shearSetComponents(Shear<T>& s, T a, T b, T c, T d, T e, T f)
{
    s.setValue(a, b, c, d, e, f);
}
template <class T>
void shearSetValue(Shear<T>& s, const Shear<T>& o)
{
    s.setValue(o);
}
template <class T>
void shearGetValue(const Shear<T>& s, Shear<T>& o)
{
    // Writes into the caller's shear o, which must therefore be an existing object of the same
    // element type.
    s.getValue(o);
}

template <class T>
std::string shearStr(const Shear<T>& s)
{
    std::ostringstream stream;
    stream << pythonClassName<Shear<T>>() << "(";
    for (int i = 0; i < 6; ++i)
        stream << (i ? ", " : "") << s[i];
    stream << ")";
    return stream.str();
}

template <class T>
std::string shearRepr(const Shear<T>& s)
{
    // The format has seven placeholders, the class name and six components; boost::format throws
    // if the number of arguments fed below differs.
    const char* format = std::is_same_v<T, float> ? "%s(%.9g, %.9g, %.9g, %.9g, %.9g, %.9g)"
                                                  : "%s(%.17g, %.17g, %.17g, %.17g, %.17g, %.17g)";
    return (boost::format(format) % pythonClassName<Shear<T>>() % s[0] % s[1] % s[2] % s[3] % s[4] % s[5]).str();
}

} // namespace Vexel

#endif
