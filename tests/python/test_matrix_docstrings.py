"""Docstrings of the matrix, matrix array and shear classes, verbatim."""

import pytest

import vexel
from matrix_cases import ALL, M33d, M33f, M44d, M44f, name_of

M33 = [M33f, M33d]
M44 = [M44f, M44d]

D2 = ("M.extractAndRemoveScalingAndShear(scl, shr, [exc]) -- extracts the scaling component of M into scl "
      "and the shearing component of M into shr.  Also removes the scaling and shearing components from M.  "
      "Returns 1 unless the scaling component is nearly 0, in which case 0 is returned. If optional arg. "
      "exc == 1, then if the scaling component is nearly 0, then MathExc is thrown.")
D3 = ("M.extractSHRT(Vs, Vh, Vr, Vt, [exc]) -- extracts the scaling component of M into Vs, the shearing "
      "component of M in Vh (as XY, XZ, YZ shear factors), the rotation of M into Vr (as Euler angles in the "
      "order XYZ), and the translaation of M into Vt. If optional arg. exc == 1, then if the scaling component "
      "is nearly 0, then MathExc is thrown. ")
SVD_LINES = [
    "Decomposes the matrix using the singular value decomposition (SVD) into three",
    "matrices U, S, and V which have the following properties: ",
    "  1. U and V are both orthonormal matrices, ",
    "  2. S is the diagonal matrix of singular values, ",
    "  3. U * S * V.transposed() gives back the original matrix.",
    "The result is returned as a tuple [U, S, V].  Note that since S is diagonal we",
    "don't need to return the entire matrix, so we return it as a three-vector.  ",
    "",
    "The 'forcePositiveDeterminant' argument can be used to force the U and V^T to",
    "have positive determinant (that is, to be proper rotation matrices); if",
    "forcePositiveDeterminant is False, then the singular values are guaranteed to",
    "be nonnegative but the U and V matrices might contain negative scale along one",
    "of the axes; if forcePositiveDeterminant is True, then U and V cannot contain",
    "negative scale but S[2] might be negative.  ",
    "",
    "Our SVD implementation uses two-sided Jacobi rotations to iteratively",
    "diagonalize the matrix, which should be quite robust and significantly faster",
    "than the more general SVD solver in LAPACK.  ",
]
EIGEN_LINES = [
    "Decomposes the matrix A using a symmetric eigensolver into matrices Q and S ",
    "which have the following properties: ",
    "  1. Q is the orthonormal matrix of eigenvectors, ",
    "  2. S is the diagonal matrix of eigenvalues, ",
    "  3. Q * S * Q.transposed() gives back the original matrix.",
    "",
    "IMPORTANT: It is vital that the passed-in matrix be symmetric, or the result ",
    "won't make any sense.  This function will return an error if passed an ",
    "unsymmetric matrix.",
    "",
    "The result is returned as a tuple [Q, S].  Note that since S is diagonal ",
    "we don't need to return the entire matrix, so we return it as a three-vector. ",
    "",
    "Our eigensolver implementation uses one-sided Jacobi rotations to iteratively ",
    "diagonalize the matrix, which should be quite robust and significantly faster ",
    "than the more general symmetric eigenvalue solver in LAPACK.  ",
]


def text(lines):
    return "".join(line + "\n" for line in lines)


SVD33 = text(SVD_LINES)
SVD44 = text(SVD_LINES[:13] + ["negative scale but S[3] might be negative.  "] + SVD_LINES[14:])
EIGEN33 = text(EIGEN_LINES)
EIGEN44 = text(EIGEN_LINES[:4] + ["  3. Q.transposed() * S * Q gives back the original matrix."] + EIGEN_LINES[5:])

BOTH = [
    ("__init__", "copy construction"), ("__init__", "initialize to identity"),
    ("__init__", "initialize all entries to a single value"), ("__init__", "make from components"),
    ("baseTypeEpsilon", "baseTypeEpsilon() epsilon value of the base type of the vector"),
    ("baseTypeMax", "baseTypeMax() max value of the base type of the vector"),
    ("baseTypeMin", "baseTypeMin() min value of the base type of the vector"),
    ("baseTypeSmallest", "baseTypeSmallest() smallest value of the base type of the vector"),
    ("equalWithAbsError", "m1.equalWithAbsError(m2,e) true if the elements of v1 and v2 are the same with an "
                          "absolute error of no more than e, i.e., abs(m1[i] - m2[i]) <= e"),
    ("equalWithRelError", "m1.equalWithAbsError(m2,e) true if the elements of m1 and m2 are the same with an "
                          "absolute error of no more than e, i.e., abs(m1[i] - m2[i]) <= e * abs(m1[i])"),
    ("makeIdentity", "makeIdentity() make this matrix the identity matrix"),
    ("transpose", "transpose() transpose this matrix"),
    ("transposed", "transposed() return a transposed copy of this matrix"),
    ("invert", "invert() invert this matrix"), ("inverse", "inverse() return a inverted copy of this matrix"),
    ("gjInvert", "gjInvert() invert this matrix"), ("gjInverse", "gjInverse() return a inverted copy of this matrix"),
    ("determinant", "determinant() return the determinant of this matrix"),
    ("negate", "negate() negate all entries in this matrix"),
    ("extractSHRT", D3), ("extractScaling", "extract scaling"), ("extractScalingAndShear", "extract scaling"),
    ("multDirMatrix", "mult matrix"), ("multVecMatrix", "mult matrix"),
    ("removeScaling", "remove scaling"), ("removeScalingAndShear", "remove scaling"),
    ("sansScaling", "sans scaling"), ("sansScalingAndShear", "sans scaling and shear"),
    ("scale", "scale matrix"), ("setScale", "setScale()"), ("setShear", "setShear()"),
    ("setTranslation", "setTranslation()"), ("setValue", "setValue()"), ("shear", "shear()"),
    ("translate", "translate()"), ("translation", "translation()"),
]
ONLY33 = [
    ("minorOf", "minorOf() return the matrix minor of the (row,col) element of this matrix"),
    ("fastMinor", "fastMinor() return the matrix minor using the specified rows and columns of this matrix"),
    ("extractAndRemoveScalingAndShear", D2 + " "),
    ("extractEuler", "M.extractEulerZYX(r) -- extracts the rotation component of M into r. Assumes that M "
                     "contains no shear or non-uniform scaling; results are meaningless if it does."),
    ("outerProduct", "M.outerProduct(Va,Vb) -- Performs the outer product, or tensor product, of two 3D "
                     "vectors, Va and Vb"),
    ("singularValueDecomposition", SVD33), ("symmetricEigensolve", EIGEN33),
    ("rotate", "rotate matrix"), ("setRotation", "setRotation()"),
]
ONLY44 = [
    ("__init__", "tuple constructor1"),
    ("minorOf", "minorOf() return matrix minor of the (row,col) element of this matrix"),
    ("fastMinor", "fastMinor() return matrix minor using the specified rows and columns of this matrix"),
    ("extractAndRemoveScalingAndShear", D2),
    ("extractEulerXYZ", "extract Euler"), ("extractEulerZYX", "extract Euler"),
    ("singularValueDecomposition", SVD44), ("symmetricEigensolve", EIGEN44),
    ("rotationMatrix", "rotationMatrix()"), ("rotationMatrixWithUpDir", "roationMatrixWithUp()"),
]
CASES = ([(cls, n, t) for cls in ALL for n, t in BOTH] + [(cls, n, t) for cls in M33 for n, t in ONLY33]
         + [(cls, n, t) for cls in M44 for n, t in ONLY44])


@pytest.mark.parametrize("cls, name, doc", CASES, ids=lambda x: x.__name__ if isinstance(x, type) else x[:24])
def test_documented_members(cls, name, doc):
    assert doc in getattr(cls, name).__doc__


def test_long_texts_end_exactly():
    assert not vexel.M44f.extractAndRemoveScalingAndShear.__doc__.endswith(D2 + " ")
    assert vexel.M33f.extractAndRemoveScalingAndShear.__doc__.endswith(D2 + " ")
    assert "S[3]" not in M33f.singularValueDecomposition.__doc__


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("name", [
    "__len__", "__getitem__", "__eq__", "__ne__", "__iadd__", "__add__", "__isub__", "__sub__", "__neg__",
    "__imul__", "__mul__", "__rmul__", "__idiv__", "__div__", "__truediv__", "__radd__", "__rsub__",
    "__lt__", "__le__", "__gt__", "__ge__", "__repr__", "__copy__", "__deepcopy__",
])
def test_members_without_docstring(cls, name):
    assert getattr(cls, name).__doc__ is None


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_row_class_has_no_docstrings(cls):
    row = type(cls()[0])
    assert row.__getitem__.__doc__ is None and row.__len__.__doc__ is None


@pytest.mark.parametrize("cls, doc", [
    (vexel.M33fArray, "Fixed length array of VERIV_NAMESPACE::Matrix33"),
    (vexel.M33dArray, "Fixed length array of VERIV_NAMESPACE::Matrix33"),
    (vexel.M44fArray, "Fixed length array of VERIV_NAMESPACE::Matrix44"),
    (vexel.M44dArray, "Fixed length array of VERIV_NAMESPACE::Matrix44"),
])
def test_array_class_docstrings(cls, doc):
    assert cls.__doc__ == doc


@pytest.mark.parametrize("cls", [vexel.Shear6f, vexel.Shear6d], ids=name_of)
def test_shear_docstrings(cls):
    init = cls.__init__.__doc__
    for doc in ("copy construction", "default construction: (0 0 0 0 0 0)",
                "Shear(XY,XZ,YZ) construction: (XY XZ YZ 0 0 0)", "Shear(v) construction: (v.x v.y v.z 0 0 0)",
                "Shear(XY, XZ, YZ, YX, ZX, ZY) construction", "Construction from tuple"):
        assert doc in init
    for name in ("__add__", "negate", "setValue", "equalWithAbsError", "__getitem__", "baseTypeMax"):
        assert getattr(cls, name).__doc__ is None
