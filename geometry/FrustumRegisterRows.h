/*
 * Builds one Python class for a frustum type F and returns its Boost.Python handle. The class
 * object is created first, and each def then adds a constructor, operator or method to it. Stored
 * values are read through F's own member functions, while derived ones go to the free functions of
 * FrustumWrappers.h, which open a floating-point trap scope and, in the tuple forms, read the
 * tuple. Forms of one name differ either by argument count, where their order is free, or by
 * argument type, where the one defined later is tried first.
 */
#ifndef VEXEL_FRUSTUMREGISTERROWS_H
#define VEXEL_FRUSTUMREGISTERROWS_H

// The Python classes of the frustum types: register_Frustum<F>, instantiated
// once per frustum row of the geometry class table. Boost.Python tries the
// overloads of one name from the last defined to the first: the general form of
// projectPointToScreen, defined last, answers every one-argument call. planes
// is offered without a destination: a plane object holds one plane, not the six
// the frustum has. No member has keyword names.

#include "GeometryRegister.h"

#include <boost/python.hpp>

#include <vec/CopyMethods.h>

#include "FrustumWrappers.h"

namespace Vexel {

// F has to be Veriv::Frustum<T> for its own BaseType T: the wrappers are instantiated with T and
// take that frustum type, while set and the accessors are bound as members of F.
template <class F>
boost::python::class_<F> register_Frustum()
{
    namespace bp = boost::python;
    using T = typename F::BaseType;

    // One string serves as both the class name and its docstring; for Veriv::Frustum<float> the
    // table row gives Frustumf.
    const char* name = pythonClassName<F>();
    // An init passed here takes the place of the no-argument constructor that class_ would
    // otherwise add, so that one needs its own def below.
    bp::class_<F> cls(name, name, bp::init<const F&>("copy construction"));

    cls.def(bp::init<>("Frustum() default construction"));
    // The constructors take 0, 1, 5 or 7 arguments, so the count alone selects one.
    cls.def(bp::init<T, T, T, T, T, T, bool>("Frustum(nearPlane,farPlane,left,right,top,bottom,ortho) construction"));
    cls.def(bp::init<T, T, T, T, T>("Frustum(nearPlane,farPlane,fovx,fovy,aspect) construction"));

    // Both operands must convert to F. For any other operand Boost.Python answers NotImplemented,
    // and Python falls back to its default comparison instead of raising an error.
    cls.def(bp::self == bp::self);
    cls.def(bp::self != bp::self);
    cls.def("__repr__", &frustumRepr<T>);

    // F::set is overloaded, so the cast is needed to name one member; without it the address is
    // ambiguous.
    cls.def("set", static_cast<void (F::*)(T, T, T, T, T, T, bool)>(&F::set),
            "F.set(nearPlane, farPlane, left, right, top, bottom, [ortho])\nF.set(nearPlane, farPlane, fovx, fovy, "
            "aspect)                -- sets the entire state of frustum F as specified.  Only one of fovx or fovy "
            "may be non-zero.");
    cls.def("set", static_cast<void (F::*)(T, T, T, T, T)>(&F::set));
    cls.def("modifyNearAndFar", &frustumModifyNearAndFar<T>,
            "F.modifyNearAndFar(nearPlane, farPlane) -- modifies the already-valid frustum F as specified");
    cls.def("setOrthographic", &F::setOrthographic,
            "F.setOrthographic(b) -- modifies the already-valid frustum F to be orthographic or not");
    cls.def("nearPlane", &F::nearPlane,
            "F.nearPlane() -- returns the coordinate of the near clipping plane of frustum F");
    cls.def("farPlane", &F::farPlane, "F.farPlane() -- returns the coordinate of the far clipping plane of frustum F");
    cls.def("near", &F::nearPlane, "F.near() -- returns the coordinate of the near clipping plane of frustum F");
    cls.def("far", &F::farPlane, "F.far() -- returns the coordinate of the far clipping plane of frustum F");
    cls.def("left", &F::left, "F.left() -- returns the left coordinate of the near clipping window of frustum F");
    cls.def("right", &F::right, "F.right() -- returns the right coordinate of the near clipping window of frustum F");
    cls.def("top", &F::top, "F.top() -- returns the top coordinate of the near clipping window of frustum F");
    cls.def("bottom", &F::bottom,
            "F.bottom() -- returns the bottom coordinate of the near clipping window of frustum F");
    cls.def("orthographic", &F::orthographic, "F.orthographic() -- returns whether frustum F is orthographic or not");

    // A call with a matrix lands here and a call without one on the next def; the matrix must have
    // the frustum's element type T.
    cls.def("planes", &frustumPlanesTransformed<T>,
            "F.planes([M]) -- returns a sequence of 6 Plane3s, the sides of the frustum F (top, right, bottom, "
            "left, nearPlane, farPlane), optionally transformed by the matrix M if specified");
    cls.def("planes", &frustumPlanes<T>);

    cls.def("fovx", &frustumFovx<T>, "F.fovx() -- derives and returns the x field of view (in radians) for frustum F");
    cls.def("fovy", &frustumFovy<T>, "F.fovy() -- derives and returns the y field of view (in radians) for frustum F");
    cls.def("aspect", &frustumAspect<T>, "F.aspect() -- derives and returns the aspect ratio for frustum F");
    cls.def("projectionMatrix", &frustumProjectionMatrix<T>,
            "F.projectionMatrix() -- derives and returns the projection matrix for frustum F");
    cls.def("window", &frustumWindow<T>,
            "F.window(l,r,b,t) -- takes a rectangle in the screen space (i.e., -1 <= l <= r <= 1, -1 <= b <= t <= "
            "1) of F and returns a new Frustum whose near clipping-plane window is that rectangle in local space");

    cls.def("projectScreenToRay", &frustumProjectScreenToRay<T>,
            "F.projectScreenToRay(V) -- returns a Line3 through V, a V2 point in screen space");
    // Tried before the V2 form above; an argument that is not a tuple fails to convert and falls
    // through to it.
    cls.def("projectScreenToRay", &frustumProjectScreenToRayTuple<T>);
    cls.def("projectPointToScreen", &frustumProjectPointToScreen<T>,
            "F.projectPointToScreen(V) -- returns the projection of V3 V into screen space");
    cls.def("projectPointToScreen", &frustumProjectPointToScreenTuple<T>);
    // The object parameter accepts any Python value, so an unreadable point raises the wrapper's
    // own LogicExc rather than Boost.Python's argument mismatch error.
    cls.def("projectPointToScreen", &frustumProjectPointToScreenObject<T>);

    // z, zMin and zMax are 32-bit integers in the wrapper, so Boost.Python does not match a Python
    // float for them; normalizedZToDepth is the form that takes a floating-point z.
    cls.def("ZToDepth", &frustumZToDepth<T>,
            "F.ZToDepth(z, zMin, zMax) -- returns the depth (Z in the local space of the frustum F) corresponding "
            "to z (a result of transformation by F's projection matrix) after normalizing z to be between zMin and "
            "zMax");
    cls.def("normalizedZToDepth", &frustumNormalizedZToDepth<T>,
            "F.normalizedZToDepth(z) -- returns the depth (Z in the local space of the frustum F) corresponding to "
            "z (a result of transformation by F's projection matrix), which is assumed to have been normalized to "
            "[-1, 1]");
    cls.def("DepthToZ", &frustumDepthToZ<T>,
            "F.DepthToZ(depth, zMin, zMax) -- converts depth (Z in the local space of the frustum F) to z (a result "
            "of  transformation by F's projection matrix) which is normalized to [zMin, zMax]");
    cls.def("worldRadius", &frustumWorldRadius<T>,
            "F.worldRadius(V, r) -- returns the radius in F's local space corresponding to the point V and radius "
            "r in screen space");
    cls.def("worldRadius", &frustumWorldRadiusTuple<T>);
    cls.def("screenRadius", &frustumScreenRadius<T>,
            "F.screenRadius(V, r) -- returns the radius in screen space corresponding to the point V and radius r "
            "in F's local space");
    cls.def("screenRadius", &frustumScreenRadiusTuple<T>);

    // cls is a handle to the class object already placed in the module, so returning it copies the
    // handle and not the class.
    bindCopyMethods<F>(cls);
    return cls;
}

} // namespace Vexel

#endif
