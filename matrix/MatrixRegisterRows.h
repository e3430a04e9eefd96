#ifndef VEXEL_MATRIXREGISTERROWS_H
#define VEXEL_MATRIXREGISTERROWS_H

// The Python matrix classes (M33f, M33d, M44f, M44d): register_Matrix<M>,
// with its members in definition order, after the class of its rows
// (MatrixRowRegisterRows.h), which m[i] returns.
// Boost.Python tries the overloads of one name from the last defined to the
// first (see MatrixBindings.h), so the order of the rows is part of the
// behaviour. The rows a family has of its own, and the three places where
// the families' orders differ, come from its MatrixRegisterTraits.
//
// The constructor from the sixteen elements of a 4x4 matrix needs more
// arguments than the binding library's default limit of 15: the build raises
// the limit to 17 (CMakeLists.txt).

#include <boost/python.hpp>

#include <utility>

#include "MatrixBindings.h"
#include "MatrixClassName.h"
#include "MatrixComparison.h"
#include "MatrixConstruction.h"
#include "MatrixDocstrings.h"
#include "MatrixRegister.h"
#include "MatrixRegisterTraits.h"
#include "MatrixRow.h"
#include "MatrixText.h"
#include "MatrixTransforms.h"

namespace Vexel {

namespace detail {

template <class T, size_t>
using MatrixElement = T;

// bp::init of one T for each of the elements I.
template <class T, size_t... I>
boost::python::init<MatrixElement<T, I>...> matrixElementsInit(std::index_sequence<I...>, const char* doc)
{
    return boost::python::init<MatrixElement<T, I>...>(doc);
}

template <class M>
void defMatrixElementsConstructor(boost::python::class_<M>& cls)
{
    constexpr size_t n = M::dimensions();
    cls.def(matrixElementsInit<typename M::BaseType>(std::make_index_sequence<n * n>(), "make from components"));
}

} // namespace detail

template <class M>
boost::python::class_<M> register_Matrix()
{
    namespace bp = boost::python;
    using Own = MatrixRegisterTraits<M>;
    using T = typename M::BaseType;
    using F = typename Own::template Of<float>;
    using D = typename Own::template Of<double>;
    using V = typename Own::V;

    const char* name = pythonClassName<M>();
    bp::class_<M> cls(name, name, bp::init<M>("copy construction"));
    cls.def(bp::init<>("initialize to identity"));
    cls.def(bp::init<T>("initialize all entries to a single value"));
    if constexpr (!Own::componentsConstructorLast)
        detail::defMatrixElementsConstructor(cls);
    cls.def("__init__", bp::make_constructor(Own::fromTuples), Own::tupleConstructorDoc);
    cls.def("__init__", bp::make_constructor(&convertMatrix<M, F>));
    cls.def("__init__", bp::make_constructor(&convertMatrix<M, D>));
    if constexpr (Own::componentsConstructorLast)
        detail::defMatrixElementsConstructor(cls);

    bindLimitsAndTolerance<M>(cls);
    cls.def("__len__", &matrixLen<M>);
    bindMatrixRowAccess<M>(cls);
    cls.def("makeIdentity", &matrixMakeIdentity<M>, "makeIdentity() make this matrix the identity matrix");
    cls.def("transpose", &matrixTranspose<M>, "transpose() transpose this matrix");
    cls.def("transposed", &matrixTransposed<M>, "transposed() return a transposed copy of this matrix");
    if constexpr (!Own::inversionsAfterMinors)
        bindInversions<M>(cls);
    cls.def("minorOf", &matrixMinorOf<M>, minorOfDoc<M>);
    cls.def("fastMinor", Own::fastMinor, fastMinorDoc<M>);
    cls.def("determinant", &matrixDeterminant<M>, "determinant() return the determinant of this matrix");
    if constexpr (Own::inversionsAfterMinors)
        bindInversions<M>(cls);

    bindEqualityAndArithmetic<M, F, D>(cls);
    cls.def("__lt__", &matrixLt<M>);
    if constexpr (Own::greaterBeforeLessEqual)
    {
        cls.def("__gt__", &matrixGt<M>);
        cls.def("__le__", &matrixLe<M>);
    }
    else
    {
        cls.def("__le__", &matrixLe<M>);
        cls.def("__gt__", &matrixGt<M>);
    }
    cls.def("__ge__", &matrixGe<M>);
    Own::defStr(cls);
    cls.def("__repr__", &matrixRepr<M>);

    cls.def("extractAndRemoveScalingAndShear", &matrixExtractAndRemoveScalingAndShear<M, V>,
            extractAndRemoveScalingAndShearDoc<M>);
    cls.def("extractAndRemoveScalingAndShear", &matrixExtractAndRemoveScalingAndShearDefault<M, V>,
            extractAndRemoveScalingAndShearDoc<M>);
    Own::defEulerExtraction(cls);
    cls.def("extractSHRT", static_cast<int (*)(const M&, V&, V&, V&, V&, int)>(&matrixExtractSHRT<T>),
            extractSHRTDoc);
    cls.def("extractSHRT", &matrixExtractSHRTDefault<M, V>, extractSHRTDoc);
    cls.def("extractScaling", &matrixExtractScaling<M, V>, "extract scaling");
    cls.def("extractScaling", &matrixExtractScalingDefault<M, V>, "extract scaling");
    Own::defOuterProduct(cls);
    cls.def("extractScalingAndShear", &matrixExtractScalingAndShear<M, V>, "extract scaling");
    cls.def("extractScalingAndShear", &matrixExtractScalingAndShearDefault<M, V>, "extract scaling");
    cls.def("singularValueDecomposition", &matrixSingularValueDecomposition<M>,
            (bp::arg("matrix"), bp::arg("forcePositiveDeterminant")), svdDoc<M>);
    cls.def("symmetricEigensolve", &matrixSymmetricEigensolve<M>, eigenDoc<M>);
    bindVecTransforms<M, Own::template Vec>(cls);
    bindRemoveScaling<M>(cls);
    Own::defRotate(cls);
    bindSansScalingAndShear<M>(cls);
    cls.def("scale", &matrixScaleScalar<M>, "scale matrix");
    cls.def("scale", &matrixScaleBy<M, V>, "scale matrix");
    cls.def("scale", &matrixScaleTuple<M>, "scale matrix");
    Own::defRotationBuilders(cls);
    cls.def("setScale", &matrixSetScaleScalar<M>, "setScale()");
    cls.def("setScale", &matrixSetScaleTo<M, V>, "setScale()");
    cls.def("setScale", &matrixSetScaleTuple<M>, "setScale()");
    Own::defSetShear(cls);
    cls.def("setTranslation", &matrixSetTranslationTo<M, V>, "setTranslation()");
    cls.def("setTranslation", &matrixSetTranslationTuple<M>, "setTranslation()");
    cls.def("setTranslation", &matrixSetTranslationObject<M>, "setTranslation()");
    cls.def("setValue", &matrixSetValue<M>, "setValue()");
    Own::defShear(cls);
    cls.def("translate", &matrixTranslateObject<M>, "translate()");
    cls.def("translate", &matrixTranslateTuple<M>, "translate()");
    cls.def("translation", &M::translation, "translation()");
    bindCopyMethods<M>(cls);
    return cls;
}

} // namespace Vexel

#endif
