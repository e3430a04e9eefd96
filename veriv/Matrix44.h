#ifndef VERIV_MATRIX44_H
#define VERIV_MATRIX44_H

// 4x4 matrix of float or double, stored row by row (x[row][column]) and
// nothing else. A Vec3 is a row vector multiplied from the left, as a point
// (homogeneous coordinate 1, translation in row 3, divided by w) or as a
// direction (the upper-left 3x3 block) (MatrixVecProduct.h).

#include "MatrixVecProduct.h"
#include "Vec3.h"

#include <type_traits>

namespace Veriv {

template <class T>
class Matrix44
{
  public:
    using BaseType = T;

    T x[4][4];

    T* operator[](int row) { return x[row]; }
    const T* operator[](int row) const { return x[row]; }

    // The identity.
    Matrix44() { makeIdentity(); }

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

    void makeIdentity()
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                x[r][c] = r == c ? T(1) : T(0);
    }

    bool operator==(const Matrix44& m) const
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (x[r][c] != m.x[r][c])
                    return false;
        return true;
    }
    bool operator!=(const Matrix44& m) const { return !(*this == m); }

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
