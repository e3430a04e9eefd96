#ifndef VERIV_MATRIX33_H
#define VERIV_MATRIX33_H

// 3x3 matrix of float or double, stored row by row (x[row][column]) and
// nothing else. Vectors are row vectors multiplied from the left: a Vec2 is
// transformed as a point with the translation in row 2, a Vec3 by the
// whole matrix (MatrixVecProduct.h).

#include "MatrixSquare.h"
#include "MatrixVecProduct.h"
#include "Vec2.h"
#include "Vec3.h"

#include <cmath>
#include <type_traits>

namespace Veriv {

template <class T>
class Matrix33 : public MatrixSquare<Matrix33<T>, T, 3>
{
  public:
    T x[3][3];

    T* operator[](int row) { return x[row]; }
    const T* operator[](int row) const { return x[row]; }

    // The identity.
    Matrix33() { this->makeIdentity(); }

    // Every element a.
    explicit Matrix33(T a)
    {
        for (auto& row : x)
            for (T& element : row)
                element = a;
    }

    // The elements row by row.
    Matrix33(T a, T b, T c, T d, T e, T f, T g, T h, T i)
        : x{{a, b, c}, {d, e, f}, {g, h, i}}
    {
    }

    // Each element converted from S.
    template <class S>
    explicit Matrix33(const Matrix33<S>& m)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                x[r][c] = static_cast<T>(m.x[r][c]);
    }

    // The determinant of the 2x2 submatrix without row r and column c. The
    // kept rows and columns are chosen by comparison, so an index below 0
    // acts as 0 and one above 2 as 2.
    T minorOf(int r, int c) const
    {
        return fastMinor(this->keptIndex(r, 0), this->keptIndex(r, 1), this->keptIndex(c, 0), this->keptIndex(c, 1));
    }

    // The determinant of rows r0, r1 and columns c0, c1, in that order, kept
    // in range (MatrixRangeScaling.h); indices in 0..2.
    T fastMinor(int r0, int r1, int c0, int c1) const
    {
        const Block b{{{x[r0][c0], x[r0][c1]}, {x[r1][c0], x[r1][c1]}}};
        return detail::determinantInRange(b, [](const Block& e) { return minorFormula(e.x, 0, 1, 0, 1); });
    }

    // minorOf by the formula, unscaled (MatrixRangeScaling.h).
    T plainMinorOf(int r, int c) const
    {
        return minorFormula(x, this->keptIndex(r, 0), this->keptIndex(r, 1), this->keptIndex(c, 0),
                            this->keptIndex(c, 1));
    }

    // Element (i, j) = a[i] * b[j].
    template <class S>
    void outerProduct(const Vec3<S>& a, const Vec3<S>& b)
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                x[i][j] = static_cast<T>(a[i] * b[j]);
    }

    // Transforms of the plane for row vectors: S(a, b) = diag(a, b, 1);
    // H(a, b) rows (1, b, 0), (a, 1, 0), (0, 0, 1); Tr(a, b) the identity
    // with row 2 (a, b, 1); R(a) rows (cos a, sin a, 0), (-sin a, cos a, 0),
    // (0, 0, 1). The set forms make the matrix that transform; scale, shear
    // and translate multiply it on the left (applied first), rotate on the
    // right (applied last).
    template <class S>
    const Matrix33& setScale(const Vec2<S>& s)
    {
        *this = Matrix33(T(s.x), 0, 0, 0, T(s.y), 0, 0, 0, 1);
        return *this;
    }
    template <class S>
    const Matrix33& scale(const Vec2<S>& s)
    {
        for (int c = 0; c < 3; ++c)
        {
            x[0][c] = x[0][c] * T(s.x);
            x[1][c] = x[1][c] * T(s.y);
        }
        return *this;
    }
    template <class S>
    const Matrix33& setShear(const Vec2<S>& h)
    {
        *this = Matrix33(1, T(h.y), 0, T(h.x), 1, 0, 0, 0, 1);
        return *this;
    }
    template <class S>
    const Matrix33& shear(const Vec2<S>& h)
    {
        const T a = T(h.x), b = T(h.y);
        for (int c = 0; c < 3; ++c)
        {
            const T r0 = x[0][c], r1 = x[1][c];
            x[0][c] = r0 + b * r1;
            x[1][c] = r1 + a * r0;
        }
        return *this;
    }
    template <class S>
    const Matrix33& setTranslation(const Vec2<S>& t)
    {
        *this = Matrix33(1, 0, 0, 0, 1, 0, T(t.x), T(t.y), 1);
        return *this;
    }
    template <class S>
    const Matrix33& translate(const Vec2<S>& t)
    {
        for (int c = 0; c < 3; ++c)
            x[2][c] = x[2][c] + T(t.x) * x[0][c] + T(t.y) * x[1][c];
        return *this;
    }
    Vec2<T> translation() const { return Vec2<T>(x[2][0], x[2][1]); }

    template <class S>
    const Matrix33& setRotation(S angle)
    {
        const T c = T(std::cos(angle)), s = T(std::sin(angle));
        *this = Matrix33(c, s, 0, -s, c, 0, 0, 0, 1);
        return *this;
    }
    template <class S>
    const Matrix33& rotate(S angle)
    {
        Matrix33 r;
        r.setRotation(angle);
        return *this *= r;
    }

    // dst = src * this as a point: (a / w, b / w). dst may be src.
    template <class S>
    void multVecMatrix(const Vec2<S>& src, Vec2<S>& dst) const
    {
        dst = transformPoint(src, *this);
    }

    // dst = src * the upper-left 2x2 block. dst may be src.
    template <class S>
    void multDirMatrix(const Vec2<S>& src, Vec2<S>& dst) const
    {
        dst = transformDirection(src, *this);
    }

  private:
    using Block = detail::SquareBlock<T, 2>;

    template <class A>
    static T minorFormula(const A& a, int r0, int r1, int c0, int c1)
    {
        return a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0];
    }
};

static_assert(sizeof(Matrix33<float>) == 9 * sizeof(float) && std::is_standard_layout_v<Matrix33<float>>);
static_assert(sizeof(Matrix33<double>) == 9 * sizeof(double) && std::is_standard_layout_v<Matrix33<double>>);

// The point v * m, divided by its w.
template <class S, class T>
Vec2<S> operator*(const Vec2<S>& v, const Matrix33<T>& m)
{
    return transformPoint(v, m);
}

template <class S, class T>
Vec2<S>& operator*=(Vec2<S>& v, const Matrix33<T>& m)
{
    return v = transformPoint(v, m);
}

// The linear product v * m.
template <class S, class T>
Vec3<S> operator*(const Vec3<S>& v, const Matrix33<T>& m)
{
    return transformDirection(v, m);
}

} // namespace Veriv

#endif
