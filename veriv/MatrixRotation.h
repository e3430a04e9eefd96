#ifndef VERIV_MATRIXROTATION_H
#define VERIV_MATRIXROTATION_H

// Rotations between directions, as 4x4 matrices for row vectors (v * M).
//
// rotationMatrix(from, to): the rotation by the smallest angle that turns
// the direction of from into the direction of to. Opposite directions turn
// by pi about perpendicularUnit(from); a zero direction gives the identity.
//
// alignZAxisWithTargetDir(target, up): rows (u x t, u, t), with t the
// target normalized ((0, 0, 1) for a zero target) and u the up direction
// made perpendicular to t and normalized (perpendicularUnit(t) when up is
// parallel to t or zero). So (0, 0, 1) * M = t, (0, 1, 0) * M = u, det +1.
//
// rotationMatrixWithUpDir(from, to, up): the identity for a zero from;
// otherwise alignZAxisWithTargetDir(from, (0, 1, 0)) transposed, times
// alignZAxisWithTargetDir(to, up): it maps the direction of from onto the
// direction of to, and the up direction of from's frame onto up's part
// perpendicular to to.

#include "Matrix44.h"
#include "Perpendicular.h"
#include "Vec3.h"
#include "VerivLimits.h"

namespace Veriv {

// The rotation matrix of the unit quaternion (r, v).
template <class T>
Matrix44<T> unitQuaternionMatrix(T r, const Vec3<T>& v)
{
    return Matrix44<T>(T(1) - T(2) * (v.y * v.y + v.z * v.z), T(2) * (v.x * v.y + v.z * r),
                       T(2) * (v.z * v.x - v.y * r), 0,
                       T(2) * (v.x * v.y - v.z * r), T(1) - T(2) * (v.z * v.z + v.x * v.x),
                       T(2) * (v.y * v.z + v.x * r), 0,
                       T(2) * (v.z * v.x + v.y * r), T(2) * (v.y * v.z - v.x * r),
                       T(1) - T(2) * (v.y * v.y + v.x * v.x), 0,
                       0, 0, 0, 1);
}

template <class T>
Matrix44<T> rotationMatrix(const Vec3<T>& fromDir, const Vec3<T>& toDir)
{
    Vec3<T> f = fromDir, t = toDir;
    if (f.length() == T(0) || t.length() == T(0))
        return Matrix44<T>();
    f.normalize();
    t.normalize();
    // The half-way direction h: the quaternion (f . h, f x h) turns f by
    // twice the angle between f and h, about f x t.
    Vec3<T> h = f + t;
    const T hLength = h.length();
    if (!(hLength > T(4) * Limits<T>::epsilon()))
        return unitQuaternionMatrix(T(0), perpendicularUnit(f));
    h = h / hLength;
    return unitQuaternionMatrix(f.dot(h), f.cross(h));
}

template <class T>
Matrix44<T> alignZAxisWithTargetDir(Vec3<T> targetDir, Vec3<T> upDir)
{
    if (targetDir.length() == T(0))
        targetDir = Vec3<T>(0, 0, 1);
    targetDir.normalize();
    const T upLength = upDir.length();
    Vec3<T> up = upDir - targetDir * upDir.dot(targetDir);
    if (!(up.length() > T(8) * Limits<T>::epsilon() * upLength))
        up = perpendicularUnit(targetDir);
    up.normalize();
    const Vec3<T> side = up.cross(targetDir);
    return Matrix44<T>(side.x, side.y, side.z, 0, up.x, up.y, up.z, 0, targetDir.x, targetDir.y, targetDir.z, 0,
                       0, 0, 0, 1);
}

template <class T>
Matrix44<T> rotationMatrixWithUpDir(const Vec3<T>& fromDir, const Vec3<T>& toDir, const Vec3<T>& upDir)
{
    if (fromDir.length() == T(0))
        return Matrix44<T>();
    const Matrix44<T> zAxis2FromDir = alignZAxisWithTargetDir(fromDir, Vec3<T>(0, 1, 0));
    const Matrix44<T> zAxis2ToDir = alignZAxisWithTargetDir(toDir, upDir);
    return zAxis2FromDir.transposed() * zAxis2ToDir;
}

} // namespace Veriv

#endif
