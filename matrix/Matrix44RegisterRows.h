/*
 * Builds the Boost.Python class for a 4x4 matrix with elements of type T, following the same path
 * as the 3x3 registration: row class, constructors, then shared groups mixed with members of this
 * size. The two lists are close but not equal, so a change to one has to be checked against the
 * other: this class has the rotationMatrix functions and Shear6 overloads, while rotate,
 * setRotation, outerProduct and the single-number shears belong to the 3x3 class alone. For names
 * with several defs the order of the lines decides which overload is tried first.
 */
#ifndef VEXEL_MATRIX44REGISTERROWS_H
#define VEXEL_MATRIX44REGISTERROWS_H

// The Python classes M44f and M44d, in the definition order of their
// members (see MatrixBindings.h for the overload rules), instantiated
// for each element type in a file of its own (Matrix44RegisterFloat.cpp,
// Matrix44RegisterDouble.cpp).

// The constructor from sixteen elements needs more arguments than the
// binding library's default limit of 15: the build raises the limit to 17
// (CMakeLists.txt).

#include <boost/python.hpp>

#include <veriv/Matrix44.h>
#include <veriv/Shear6.h>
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

// V has three components here, and H is a second shear type beside it. F and D let constructors
// and arithmetic take matrices of either element type, whichever of the two M itself is.
template <class T>
boost::python::class_<Veriv::Matrix44<T>> register_Matrix44()
{
    namespace bp = boost::python;
    using M = Veriv::Matrix44<T>;
    using F = Veriv::Matrix44<float>;
    using D = Veriv::Matrix44<double>;
    using V = Veriv::Vec3<T>;
    using H = Veriv::Shear6<T>;

    registerMatrixRow<T, 4>(matrixRowClassName<M>());

    const char* name = pythonClassName<M>();
    bp::class_<M> cls(name, name, bp::init<M>("copy construction"));
    cls.def(bp::init<>("initialize to identity"));
    cls.def(bp::init<T>("initialize all entries to a single value"));
    cls.def("__init__", bp::make_constructor(&matrixFromTuples44<M>), "tuple constructor1");
    cls.def("__init__", bp::make_constructor(&convertMatrix<M, F>));
    cls.def("__init__", bp::make_constructor(&convertMatrix<M, D>));
    // Sixteen elements and the object under construction make 17 arguments, exactly the raised
    // limit. Although this form is tried first, its argument count keeps it from catching any of
    // the shorter constructor calls.
    cls.def(bp::init<T, T, T, T, T, T, T, T, T, T, T, T, T, T, T, T>("make from components"));

    bindLimitsAndTolerance<M>(cls);
    cls.def("__len__", &matrixLen<M>);
    bindMatrixRowAccess<M>(cls);
    cls.def("makeIdentity", &matrixMakeIdentity<M>, "makeIdentity() make this matrix the identity matrix");
    cls.def("transpose", &matrixTranspose<M>, "transpose() transpose this matrix");
    cls.def("transposed", &matrixTransposed<M>, "transposed() return a transposed copy of this matrix");
    cls.def("minorOf", &matrixMinorOf<M>, "minorOf() return matrix minor of the (row,col) element of this matrix");
    cls.def("fastMinor", &matrixFastMinor44<T>,
            "fastMinor() return matrix minor using the specified rows and columns of this matrix");
    cls.def("determinant", &matrixDeterminant<M>, "determinant() return the determinant of this matrix");
    // This group stands before minorOf in the 3x3 class. The difference does not affect overloads,
    // because no other def in either class uses the names it binds.
    bindInversions<M>(cls);

    // The overloads this group gives to one operator depend on their order inside the group, so it
    // is kept whole and not split between the two class files.
    bindEqualityAndArithmetic<M, F, D>(cls);
    cls.def("__lt__", &matrixLt<M>);
    cls.def("__gt__", &matrixGt<M>);
    cls.def("__le__", &matrixLe<M>);
    cls.def("__ge__", &matrixGe<M>);
    // Unlike the 3x3 class, this one defines no __str__ here; the one Python objects inherit
    // returns the __repr__ text, so str() and repr() agree.
    cls.def("__repr__", &matrixRepr<M>);

    cls.def("extractAndRemoveScalingAndShear", &matrixExtractAndRemoveScalingAndShear<M, V>,
            extractAndRemoveScalingAndShear44Doc);
    cls.def("extractAndRemoveScalingAndShear", &matrixExtractAndRemoveScalingAndShearDefault<M, V>,
            extractAndRemoveScalingAndShear44Doc);
    cls.def("extractEulerXYZ", &matrixExtractEulerXYZ<T>, "extract Euler");
    cls.def("extractEulerZYX", &matrixExtractEulerZYX<T>, "extract Euler");
    cls.def("extractSHRT", static_cast<int (*)(const M&, V&, V&, V&, V&, int)>(&matrixExtractSHRT<T>),
            extractSHRTDoc);
    cls.def("extractSHRT", &matrixExtractSHRTDefault<M, V>, extractSHRTDoc);
    cls.def("extractScaling", &matrixExtractScaling<M, V>, "extract scaling");
    cls.def("extractScaling", &matrixExtractScalingDefault<M, V>, "extract scaling");
    cls.def("extractScalingAndShear", &matrixExtractScalingAndShear<M, V>, "extract scaling");
    cls.def("extractScalingAndShear", &matrixExtractScalingAndShearDefault<M, V>, "extract scaling");
    // The keywords carry no default values, so a call has to supply the flag as well as the
    // matrix; in a method call the matrix is the receiver. The flag can be given by position or by
    // name.
    cls.def("singularValueDecomposition", &matrixSingularValueDecomposition<M>,
            (bp::arg("matrix"), bp::arg("forcePositiveDeterminant")), svd44Doc);
    cls.def("symmetricEigensolve", &matrixSymmetricEigensolve<M>, eigen44Doc);
    bindVecTransforms<M, Veriv::Vec3>(cls);
    bindRemoveScaling<M>(cls);
    bindSansScalingAndShear<M>(cls);
    cls.def("scale", &matrixScaleScalar<M>, "scale matrix");
    cls.def("scale", &matrixScaleBy<M, V>, "scale matrix");
    cls.def("scale", &matrixScaleTuple<M>, "scale matrix");
    cls.def("rotationMatrix", &matrixRotationMatrix<T>, "rotationMatrix()");
    cls.def("rotationMatrixWithUpDir", &matrixRotationMatrixWithUpDir<T>, "roationMatrixWithUp()");
    cls.def("setScale", &matrixSetScaleScalar<M>, "setScale()");
    cls.def("setScale", &matrixSetScaleTo<M, V>, "setScale()");
    cls.def("setScale", &matrixSetScaleTuple<M>, "setScale()");
    cls.def("setShear", &matrixSetShearTo<M, V>, "setShear()");
    // A setShear argument is offered to the tuple form, then to H, then to V. The shear overloads
    // below keep the same order, so both names treat an argument alike.
    cls.def("setShear", &matrixSetShearTo<M, H>, "setShear()");
    cls.def("setShear", &matrixSetShearTuple<M>, "setShear()");
    cls.def("setTranslation", &matrixSetTranslationTo<M, V>, "setTranslation()");
    cls.def("setTranslation", &matrixSetTranslationTuple<M>, "setTranslation()");
    cls.def("setTranslation", &matrixSetTranslationObject<M>, "setTranslation()");
    cls.def("setValue", &matrixSetValue<M>, "setValue()");
    cls.def("shear", &matrixShearBy<M, V>, "shear()");
    cls.def("shear", &matrixShearBy<M, H>, "shear()");
    cls.def("shear", &matrixShearTuple<M>, "shear()");
    cls.def("translate", &matrixTranslateObject<M>, "translate()");
    cls.def("translate", &matrixTranslateTuple<M>, "translate()");
    cls.def("translation", &M::translation, "translation()");
    bindCopyMethods<M>(cls);
    // class_ is a handle to the Python class object, so returning it copies a reference, not the
    // class. The caller can go on adding members through it.
    return cls;
}


} // namespace Vexel

#endif
