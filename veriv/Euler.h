#ifndef VERIV_EULER_H
#define VERIV_EULER_H

// Euler angles of float or double: three angles in radians (the vector's x,
// y, z, called slots 0, 1, 2) and a rotation order.
//
// The order is four pieces of state: the initial axis i, whether the frame
// is static (angles about fixed axes) or rotating, whether the parity of the
// axis permutation is even, and whether the initial axis repeats. Its int
// encoding: 0x2000 initial axis z (else 0x1000 y, else x), 0x0100 parity
// even, 0x0010 initial axis repeated, 0x0001 frame static; other bits are
// ignored when decoding.
//
// With (i, j, k) = angleOrder() and the axes (a0, a1, a2) = (i, j, k), or
// (i, j, i) when the initial axis repeats, the rotation is
//   static frame:   R_a0(s0) * R_a1(s1) * R_a2(s2)
//   rotating frame: R_a0(s2) * R_a1(s1) * R_a2(s0)
// with the row-vector rotations of RotationAxes.h (applied left to right).
// The matrices follow these decoded axes, not the letters of an order's
// name: XZXr decodes to initial axis z and is the rotation about z, x, z.
//
// The angles compare (==, !=) as the vector they are; the order takes no
// part there.

#include "EulerExtract.h"
#include "Matrix33.h"
#include "Matrix44.h"
#include "Quat.h"
#include "RotationAxes.h"
#include "Vec3.h"

#include <cmath>

namespace Veriv {

template <class T>
class Euler : public Vec3<T>
{
    static_assert(std::is_floating_point_v<T>, "float or double angles only");

  public:
    enum Order : int
    {
        // Static frame.
        XYZ = 0x0101,
        XZY = 0x0001,
        YZX = 0x1101,
        YXZ = 0x1001,
        ZXY = 0x2101,
        ZYX = 0x2001,
        XZX = 0x0011,
        XYX = 0x0111,
        YXY = 0x1011,
        YZY = 0x1111,
        ZYZ = 0x2011,
        ZXZ = 0x2111,
        // Rotating frame.
        XYZr = 0x2000,
        XZYr = 0x2100,
        YZXr = 0x1000,
        YXZr = 0x1100,
        ZXYr = 0x0000,
        ZYXr = 0x0100,
        XZXr = 0x2110,
        XYXr = 0x2010,
        YXYr = 0x1110,
        YZYr = 0x1010,
        ZYZr = 0x0110,
        ZXZr = 0x0010,
    };

    enum Axis : int
    {
        X = 0,
        Y = 1,
        Z = 2
    };

    enum InputLayout : int
    {
        XYZLayout = 0,
        IJKLayout = 1
    };

    static constexpr Order Default = XYZ;

    // Angles 0, order XYZ.
    Euler() : Vec3<T>(T(0)) { setOrder(Default); }
    // Angles 0. Any int converted to Order is decoded by its bits.
    explicit Euler(Order order) : Vec3<T>(T(0)) { setOrder(order); }
    // The angles into slots 0, 1, 2 as they stand.
    explicit Euler(const Vec3<T>& angles, Order order = Default) : Vec3<T>(angles) { setOrder(order); }
    Euler(T a, T b, T c, Order order = Default) : Vec3<T>(a, b, c) { setOrder(order); }
    // The angles of the rotation in m (extract).
    explicit Euler(const Matrix33<T>& m, Order order = Default) : Vec3<T>(T(0))
    {
        setOrder(order);
        extract(m);
    }
    explicit Euler(const Matrix44<T>& m, Order order = Default) : Vec3<T>(T(0))
    {
        setOrder(order);
        extract(m);
    }
    explicit Euler(const Quat<T>& q, Order order = Default) : Vec3<T>(T(0))
    {
        setOrder(order);
        extract(q);
    }

    // Order state.
    void setOrder(Order order)
    {
        const int bits = static_cast<int>(order);
        m_initialAxis = (bits & 0x2000) ? Z : ((bits & 0x1000) ? Y : X);
        m_parityEven = (bits & 0x0100) != 0;
        m_initialRepeated = (bits & 0x0010) != 0;
        m_frameStatic = (bits & 0x0001) != 0;
    }

    Order order() const
    {
        int bits = m_initialAxis == Z ? 0x2000 : (m_initialAxis == Y ? 0x1000 : 0);
        if (m_parityEven)
            bits |= 0x0100;
        if (m_initialRepeated)
            bits |= 0x0010;
        if (m_frameStatic)
            bits |= 0x0001;
        return static_cast<Order>(bits);
    }

    // The order from its flags; an axis value other than 0 (x) and 1 (y) is z.
    void set(Axis initial, bool relative, bool parityEven, bool firstRepeats)
    {
        const int axis = static_cast<int>(initial);
        m_initialAxis = axis == 0 ? X : (axis == 1 ? Y : Z);
        m_frameStatic = !relative;
        m_parityEven = parityEven;
        m_initialRepeated = firstRepeats;
    }

    bool frameStatic() const { return m_frameStatic; }
    bool initialRepeated() const { return m_initialRepeated; }
    bool parityEven() const { return m_parityEven; }
    Axis initialAxis() const { return m_initialAxis; }

    // The axis indices: i the initial axis; even parity j = i+1, k = i+2,
    // odd parity j = i+2, k = i+1 (mod 3).
    void angleOrder(int& i, int& j, int& k) const
    {
        i = static_cast<int>(m_initialAxis);
        j = (i + (m_parityEven ? 1 : 2)) % 3;
        k = (i + (m_parityEven ? 2 : 1)) % 3;
    }

    // The rotations about x, y, z (v[0], v[1], v[2]) into the slots of their
    // axes: slot 0 = v[i], slot 1 = v[j], slot 2 = v[k].
    void setXYZVector(const Vec3<T>& v)
    {
        int i, j, k;
        angleOrder(i, j, k);
        this->x = v[i];
        this->y = v[j];
        this->z = v[k];
    }

    Vec3<T> toXYZVector() const
    {
        int i, j, k;
        angleOrder(i, j, k);
        Vec3<T> v;
        v[i] = this->x;
        v[j] = this->y;
        v[k] = this->z;
        return v;
    }

    // The angles, in the current order, of the rotation in m: the rows are
    // normalized first (a zero row stays as it is), so a scale is ignored;
    // shear is not removed. The result reproduces the rotation exactly up to
    // rounding, also at gimbal lock.
    void extract(const Matrix33<T>& m);
    // The upper-left 3x3 block.
    void extract(const Matrix44<T>& m);
    // The rotation of q.toMatrix33().
    void extract(const Quat<T>& q) { extract(q.toMatrix33()); }

    Matrix33<T> toMatrix33() const;
    Matrix44<T> toMatrix44() const { return rotation::embed(toMatrix33()); }
    // The same rotation as toMatrix33(): the product of the three axis
    // quaternions, the first rotation applied first.
    Quat<T> toQuat() const;

    // Keeps the rotation and brings each angle within pi of target's by
    // whole turns, choosing between the two angle triples of the rotation,
    // (s0, s1, s2) and (s0 + pi, pi - s1, s2 + pi) (repeated initial axis:
    // (s0 + pi, -s1, s2 + pi)), the one with the smaller sum of distances to
    // target (the first on a tie). Turns are removed with fmod, so huge and
    // NaN angles take no longer than any others.
    void makeNear(const Euler& target);

  private:
    // The axes a0, a1, a2 of the three rotations and the angle of each.
    void rotationFactors(int axes[3], T angles[3]) const
    {
        int i, j, k;
        angleOrder(i, j, k);
        axes[0] = i;
        axes[1] = j;
        axes[2] = m_initialRepeated ? i : k;
        angles[0] = m_frameStatic ? this->x : this->z;
        angles[1] = this->y;
        angles[2] = m_frameStatic ? this->z : this->x;
    }

    static void wrapNear(T& angle, T target)
    {
        const T turn = T(2) * rotation::pi<T>;
        T d = std::fmod(angle - target, turn);
        if (d > rotation::pi<T>)
            d -= turn;
        else if (d < -rotation::pi<T>)
            d += turn;
        angle = target + d;
    }

    Axis m_initialAxis;
    bool m_frameStatic;
    bool m_initialRepeated;
    bool m_parityEven;
};

template <class T>
void Euler<T>::extract(const Matrix33<T>& m)
{
    int i, j, k;
    angleOrder(i, j, k);
    const int perm[3] = {i, j, k};

    // The rows normalized, then both indices permuted so that the axes i, j,
    // k become x, y, z. An odd permutation reverses the sense of every
    // rotation, so the angles are negated back.
    Vec3<T> rows[3];
    for (int r = 0; r < 3; ++r)
        rows[r] = Vec3<T>(m[r][0], m[r][1], m[r][2]).normalized();
    Matrix33<T> n;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            n[r][c] = rows[perm[r]][perm[c]];

    T a, b, c;
    if (m_initialRepeated)
        rotation::extractXYX(n, a, b, c);
    else
        rotation::extractXYZ(n, a, b, c);
    if (!m_parityEven)
    {
        a = -a;
        b = -b;
        c = -c;
    }

    if (m_frameStatic)
        this->setValue(a, b, c);
    else
        this->setValue(c, b, a);
}

template <class T>
void Euler<T>::extract(const Matrix44<T>& m)
{
    extract(Matrix33<T>(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]));
}

template <class T>
Matrix33<T> Euler<T>::toMatrix33() const
{
    int axes[3];
    T angles[3];
    rotationFactors(axes, angles);
    return rotation::product(rotation::product(rotation::axisRotation(axes[0], angles[0]),
                                               rotation::axisRotation(axes[1], angles[1])),
                             rotation::axisRotation(axes[2], angles[2]));
}

template <class T>
Quat<T> Euler<T>::toQuat() const
{
    int axes[3];
    T angles[3];
    rotationFactors(axes, angles);
    Quat<T> factor[3];
    for (int n = 0; n < 3; ++n)
    {
        Vec3<T> axis(T(0));
        axis[axes[n]] = T(1);
        factor[n].setAxisAngle(axis, angles[n]);
    }
    // The product applies its right factor first.
    return factor[2] * (factor[1] * factor[0]);
}

template <class T>
void Euler<T>::makeNear(const Euler& target)
{
    const T pi = rotation::pi<T>;
    Vec3<T> same(this->x, this->y, this->z);
    Vec3<T> other(this->x + pi, m_initialRepeated ? -this->y : pi - this->y, this->z + pi);
    for (int n = 0; n < 3; ++n)
    {
        wrapNear(same[n], target[n]);
        wrapNear(other[n], target[n]);
    }
    T distanceSame = T(0);
    T distanceOther = T(0);
    for (int n = 0; n < 3; ++n)
    {
        distanceSame += std::fabs(same[n] - target[n]);
        distanceOther += std::fabs(other[n] - target[n]);
    }
    const Vec3<T>& nearest = distanceOther < distanceSame ? other : same;
    this->setValue(nearest.x, nearest.y, nearest.z);
}

} // namespace Veriv

#endif
