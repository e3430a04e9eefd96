/*
 * Supplies inputs, independently computed expected values and comparisons for tests of the
 * rotation types. Random draws Euler angles or unit quaternions from a seeded engine; rx, ry and
 * rz build the single-axis matrices, and times chains them with a plain triple loop, so an
 * expected product does not rest on the library's own matrix multiplication. The near33,
 * sameRotation and nearVec checks return an AssertionResult, so a failing EXPECT_TRUE prints both
 * operands. Their bound defaults to tolerance<T>, which is absolute and depends on the scalar
 * type.
 */
#ifndef VEXEL_TESTS_ROTATIONTESTSUPPORT_H
#define VEXEL_TESTS_ROTATIONTESTSUPPORT_H

// Shared pieces of the rotation tests: the 24 orders, reproducible random
// angles and quaternions, the axis rotations written out, and tolerant
// matrix and quaternion comparisons.

#include <gtest/gtest.h>

#include <veriv/Euler.h>
#include <veriv/Matrix33.h>
#include <veriv/Quat.h>
#include <veriv/Vec3.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

namespace rotationtest {

template <class T>
using E = Veriv::Euler<T>;

// Entry i + 12 is the r form of entry i. Within each dozen the first six orders use three
// different axes and the last six end on the axis they began with.
template <class T>
const typename E<T>::Order allOrders[24] = {
    E<T>::XYZ,  E<T>::XZY,  E<T>::YZX,  E<T>::YXZ,  E<T>::ZXY,  E<T>::ZYX,  E<T>::XZX,  E<T>::XYX,
    E<T>::YXY,  E<T>::YZY,  E<T>::ZYZ,  E<T>::ZXZ,  E<T>::XYZr, E<T>::XZYr, E<T>::YZXr, E<T>::YXZr,
    E<T>::ZXYr, E<T>::ZYXr, E<T>::XZXr, E<T>::XYXr, E<T>::YXYr, E<T>::YZYr, E<T>::ZYZr, E<T>::ZXZr,
};

constexpr double pi = 3.141592653589793;

// Tolerance of a product of a few rotations in T.
template <class T>
constexpr T tolerance = std::is_same_v<T, float> ? T(2e-5) : T(1e-12);

// Each draw advances the one engine, so adding or reordering draws in a test changes every value
// drawn after it.
class Random
{
  public:
    explicit Random(unsigned seed) : m_engine(seed) {}
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_engine); }
    template <class T>
    Veriv::Vec3<T> angles()
    {
        return Veriv::Vec3<T>(T(uniform(-pi, pi)), T(uniform(-pi, pi)), T(uniform(-pi, pi)));
    }
    template <class T>
    Veriv::Quat<T> unitQuat()
    {
        // Scaling a point of the four-dimensional cube to unit length yields either sign of r, so
        // the quaternions are not confined to one half of the sphere.
        Veriv::Quat<T> q(T(uniform(-1, 1)), T(uniform(-1, 1)), T(uniform(-1, 1)), T(uniform(-1, 1)));
        return q.normalize();
    }

  private:
    std::mt19937 m_engine;
};

// The row-vector axis rotations as the matrices define them.
template <class T>
Veriv::Matrix33<T> rx(T a)
{
    const T c = std::cos(a), s = std::sin(a);
    // A row vector picks out rows: at a = pi/2, (0, 1, 0) becomes row 1, (0, c, s) = (0, 0, 1), so
    // Y turns to Z. In the same way ry turns Z to X and rz turns X to Y.
    return Veriv::Matrix33<T>(1, 0, 0, 0, c, s, 0, -s, c);
}
template <class T>
Veriv::Matrix33<T> ry(T a)
{
    const T c = std::cos(a), s = std::sin(a);
    return Veriv::Matrix33<T>(c, 0, -s, 0, 1, 0, s, 0, c);
}
template <class T>
Veriv::Matrix33<T> rz(T a)
{
    const T c = std::cos(a), s = std::sin(a);
    return Veriv::Matrix33<T>(c, s, 0, -s, c, 0, 0, 0, 1);
}
template <class T>
Veriv::Matrix33<T> times(const Veriv::Matrix33<T>& a, const Veriv::Matrix33<T>& b)
{
    // The loop adds into m, so it has to start at zero. With row vectors the left factor acts
    // first: times(rx(a), ry(b)) turns about X, then about Y.
    Veriv::Matrix33<T> m(T(0));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 3; ++i)
                m[r][c] += a[r][i] * b[i][c];
    return m;
}

template <class M>
std::string text(const M& m, int n)
{
    std::ostringstream os;
    os.precision(10);
    for (int r = 0; r < n; ++r)
    {
        os << (r ? " / " : "");
        for (int c = 0; c < n; ++c)
            os << (c ? ", " : "") << m[r][c];
    }
    return os.str();
}

template <class T>
::testing::AssertionResult near33(const Veriv::Matrix33<T>& a, const Veriv::Matrix33<T>& b, T e = tolerance<T>)
{
    // The comparison is written as a negated <= so that a NaN element fails; testing for > e would
    // let it pass.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(a[r][c] - b[r][c]) <= e))
                return ::testing::AssertionFailure() << text(a, 3) << "  vs  " << text(b, 3);
    return ::testing::AssertionSuccess();
}

// Equal within e, or equal after negating all four components of one.
template <class T>
::testing::AssertionResult sameRotation(const Veriv::Quat<T>& a, const Veriv::Quat<T>& b, T e = tolerance<T>)
{
    // A quaternion and its negative turn a vector alike, since the quaternion enters the product
    // twice and the signs cancel. So (1, 0, 0, 0) and (-1, 0, 0, 0) count as the same rotation.
    auto close = [e](const Veriv::Quat<T>& p, const Veriv::Quat<T>& q) {
        return std::fabs(p.r - q.r) <= e && std::fabs(p.v.x - q.v.x) <= e && std::fabs(p.v.y - q.v.y) <= e &&
               std::fabs(p.v.z - q.v.z) <= e;
    };
    if (close(a, b) || close(a, -b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.v.x << ", " << a.v.y << ", " << a.v.z << ") vs ("
                                         << b.r << ", " << b.v.x << ", " << b.v.y << ", " << b.v.z << ")";
}

template <class T>
::testing::AssertionResult nearVec(const Veriv::Vec3<T>& a, const Veriv::Vec3<T>& b, T e = tolerance<T>)
{
    // The bound does not scale with the vectors: near 1000 neighbouring floats are about 6e-5
    // apart, more than the default 2e-5, so large vectors need an e of their own.
    if (std::fabs(a.x - b.x) <= e && std::fabs(a.y - b.y) <= e && std::fabs(a.z - b.z) <= e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

} // namespace rotationtest

#endif
