#ifndef VEXEL_MATRIXREGISTERTRAITS_H
#define VEXEL_MATRIXREGISTERTRAITS_H

// What each matrix family's Python class has of its own, for the rows
// written once over the matrix type M (MatrixRegisterRows.h), each used at
// its place there: the 3x3 classes' __str__, rotation angle, outer product of
// two Vec3 and shear by one factor; the 4x4 classes' two Euler orders,
// rotation builders from directions and shear by a Shear6.

#include <boost/python/class.hpp>

#include <veriv/Matrix33.h>
#include <veriv/Matrix44.h>
#include <veriv/Shear6.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include "MatrixBindings.h"
#include "MatrixConstruction.h"
#include "MatrixDecomposition.h"
#include "MatrixText.h"
#include "MatrixTransforms.h"

namespace Vexel {

template <class M>
struct MatrixRegisterTraits;

// Matrix the matrix template, Vector the vector template of its transforms,
// scaling and translation. The rows a family does not have are none; the
// three places where the families' rows stand in another order are false
// for the 3x3 order.
template <template <class> class Matrix, template <class> class Vector, class T>
struct MatrixRegisterDefaults
{
    template <class S>
    using Of = Matrix<S>;
    template <class S>
    using Vec = Vector<S>;

    // The constructor from the elements after the conversions, not before
    // the tuple constructor.
    static constexpr bool componentsConstructorLast = false;
    // The inversions after determinant, not before minorOf.
    static constexpr bool inversionsAfterMinors = false;
    // __gt__ before __le__.
    static constexpr bool greaterBeforeLessEqual = false;

    static void defStr(boost::python::class_<Matrix<T>>&) {}
    static void defOuterProduct(boost::python::class_<Matrix<T>>&) {}
    static void defRotate(boost::python::class_<Matrix<T>>&) {}
};

template <class T>
struct MatrixRegisterTraits<Veriv::Matrix33<T>> : MatrixRegisterDefaults<Veriv::Matrix33, Veriv::Vec2, T>
{
    using M = Veriv::Matrix33<T>;
    using V = Veriv::Vec2<T>;

    static constexpr auto fromTuples = &matrixFromTuples33<M>;
    static constexpr const char* tupleConstructorDoc = nullptr;
    static constexpr auto fastMinor = &matrixFastMinor33<T>;

    static void defStr(boost::python::class_<M>& cls) { cls.def("__str__", &matrixStr<M>); }

    static void defEulerExtraction(boost::python::class_<M>& cls)
    {
        cls.def("extractEuler", &matrixExtractEuler<T>,
                "M.extractEulerZYX(r) -- extracts the rotation component of M into r. Assumes that M contains no "
                "shear or non-uniform scaling; results are meaningless if it does.");
    }

    static void defOuterProduct(boost::python::class_<M>& cls)
    {
        cls.def("outerProduct", &matrixOuterProduct<T>,
                "M.outerProduct(Va,Vb) -- Performs the outer product, or tensor product, of two 3D vectors, Va and "
                "Vb");
    }

    static void defRotate(boost::python::class_<M>& cls) { cls.def("rotate", &matrixRotateBy<M, T>, "rotate matrix"); }

    static void defRotationBuilders(boost::python::class_<M>& cls)
    {
        cls.def("setRotation", &matrixSetRotationTo<M, T>, "setRotation()");
    }

    static void defSetShear(boost::python::class_<M>& cls)
    {
        cls.def("setShear", &matrixSetShearScalar<M>, "setShear()");
        cls.def("setShear", &matrixSetShearTo<M, V>, "setShear()");
        cls.def("setShear", &matrixSetShearTuple<M>, "setShear()");
    }

    static void defShear(boost::python::class_<M>& cls)
    {
        cls.def("shear", &matrixShearScalar<M>, "shear()");
        cls.def("shear", &matrixShearBy<M, V>, "shear()");
        cls.def("shear", &matrixShearTuple<M>, "shear()");
    }
};

template <class T>
struct MatrixRegisterTraits<Veriv::Matrix44<T>> : MatrixRegisterDefaults<Veriv::Matrix44, Veriv::Vec3, T>
{
    using M = Veriv::Matrix44<T>;
    using V = Veriv::Vec3<T>;
    using H = Veriv::Shear6<T>;

    static constexpr bool componentsConstructorLast = true;
    static constexpr bool inversionsAfterMinors = true;
    static constexpr bool greaterBeforeLessEqual = true;

    static constexpr auto fromTuples = &matrixFromTuples44<M>;
    static constexpr const char* tupleConstructorDoc = "tuple constructor1";
    static constexpr auto fastMinor = &matrixFastMinor44<T>;

    static void defEulerExtraction(boost::python::class_<M>& cls)
    {
        cls.def("extractEulerXYZ", &matrixExtractEulerXYZ<T>, "extract Euler");
        cls.def("extractEulerZYX", &matrixExtractEulerZYX<T>, "extract Euler");
    }

    static void defRotationBuilders(boost::python::class_<M>& cls)
    {
        cls.def("rotationMatrix", &matrixRotationMatrix<T>, "rotationMatrix()");
        cls.def("rotationMatrixWithUpDir", &matrixRotationMatrixWithUpDir<T>, "roationMatrixWithUp()");
    }

    static void defSetShear(boost::python::class_<M>& cls)
    {
        cls.def("setShear", &matrixSetShearTo<M, V>, "setShear()");
        cls.def("setShear", &matrixSetShearTo<M, H>, "setShear()");
        cls.def("setShear", &matrixSetShearTuple<M>, "setShear()");
    }

    static void defShear(boost::python::class_<M>& cls)
    {
        cls.def("shear", &matrixShearBy<M, V>, "shear()");
        cls.def("shear", &matrixShearBy<M, H>, "shear()");
        cls.def("shear", &matrixShearTuple<M>, "shear()");
    }
};

} // namespace Vexel

#endif
