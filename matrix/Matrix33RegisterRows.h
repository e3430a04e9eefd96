/*
 * Builds the Boost.Python class for a 3x3 matrix with elements of type T. The helper class for a
 * matrix row is registered first, then the matrix class is opened with its constructors and filled
 * member by member: the bind functions add the groups shared with the 4x4 class, and the direct
 * defs add the rest. Where one name has several defs, their order is behaviour, since the last one
 * defined is tried first; moving such a line can change which function answers a call.
 */
#ifndef VEXEL_MATRIX33REGISTERROWS_H
#define VEXEL_MATRIX33REGISTERROWS_H

// The Python classes M33f and M33d, in the definition order of their
// members (see MatrixBindings.h for the overload rules), instantiated
// for each element type in a file of its own (Matrix33RegisterFloat.cpp,
// Matrix33RegisterDouble.cpp).

#include <boost/python.hpp>

#include <veriv/Matrix33.h>
#include <veriv/Vec2.h>
#include <veriv/Vec3.h>

#include "MatrixBindings.h"
#include "MatrixClassName.h"
#include "MatrixComparison.h"
#include "MatrixConstruction.h"
#include "MatrixDocstrings.h"
#include "MatrixRegister.h"
#include "MatrixRow.h"
#include "MatrixText.h"
#include "MatrixTransforms.h"

namespace Vexel {

// M is the class being built. F and D are the two matrix types taken as operands, and one of them
// is M itself, depending on T. V has two components, because this class is bound to transform Vec2
// vectors, and the scale, shear and translation overloads use it too.
template <class T>
boost::python::class_<Veriv::Matrix33<T>> register_Matrix33()
{
    namespace bp = boost::python;
    using M = Veriv::Matrix33<T>;
    using F = Veriv::Matrix33<float>;
    using D = Veriv::Matrix33<double>;
    using V = Veriv::Vec2<T>;

    registerMatrixRow<T, 3>(matrixRowClassName<M>());

    const char* name = pythonClassName<M>();
    // Passing an init here replaces the no-argument constructor that class_ would otherwise add by
    // itself, so init<>() has to be defined separately below. The second name is the class
    // docstring.
    bp::class_<M> cls(name, name, bp::init<M>("copy construction"));
    cls.def(bp::init<>("initialize to identity"));
    cls.def(bp::init<T>("initialize all entries to a single value"));
    cls.def(bp::init<T, T, T, T, T, T, T, T, T>("make from components"));
    cls.def("__init__", bp::make_constructor(&matrixFromTuples33<M>));
    cls.def("__init__", bp::make_constructor(&convertMatrix<M, F>));
    // Defined last, so tried first: a constructor call is offered to the double conversion, the
    // float conversion and the tuples before the inits above, and the copy constructor is the last
    // one asked.
    cls.def("__init__", bp::make_constructor(&convertMatrix<M, D>));

    bindLimitsAndTolerance<M>(cls);
    cls.def("__len__", &matrixLen<M>);
    bindMatrixRowAccess<M>(cls);
    cls.def("makeIdentity", &matrixMakeIdentity<M>, "makeIdentity() make this matrix the identity matrix");
    cls.def("transpose", &matrixTranspose<M>, "transpose() transpose this matrix");
    cls.def("transposed", &matrixTransposed<M>, "transposed() return a transposed copy of this matrix");
    bindInversions<M>(cls);
    cls.def("minorOf", &matrixMinorOf<M>,
            "minorOf() return the matrix minor of the (row,col) element of this matrix");
    cls.def("fastMinor", &matrixFastMinor33<T>,
            "fastMinor() return the matrix minor using the specified rows and columns of this matrix");
    cls.def("determinant", &matrixDeterminant<M>, "determinant() return the determinant of this matrix");

    bindEqualityAndArithmetic<M, F, D>(cls);
    cls.def("__lt__", &matrixLt<M>);
    cls.def("__le__", &matrixLe<M>);
    cls.def("__gt__", &matrixGt<M>);
    cls.def("__ge__", &matrixGe<M>);
    cls.def("__str__", &matrixStr<M>);
    cls.def("__repr__", &matrixRepr<M>);

    cls.def("extractAndRemoveScalingAndShear", &matrixExtractAndRemoveScalingAndShear<M, V>,
            extractAndRemoveScalingAndShear33Doc);
    cls.def("extractAndRemoveScalingAndShear", &matrixExtractAndRemoveScalingAndShearDefault<M, V>,
            extractAndRemoveScalingAndShear33Doc);
    cls.def("extractEuler", &matrixExtractEuler<T>,
            "M.extractEulerZYX(r) -- extracts the rotation component of M into r. Assumes that M contains no shear or "
            "non-uniform scaling; results are meaningless if it does.");
    // The 4x4 class binds the same template name with the same T, so the name alone does not say
    // which function is meant. The cast picks the one whose matrix is M and whose vectors are V.
    cls.def("extractSHRT", static_cast<int (*)(const M&, V&, V&, V&, V&, int)>(&matrixExtractSHRT<T>),
            extractSHRTDoc);
    cls.def("extractSHRT", &matrixExtractSHRTDefault<M, V>, extractSHRTDoc);
    cls.def("extractScaling", &matrixExtractScaling<M, V>, "extract scaling");
    cls.def("extractScaling", &matrixExtractScalingDefault<M, V>, "extract scaling");
    cls.def("outerProduct", &matrixOuterProduct<T>,
            "M.outerProduct(Va,Vb) -- Performs the outer product, or tensor product, of two 3D vectors, Va and Vb");
    cls.def("extractScalingAndShear", &matrixExtractScalingAndShear<M, V>, "extract scaling");
    cls.def("extractScalingAndShear", &matrixExtractScalingAndShearDefault<M, V>, "extract scaling");
    cls.def("singularValueDecomposition", &matrixSingularValueDecomposition<M>,
            (bp::arg("matrix"), bp::arg("forcePositiveDeterminant")), svd33Doc);
    cls.def("symmetricEigensolve", &matrixSymmetricEigensolve<M>, eigen33Doc);
    bindVecTransforms<M, Veriv::Vec2>(cls);
    bindRemoveScaling<M>(cls);
    cls.def("rotate", &matrixRotateBy<M, T>, "rotate matrix");
    bindSansScalingAndShear<M>(cls);
    cls.def("scale", &matrixScaleScalar<M>, "scale matrix");
    cls.def("scale", &matrixScaleBy<M, V>, "scale matrix");
    cls.def("scale", &matrixScaleTuple<M>, "scale matrix");
    cls.def("setRotation", &matrixSetRotationTo<M, T>, "setRotation()");
    cls.def("setScale", &matrixSetScaleScalar<M>, "setScale()");
    cls.def("setScale", &matrixSetScaleTo<M, V>, "setScale()");
    // The tuple form is tried first, then V, then the plain number, the reverse of the order
    // written here. The scale, setShear and shear overloads follow the same pattern.
    cls.def("setScale", &matrixSetScaleTuple<M>, "setScale()");
    cls.def("setShear", &matrixSetShearScalar<M>, "setShear()");
    cls.def("setShear", &matrixSetShearTo<M, V>, "setShear()");
    cls.def("setShear", &matrixSetShearTuple<M>, "setShear()");
    cls.def("setTranslation", &matrixSetTranslationTo<M, V>, "setTranslation()");
    cls.def("setTranslation", &matrixSetTranslationTuple<M>, "setTranslation()");
    cls.def("setTranslation", &matrixSetTranslationObject<M>, "setTranslation()");
    cls.def("setValue", &matrixSetValue<M>, "setValue()");
    cls.def("shear", &matrixShearScalar<M>, "shear()");
    cls.def("shear", &matrixShearBy<M, V>, "shear()");
    cls.def("shear", &matrixShearTuple<M>, "shear()");
    cls.def("translate", &matrixTranslateObject<M>, "translate()");
    cls.def("translate", &matrixTranslateTuple<M>, "translate()");
    // Bound without a call policy, which Boost.Python accepts only for a result returned by value.
    // Python therefore gets a vector of its own, and changing that vector leaves the matrix as it
    // was.
    cls.def("translation", &M::translation, "translation()");
    bindCopyMethods<M>(cls);
    return cls;
}


} // namespace Vexel

#endif
