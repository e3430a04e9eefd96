/*
 * Adapts the math layer's scalar and vector functions to types that templates can take as
 * parameters. A registration file names one of them as the Op of bindStep, and the binding code
 * calls its evaluate on the elements. None of them holds state. They sit in an unnamed namespace,
 * so each source file that includes this gets its own distinct types, and a DivisorOperand
 * specialization for one of them counts only in a source file that sees it.
 */
#ifndef VEXEL_FUNCTIONOPERATIONS_H
#define VEXEL_FUNCTIONOPERATIONS_H

// The per-element operations of the vectorized module functions: one static
// evaluate each, whose parameters (in order, named as the Python keywords)
// and result give the overloads their element and result types. Floating
// instances compute in their own precision; the arithmetic is the math
// layer's.

#include <veriv/BiasGain.h>
#include <veriv/IntegerDivision.h>
#include <veriv/LibraryIndependentMath.h>
#include <veriv/MatrixEuler.h>
#include <veriv/MatrixRotation.h>
#include <veriv/ScalarFunctions.h>
#include <veriv/Vec3.h>

#include <math.h>

namespace Vexel {
namespace {

template <class T>
struct abs_op
{
    static T evaluate(T value) { return Veriv::abs(value); }
};

template <class T>
struct sign_op
{
    static T evaluate(T value) { return Veriv::sign(value); }
};

// Declared without a body, so only the float and double specializations below exist and an int
// instance fails to compile.
template <class T>
struct log_op;

template <>
struct log_op<float>
{
    static float evaluate(float value) { return logf(value); }
};

template <>
struct log_op<double>
{
    static double evaluate(double value) { return log(value); }
};

template <class T>
struct log10_op
{
    static T evaluate(T value) { return Veriv::portableLog10(value); }
};

// The result is int for float and double input alike: -2.5 gives -3 here, while ceil_op and
// trunc_op give -2.
template <class T>
struct floor_op
{
    static int evaluate(T value) { return Veriv::floor(value); }
};

template <class T>
struct ceil_op
{
    static int evaluate(T value) { return Veriv::ceil(value); }
};

template <class T>
struct trunc_op
{
    static int evaluate(T value) { return Veriv::trunc(value); }
};

template <class T>
struct lerp_op
{
    static T evaluate(T a, T b, T t) { return Veriv::lerp(a, b, t); }
};

// The inverse of lerp_op, with the value first and the ends after it: m = 2.5 between a = 2 and b
// = 4 gives 0.25.
template <class T>
struct lerpfactor_op
{
    static T evaluate(T m, T a, T b) { return Veriv::lerpfactor(m, a, b); }
};

template <class T>
struct clamp_op
{
    static T evaluate(T value, T low, T high) { return Veriv::clamp(value, low, high); }
};

struct divs_op
{
    static int evaluate(int x, int y) { return Veriv::divs(x, y); }
};

struct mods_op
{
    static int evaluate(int x, int y) { return Veriv::mods(x, y); }
};

struct divp_op
{
    static int evaluate(int x, int y) { return Veriv::divp(x, y); }
};

struct modp_op
{
    static int evaluate(int x, int y) { return Veriv::modp(x, y); }
};

struct bias_op
{
    static float evaluate(float x, float b) { return Veriv::bias(x, b); }
};

struct gain_op
{
    static float evaluate(float x, float g) { return Veriv::gain(x, g); }
};

template <class T>
struct rotationXYZWithUpDir_op
{
    static Veriv::Vec3<T> evaluate(const Veriv::Vec3<T>& fromDir, const Veriv::Vec3<T>& toDir,
                                   const Veriv::Vec3<T>& upDir)
    {
        const Veriv::Matrix44<T> m = Veriv::rotationMatrixWithUpDir(fromDir, toDir, upDir);
        Veriv::Vec3<T> rot;
        // The angles come back through rot, the output argument.
        Veriv::extractEulerXYZ(m, rot);
        return rot;
    }
};

} // namespace
} // namespace Vexel

#endif
