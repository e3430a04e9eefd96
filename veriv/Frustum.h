#ifndef VERIV_FRUSTUM_H
#define VERIV_FRUSTUM_H

// Viewing frustum. In its local space the eye sits at the origin looking
// down -z; the near clipping window is [left, right] x [bottom, top] at
// z = -nearPlane and the far plane is z = -farPlane. Screen space is the
// square [-1, 1]^2 laid onto the near window. An orthographic frustum looks
// along -z from every point of the window.
//
// Every division that must give a finite result is guarded by
// divisionComputable; a member throws Zid::DivzeroExc exactly when one of
// the divisions it needs is not computable, before anything is written.

#include "FloatToInteger.h"
#include "LibraryIndependentMath.h"
#include "Line3.h"
#include "Matrix44.h"
#include "Plane3.h"
#include "SafeDivision.h"
#include "Vec2.h"
#include "Vec3.h"

#include <zid/ZidExc.h>
#include <zid/ZidThrow.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Veriv {

template <class T>
class Frustum
{
  public:
    using BaseType = T;

    Frustum() { set(T(0.1), T(1000), T(-1), T(1), T(1), T(-1), false); }

    Frustum(T nearPlane, T farPlane, T left, T right, T top, T bottom, bool ortho = false)
    {
        set(nearPlane, farPlane, left, right, top, bottom, ortho);
    }

    Frustum(T nearPlane, T farPlane, T fovx, T fovy, T aspect) { set(nearPlane, farPlane, fovx, fovy, aspect); }

    bool operator==(const Frustum& f) const
    {
        return m_nearPlane == f.m_nearPlane && m_farPlane == f.m_farPlane && m_left == f.m_left &&
               m_right == f.m_right && m_top == f.m_top && m_bottom == f.m_bottom &&
               m_orthographic == f.m_orthographic;
    }
    bool operator!=(const Frustum& f) const { return !(*this == f); }

    void set(T nearPlane, T farPlane, T left, T right, T top, T bottom, bool ortho = false)
    {
        m_nearPlane = nearPlane;
        m_farPlane = farPlane;
        m_left = left;
        m_right = right;
        m_top = top;
        m_bottom = bottom;
        m_orthographic = ortho;
    }

    // A perspective frustum centred on -z. A non-zero fovx gives the width
    // of the window and aspect (width / height) its height; otherwise fovy
    // gives the height and aspect the width. Throws ArgExc, with the
    // frustum unchanged, when both angles are non-zero.
    void set(T nearPlane, T farPlane, T fovx, T fovy, T aspect)
    {
        if (fovx != T(0) && fovy != T(0))
            Zid::throwExc<Zid::ArgExc>("fovx and fovy cannot both be non-zero.");

        T right, top;
        if (fovx != T(0))
        {
            right = nearPlane * portableTan(fovx / T(2));
            top = right / aspect;
        }
        else
        {
            top = nearPlane * portableTan(fovy / T(2));
            right = top * aspect;
        }
        set(nearPlane, farPlane, -right, right, top, -top, false);
    }

    // New clipping planes. A perspective frustum keeps its field of view:
    // the window is scaled by nearPlane over the old near plane (and kept
    // when that ratio cannot be computed).
    void modifyNearAndFar(T nearPlane, T farPlane)
    {
        if (!m_orthographic && divisionComputable(nearPlane, m_nearPlane))
        {
            const T scale = nearPlane / m_nearPlane;
            m_left *= scale;
            m_right *= scale;
            m_top *= scale;
            m_bottom *= scale;
        }
        m_nearPlane = nearPlane;
        m_farPlane = farPlane;
    }

    void setOrthographic(bool ortho) { m_orthographic = ortho; }

    T nearPlane() const { return m_nearPlane; }
    T farPlane() const { return m_farPlane; }
    T left() const { return m_left; }
    T right() const { return m_right; }
    T top() const { return m_top; }
    T bottom() const { return m_bottom; }
    bool orthographic() const { return m_orthographic; }

    // The six sides, top, right, bottom, left, near, far, with outward
    // normals: a point inside is at a negative distance from each.
    void planes(Plane3<T> p[6]) const
    {
        if (m_orthographic)
        {
            p[0].set(Vec3<T>(T(0), T(1), T(0)), m_top);
            p[1].set(Vec3<T>(T(1), T(0), T(0)), m_right);
            p[2].set(Vec3<T>(T(0), T(-1), T(0)), -m_bottom);
            p[3].set(Vec3<T>(T(-1), T(0), T(0)), -m_left);
        }
        else
        {
            p[0].set(Vec3<T>(T(0), m_nearPlane, m_top), T(0));
            p[1].set(Vec3<T>(m_nearPlane, T(0), m_right), T(0));
            p[2].set(Vec3<T>(T(0), -m_nearPlane, -m_bottom), T(0));
            p[3].set(Vec3<T>(-m_nearPlane, T(0), -m_left), T(0));
        }
        p[4].set(Vec3<T>(T(0), T(0), T(1)), -m_nearPlane);
        p[5].set(Vec3<T>(T(0), T(0), T(-1)), m_farPlane);
    }

    // The six sides, each transformed by m.
    void planes(Plane3<T> p[6], const Matrix44<T>& m) const
    {
        Plane3<T> local[6];
        planes(local);
        for (int i = 0; i < 6; ++i)
            p[i] = local[i] * m;
    }

    T fovx() const { return portableAtan2(m_right, m_nearPlane) - portableAtan2(m_left, m_nearPlane); }
    T fovy() const { return portableAtan2(m_top, m_nearPlane) - portableAtan2(m_bottom, m_nearPlane); }

    // Width over height of the window.
    T aspect() const
    {
        const T width = m_right - m_left;
        const T height = m_top - m_bottom;
        if (!divisionComputable(width, height))
            Zid::throwExc<Zid::DivzeroExc>("Bad viewing frustum: aspect ratio cannot be computed.");
        return width / height;
    }

    // The projection for row vectors: the window onto x, y in [-1, 1], the
    // near plane onto z = -1 and the far plane onto z = +1, after the
    // division by w (which is -z in perspective and 1 in orthographic).
    Matrix44<T> projectionMatrix() const
    {
        const T rightPlusLeft = m_right + m_left;
        const T rightMinusLeft = m_right - m_left;
        const T topPlusBottom = m_top + m_bottom;
        const T topMinusBottom = m_top - m_bottom;
        const T farPlusNear = m_farPlane + m_nearPlane;
        const T farMinusNear = m_farPlane - m_nearPlane;

        if (m_orthographic)
        {
            checkProjection({T(2), rightMinusLeft, T(2), topMinusBottom, T(2), farMinusNear, rightPlusLeft,
                             rightMinusLeft, topPlusBottom, topMinusBottom, farPlusNear, farMinusNear});
            return Matrix44<T>(T(2) / rightMinusLeft, T(0), T(0), T(0),
                               T(0), T(2) / topMinusBottom, T(0), T(0),
                               T(0), T(0), T(-2) / farMinusNear, T(0),
                               -rightPlusLeft / rightMinusLeft, -topPlusBottom / topMinusBottom,
                               -farPlusNear / farMinusNear, T(1));
        }

        const T twoNear = T(2) * m_nearPlane;
        const T twoFarNear = T(2) * m_farPlane * m_nearPlane;
        checkProjection({twoNear, rightMinusLeft, twoNear, topMinusBottom, rightPlusLeft, rightMinusLeft,
                         topPlusBottom, topMinusBottom, farPlusNear, farMinusNear, twoFarNear, farMinusNear});
        return Matrix44<T>(twoNear / rightMinusLeft, T(0), T(0), T(0),
                           T(0), twoNear / topMinusBottom, T(0), T(0),
                           rightPlusLeft / rightMinusLeft, topPlusBottom / topMinusBottom,
                           -farPlusNear / farMinusNear, T(-1),
                           T(0), T(0), -twoFarNear / farMinusNear, T(0));
    }

    // The frustum whose near window is the screen rectangle [l, r] x [b, t]
    // of this one.
    Frustum window(T l, T r, T b, T t) const
    {
        const Vec2<T> bottomLeft = screenToLocal(Vec2<T>(l, b));
        const Vec2<T> topRight = screenToLocal(Vec2<T>(r, t));
        return Frustum(m_nearPlane, m_farPlane, bottomLeft.x, topRight.x, topRight.y, bottomLeft.y,
                       m_orthographic);
    }

    // The point of the near window that the screen point s covers. Written
    // as a blend of the edges, so that -1 and 1 give the edges exactly.
    Vec2<T> screenToLocal(const Vec2<T>& s) const
    {
        const T u = (T(1) + s.x) / T(2);
        const T v = (T(1) + s.y) / T(2);
        return Vec2<T>(m_left * (T(1) - u) + m_right * u, m_bottom * (T(1) - v) + m_top * v);
    }

    // The screen point of a point of the near window's plane.
    Vec2<T> localToScreen(const Vec2<T>& p) const
    {
        const T nx = T(2) * p.x - (m_right + m_left);
        const T dx = m_right - m_left;
        const T ny = T(2) * p.y - (m_top + m_bottom);
        const T dy = m_top - m_bottom;
        if (!divisionComputable(nx, dx) || !divisionComputable(ny, dy))
            throwLocalToScreen();
        return Vec2<T>(nx / dx, ny / dy);
    }

    // The line from the eye through the window point of s (orthographic:
    // from the window point's place at z = 0, along -z).
    Line3<T> projectScreenToRay(const Vec2<T>& s) const
    {
        const Vec2<T> point = screenToLocal(s);
        if (m_orthographic)
        {
            Line3<T> ray;
            ray.pos = Vec3<T>(point.x, point.y, T(0));
            ray.dir = Vec3<T>(T(0), T(0), T(-1));
            return ray;
        }
        return Line3<T>(Vec3<T>(T(0)), Vec3<T>(point.x, point.y, -m_nearPlane));
    }

    // The screen point that p projects onto.
    Vec2<T> projectPointToScreen(const Vec3<T>& p) const
    {
        if (m_orthographic)
            return localToScreen(Vec2<T>(p.x, p.y));
        const T nx = p.x * m_nearPlane;
        const T ny = p.y * m_nearPlane;
        const T depth = -p.z;
        if (!divisionComputable(nx, depth) || !divisionComputable(ny, depth))
            throwLocalToScreen();
        return localToScreen(Vec2<T>(nx / depth, ny / depth));
    }

    // The local z of a value z of [zMin, zMax] that the projection gave
    // after scaling [-1, 1] onto that range.
    T ZToDepth(std::int32_t z, std::int32_t zMin, std::int32_t zMax) const
    {
        const T zDiff = T(zMax) - T(zMin);
        const T offset = T(z) - T(zMin);
        if (!divisionComputable(offset, zDiff))
            Zid::throwExc<Zid::DivzeroExc>("Bad call to Frustum::ZToDepth: zmax == zmin");
        return normalizedZToDepth(offset / zDiff * T(2) - T(1));
    }

    // The local z of a projected z in [-1, 1]: -1 gives -nearPlane, 1 gives
    // -farPlane.
    T normalizedZToDepth(T zNormalized) const
    {
        // Both forms are written so that -1 and 1 give the planes without
        // the cancellation of (far - near) against (far + near).
        const T f = m_farPlane;
        const T n = m_nearPlane;
        if (m_orthographic)
            return -(f * (zNormalized + T(1)) + n * (T(1) - zNormalized)) / T(2);

        const T twoFarNear = T(2) * f * n;
        const T denominator = f * (zNormalized - T(1)) - n * (zNormalized + T(1));
        if (!divisionComputable(twoFarNear, denominator))
            Zid::throwExc<Zid::DivzeroExc>(
                "Frustum::normalizedZToDepth cannot be computed.  The near and far clipping planes of the "
                "viewing frustum may be too close to each other");
        return twoFarNear / denominator;
    }

    // The projected z of the local z depth, scaled from [-1, 1] onto
    // [zMin, zMax]; the result saturates to the 32-bit range (NaN gives 0).
    std::int32_t DepthToZ(T depth, std::int32_t zMin, std::int32_t zMax) const
    {
        const T f = m_farPlane;
        const T n = m_nearPlane;
        const T farMinusNear = f - n;
        const T zDiff = T(zMax) - T(zMin);
        const char* const closePlanes = "Bad viewing frustum: near and far clipping planes are too close to each other";

        // Perspective: ((f + n) depth + 2 f n) / ((f - n) depth), its
        // numerator regrouped as for normalizedZToDepth.
        const T numerator = m_orthographic ? -((depth + f) + (depth + n)) : f * (depth + n) + n * (depth + f);
        if (!divisionComputable(numerator, farMinusNear))
            Zid::throwExc<Zid::DivzeroExc>(closePlanes);
        T zNormalized = numerator / farMinusNear;
        if (!m_orthographic)
        {
            if (!divisionComputable(zNormalized, depth))
                Zid::throwExc<Zid::DivzeroExc>("Bad call to DepthToZ function: value of `depth' is too small");
            zNormalized = zNormalized / depth;
        }
        return truncateOrClamp<std::int32_t>((zNormalized + T(1)) / T(2) * zDiff + T(zMin));
    }

    // The radius in local space, at the depth of p, of the screen radius r.
    T worldRadius(const Vec3<T>& p, T r) const
    {
        if (m_orthographic)
            return r;
        if (!divisionComputable(-p.z, m_nearPlane))
            Zid::throwExc<Zid::DivzeroExc>("Bad viewing frustum: the near clipping plane is too close to zero");
        return r * (-p.z / m_nearPlane);
    }

    // The screen radius of the local radius r at the depth of p.
    T screenRadius(const Vec3<T>& p, T r) const
    {
        if (m_orthographic)
            return r;
        if (!divisionComputable(m_nearPlane, -p.z))
            Zid::throwExc<Zid::DivzeroExc>("Bad call to Frustum::screenRadius: the magnitude of `p' is too small");
        return r * (m_nearPlane / -p.z);
    }

  private:
    // Throws unless every pair (numerator, denominator) divides.
    static void checkProjection(std::initializer_list<T> pairs)
    {
        for (auto i = pairs.begin(); i != pairs.end(); i += 2)
            if (!divisionComputable(i[0], i[1]))
                Zid::throwExc<Zid::DivzeroExc>("Bad viewing frustum: projection matrix cannot be computed.");
    }

    [[noreturn]] static void throwLocalToScreen()
    {
        Zid::throwExc<Zid::DivzeroExc>("Bad viewing frustum: local-to-screen transformation cannot be computed");
    }

    T m_nearPlane;
    T m_farPlane;
    T m_left;
    T m_right;
    T m_top;
    T m_bottom;
    bool m_orthographic;
};

} // namespace Veriv

#endif
