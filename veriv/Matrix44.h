#ifndef VERIV_MATRIX44_H
#define VERIV_MATRIX44_H

// 4x4 matrix of float or double, stored row by row (x[row][column]) and
// nothing else. A Vec3 is a row vector multiplied from the left, as a point
// (homogeneous coordinate 1, translation in row 3, divided by w) or as a
// direction (the upper-left 3x3 block) (MatrixVecProduct.h).

#include "MatrixSquare.h"
#include "MatrixVecProduct.h"
#include "Shear6.h"
#include "Vec3.h"

#include <type_traits>

namespace Veriv {

template <class T>
class Matrix44 : public MatrixSquare<Matrix44<T>, T, 4>
{
  public:
    T x[4][4];

    T* operator[](int row) { return x[row]; }
    const T* operator[](int row) const { return x[row]; }

    // The identity.
    Matrix44() { this->makeIdentity(); }

    // Every element a.
    explicit Matrix44(T a)
    {
        for (auto& row : x)
            for (T& element : row)
                element = a;
    }

    // The elements row by row.
    Matrix44(T a, T b, T c, T d, T e, T f, T g, T h, T i, T j, T k, T l, T m, T n, T o, T p)
        : x{{a, b, c, d}, {e, f, g, h}, {i, j, k, l}, {m, n, o, p}}
    {
    }

    // Each element converted from S.
    template <class S>
    explicit Matrix44(const Matrix44<S>& m)
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                x[r][c] = static_cast<T>(m.x[r][c]);
    }

    // The determinant of the 3x3 submatrix without row r and column c. The
    // kept rows and columns are chosen by comparison, so an index below 0
    // acts as 0 and one above 3 as 3.
    T minorOf(int r, int c) const
    {
        return fastMinor(this->keptIndex(r, 0), this->keptIndex(r, 1), this->keptIndex(r, 2), this->keptIndex(c, 0),
                         this->keptIndex(c, 1), this->keptIndex(c, 2));
    }

    // The determinant of rows r0, r1, r2 and columns c0, c1, c2, in that
    // order, kept in range (MatrixRangeScaling.h); indices in 0..3.
    T fastMinor(int r0, int r1, int r2, int c0, int c1, int c2) const
    {
        const Block b{{{x[r0][c0], x[r0][c1], x[r0][c2]},
                       {x[r1][c0], x[r1][c1], x[r1][c2]},
                       {x[r2][c0], x[r2][c1], x[r2][c2]}}};
        return detail::determinantInRange(b, [](const Block& e) { return minorFormula(e.x, 0, 1, 2, 0, 1, 2); });
    }

    // minorOf by the formula, unscaled (MatrixRangeScaling.h).
    T plainMinorOf(int r, int c) const
    {
        return minorFormula(x, this->keptIndex(r, 0), this->keptIndex(r, 1), this->keptIndex(r, 2),
                            this->keptIndex(c, 0), this->keptIndex(c, 1), this->keptIndex(c, 2));
    }

    // Transforms of space for row vectors: S(a, b, c) = diag(a, b, c, 1);
    // H(xy, xz, yz, yx, zx, zy) rows (1, yx, zx, 0), (xy, 1, zy, 0),
    // (xz, yz, 1, 0), (0, 0, 0, 1); Tr(a, b, c) the identity with row 3
    // (a, b, c, 1). The set forms make the matrix that transform; scale,
    // shear and translate multiply it on the left (applied first).
    template <class S>
    const Matrix44& setScale(const Vec3<S>& s)
    {
        *this = Matrix44(T(s.x), 0, 0, 0, 0, T(s.y), 0, 0, 0, 0, T(s.z), 0, 0, 0, 0, 1);
        return *this;
    }
    template <class S>
    const Matrix44& scale(const Vec3<S>& s)
    {
        for (int c = 0; c < 4; ++c)
        {
            x[0][c] = x[0][c] * T(s.x);
            x[1][c] = x[1][c] * T(s.y);
            x[2][c] = x[2][c] * T(s.z);
        }
        return *this;
    }
    template <class S>
    const Matrix44& setShear(const Vec3<S>& h)
    {
        return setShear(Shear6<T>(h));
    }
    template <class S>
    const Matrix44& setShear(const Shear6<S>& h)
    {
        *this = Matrix44(1, T(h.yx), T(h.zx), 0, T(h.xy), 1, T(h.zy), 0, T(h.xz), T(h.yz), 1, 0, 0, 0, 0, 1);
        return *this;
    }
    template <class S>
    const Matrix44& shear(const Vec3<S>& h)
    {
        return shear(Shear6<T>(h));
    }
    template <class S>
    const Matrix44& shear(const Shear6<S>& h)
    {
        for (int c = 0; c < 4; ++c)
        {
            const T r0 = x[0][c], r1 = x[1][c], r2 = x[2][c];
            x[0][c] = r0 + T(h.yx) * r1 + T(h.zx) * r2;
            x[1][c] = T(h.xy) * r0 + r1 + T(h.zy) * r2;
            x[2][c] = T(h.xz) * r0 + T(h.yz) * r1 + r2;
        }
        return *this;
    }
    template <class S>
    const Matrix44& setTranslation(const Vec3<S>& t)
    {
        *this = Matrix44(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, T(t.x), T(t.y), T(t.z), 1);
        return *this;
    }
    template <class S>
    const Matrix44& translate(const Vec3<S>& t)
    {
        for (int c = 0; c < 4; ++c)
            x[3][c] = x[3][c] + T(t.x) * x[0][c] + T(t.y) * x[1][c] + T(t.z) * x[2][c];
        return *this;
    }
    Vec3<T> translation() const { return Vec3<T>(x[3][0], x[3][1], x[3][2]); }

    // dst = src * this as a point: (a / w, b / w, c / w). dst may be src;
    // it is unchanged when the division throws.
    template <class S>
    void multVecMatrix(const Vec3<S>& src, Vec3<S>& dst) const
    {
        dst = transformPoint(src, *this);
    }

    // dst = src * the upper-left 3x3 block. dst may be src.
    template <class S>
    void multDirMatrix(const Vec3<S>& src, Vec3<S>& dst) const
    {
        dst = transformDirection(src, *this);
    }

  private:
    using Block = detail::SquareBlock<T, 3>;

    template <class A>
    static T minorFormula(const A& a, int r0, int r1, int r2, int c0, int c1, int c2)
    {
        return a[r0][c0] * (a[r1][c1] * a[r2][c2] - a[r1][c2] * a[r2][c1]) +
               a[r0][c1] * (a[r1][c2] * a[r2][c0] - a[r1][c0] * a[r2][c2]) +
               a[r0][c2] * (a[r1][c0] * a[r2][c1] - a[r1][c1] * a[r2][c0]);
    }
};

static_assert(sizeof(Matrix44<float>) == 16 * sizeof(float) && std::is_standard_layout_v<Matrix44<float>>);
static_assert(sizeof(Matrix44<double>) == 16 * sizeof(double) && std::is_standard_layout_v<Matrix44<double>>);

// The point v * m, divided by its w.
template <class S, class T>
Vec3<S> operator*(const Vec3<S>& v, const Matrix44<T>& m)
{
    return transformPoint(v, m);
}

// v = v * m as a point; v is unchanged when the division throws.
template <class S, class T>
Vec3<S>& operator*=(Vec3<S>& v, const Matrix44<T>& m)
{
    return v = transformPoint(v, m);
}

} // namespace Veriv

#endif
