#ifndef VERIV_MATRIX33_H
#define VERIV_MATRIX33_H

// 3x3 matrix of float or double, stored row by row (x[row][column]) and
// nothing else. Vectors are row vectors multiplied from the left: a Vec2 is
// transformed as a point with the translation in row 2, a Vec3 by the
// whole matrix (MatrixVecProduct.h).

#include "MatrixVecProduct.h"
#include "Vec2.h"
#include "Vec3.h"

#include <type_traits>

namespace Veriv {

template <class T>
class Matrix33
{
  public:
    using BaseType = T;

    T x[3][3];

    T* operator[](int row) { return x[row]; }
    const T* operator[](int row) const { return x[row]; }

    // The identity.
    Matrix33() { makeIdentity(); }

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

    void makeIdentity()
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                x[r][c] = r == c ? T(1) : T(0);
    }

    bool operator==(const Matrix33& m) const
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (x[r][c] != m.x[r][c])
                    return false;
        return true;
    }
    bool operator!=(const Matrix33& m) const { return !(*this == m); }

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
