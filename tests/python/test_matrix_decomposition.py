"""Inversion, scaling and shear extraction, Euler angles, SVD and the
symmetric eigensolver of the matrix classes."""

import math

import pytest

import vexel
from conftest import raises_exactly
from matrix_cases import ALL, IS_FLOAT, M33d, M33f, M44d, M44f, NAN, SIZE, VEC, elements, name_of, near

M44 = [M44f, M44d]


def well_conditioned(cls):
    n = SIZE[cls]
    m = cls()
    for r in range(n):
        for c in range(n):
            m[r][c] = (1.0 if r == c else 0.0) + 0.1 * ((r * 7 + c * 3) % 5 - 2)
    return m


def tol(cls):
    return 1e-5 if IS_FLOAT[cls] else 1e-12


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("method", ["inverse", "gjInverse"])
def test_inverse_times_self_is_identity(cls, method):
    m = well_conditioned(cls)
    assert near(m * getattr(m, method)(), cls(), tol(cls))
    assert m == well_conditioned(cls)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("method", ["invert", "gjInvert"])
def test_in_place_inversion_returns_the_receiver(cls, method):
    m = well_conditioned(cls)
    r = getattr(m, method)()
    assert r is m and near(well_conditioned(cls) * m, cls(), tol(cls))


def singular_matrices(cls):
    zero_row = well_conditioned(cls)
    for c in range(SIZE[cls]):
        zero_row[1][c] = 0
    return [cls(0), cls(2), zero_row]


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("method", ["invert", "inverse", "gjInvert", "gjInverse"])
def test_singular_matrices(cls, method):
    for m in singular_matrices(cls):
        before = cls(m)
        with raises_exactly(vexel.SingMatrixExc, "Cannot invert singular matrix."):
            getattr(m, method)()
        assert m == before
        with raises_exactly(vexel.SingMatrixExc, "Cannot invert singular matrix."):
            getattr(m, method)(True)
        r = getattr(m, method)(False)
        assert r == cls()
        assert (r is m) == method.endswith("t")


@pytest.mark.parametrize("cls, tiny", [(M33f, 1e-39), (M44f, 1e-39), (M33d, 1e-309), (M44d, 1e-309)])
def test_adjugate_inverse_refuses_an_overflowing_division(cls, tiny):
    m = cls()
    m[0][0] = tiny  # a nonzero determinant whose reciprocal overflows
    assert m.determinant() != 0
    with pytest.raises(vexel.SingMatrixExc):
        m.inverse()
    assert math.isinf(m.gjInverse()[0][0])  # Gauss-Jordan refuses only a zero pivot
    assert m.invert(False) == cls()


def test_sing_matrix_exc_is_a_math_exc():
    assert issubclass(vexel.SingMatrixExc, vexel.MathExc)
    assert issubclass(vexel.ZeroScaleExc, vexel.MathExc)


def shrt_matrix(cls, s, h, r, t):
    def rx(a):
        c, sn = math.cos(a), math.sin(a)
        return cls((1, 0, 0, 0), (0, c, sn, 0), (0, -sn, c, 0), (0, 0, 0, 1))

    def ry(a):
        c, sn = math.cos(a), math.sin(a)
        return cls((c, 0, -sn, 0), (0, 1, 0, 0), (sn, 0, c, 0), (0, 0, 0, 1))

    def rz(a):
        c, sn = math.cos(a), math.sin(a)
        return cls((c, sn, 0, 0), (-sn, c, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1))

    return cls().setScale(s) * cls().setShear(h) * rx(r[0]) * ry(r[1]) * rz(r[2]) * cls().setTranslation(t)


@pytest.mark.parametrize("cls", M44, ids=name_of)
def test_extract_shrt_undoes_the_builders(cls):
    V = VEC[cls]
    s, h, r, t = (2, 0.5, 3), (0.3, -0.2, 0.1), (0.4, -0.7, 1.2), (5, -6, 7)
    m = shrt_matrix(cls, s, h, r, t)
    outs = [V(), V(), V(), V()]
    assert m.extractSHRT(*outs) == 1
    for got, want in zip(outs, (s, h, r, t)):
        assert got.equalWithAbsError(V(*want), 1e-4)
    scl, shr = V(), V()
    m.extractScalingAndShear(scl, shr)
    assert scl.equalWithAbsError(V(*s), 1e-4) and shr.equalWithAbsError(V(*h), 1e-4)
    m.extractScaling(scl)
    assert scl.equalWithAbsError(V(*s), 1e-4)
    assert m == shrt_matrix(cls, s, h, r, t)


@pytest.mark.parametrize("cls", M44, ids=name_of)
def test_removing_scaling_and_shear(cls):
    V = VEC[cls]
    s, h, r, t = (2, 0.5, 3), (0.3, -0.2, 0.1), (0.4, -0.7, 1.2), (5, -6, 7)
    m = shrt_matrix(cls, s, h, r, t)
    assert near(m.sansScaling(), shrt_matrix(cls, (1, 1, 1), h, r, t), 1e-5)
    assert near(m.sansScalingAndShear(), shrt_matrix(cls, (1, 1, 1), (0, 0, 0), r, t), 1e-5)
    a = cls(m)
    assert a.removeScaling() == 1 and near(a, m.sansScaling(), 0)
    b = cls(m)
    assert b.removeScalingAndShear() == 1 and near(b, m.sansScalingAndShear(), 0)
    c = cls(m)
    scl, shr = V(), V()
    assert c.extractAndRemoveScalingAndShear(scl, shr) is None
    assert near(c, m.sansScalingAndShear(), 0)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("method, outs, result_on_failure", [
    ("extractSHRT", 4, 0),
    ("removeScaling", 0, 0),
    ("removeScalingAndShear", 0, 0),
    ("sansScaling", 0, "copy"),
    ("sansScalingAndShear", 0, "copy"),
    ("extractScaling", 1, None),
    ("extractScalingAndShear", 2, None),
    ("extractAndRemoveScalingAndShear", 2, None),
])
def test_zero_scale(cls, method, outs, result_on_failure):
    if SIZE[cls] == 3 and outs:
        pytest.skip("the 3x3 out-values are V2 objects")
    V = VEC.get(cls)
    m = cls().setScale(0)
    m[SIZE[cls] - 1][0] = 4
    before = cls(m)
    args = [V() for _ in range(outs)]
    with raises_exactly(vexel.ZeroScaleExc, "Cannot remove zero scaling from matrix."):
        getattr(m, method)(*args)
    assert m == before
    result = getattr(m, method)(*args, 0)
    assert m == before
    if result_on_failure == "copy":
        assert result == before and result is not m
    else:
        assert result == result_on_failure


@pytest.mark.parametrize("cls", M44, ids=name_of)
@pytest.mark.parametrize("method", ["extractScalingAndShear", "extractAndRemoveScalingAndShear"])
def test_zero_scale_leaves_the_unreached_shear_as_it_was(cls, method):
    V = VEC[cls]
    scl, shr = V(7, 7, 7), V(7, 7, 7)
    assert getattr(cls(0), method)(scl, shr, 0) is None
    assert shr == V(7, 7, 7)


@pytest.mark.parametrize("cls", M44, ids=name_of)
@pytest.mark.parametrize("angles", [(0.3, -0.5, 1.1), (1.0, math.pi / 2, 0.5), (-2.5, 1.2, 3.0)])
def test_euler_angles_rebuild_the_rotation(cls, angles):
    V = VEC[cls]
    m = shrt_matrix(cls, (1, 1, 1), (0, 0, 0), angles, (0, 0, 0))
    r = V()
    assert m.extractEulerXYZ(r) is None
    assert abs(r.y) <= math.pi / 2 + 1e-6
    assert near(shrt_matrix(cls, (1, 1, 1), (0, 0, 0), (r.x, r.y, r.z), (0, 0, 0)), m, 1e-4)
    z = V()
    m.extractEulerZYX(z)
    assert all(math.isfinite(c) for c in (z.x, z.y, z.z))


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("force", [False, True])
def test_svd_reconstructs(cls, force):
    m = well_conditioned(cls)
    m[0][0] = -3
    u, s, v = m.singularValueDecomposition(force)
    n = SIZE[cls]
    s = [s[i] for i in range(n)]
    d = cls(0)
    for i in range(n):
        d[i][i] = s[i]
    assert near(u * d * v.transposed(), m, 10 * tol(cls))
    assert near(u * u.transposed(), cls(), tol(cls))
    assert all(abs(s[i]) >= abs(s[i + 1]) for i in range(n - 1))
    if force:
        assert abs(u.determinant() - 1) < tol(cls) and abs(v.determinant() - 1) < tol(cls)
        assert s[-1] < 0 and all(x >= 0 for x in s[:-1])
    else:
        assert all(x >= 0 for x in s)
    assert m.singularValueDecomposition(forcePositiveDeterminant=force)[0] == u


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_svd_needs_its_argument(cls):
    with pytest.raises(TypeError):
        cls().singularValueDecomposition()


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_eigensolve_reconstructs(cls):
    m = well_conditioned(cls)
    a = m + m.transposed()
    q, s = a.symmetricEigensolve()
    n = SIZE[cls]
    d = cls(0)
    for i in range(n):
        d[i][i] = s[i]
    assert type(q) is cls
    assert near(q * d * q.transposed(), a, 10 * tol(cls))


@pytest.mark.parametrize("cls, difference, passes", [
    (M33f, 1e-4, True), (M33f, 1e-3, False), (M44f, 1e-4, True),
    (M33d, 1e-8, True), (M33d, 2e-8, False), (M44d, 1e-3, False),
])
def test_eigensolve_symmetry_test(cls, difference, passes):
    m = cls()
    m[1][0] = difference
    if passes:
        m.symmetricEigensolve()
    else:
        with raises_exactly(vexel.ArgExc,
                            "Symmetric eigensolve requires a symmetric matrix (matrix[i][j] == matrix[j][i])."):
            m.symmetricEigensolve()


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("bad", [NAN, float("inf")])
def test_non_finite_input_returns(cls, bad):
    m = cls()
    m[0][1] = bad
    u, sv, v = m.singularValueDecomposition(True)
    assert math.isnan(sv[0])
    if math.isnan(bad):  # NaN passes the symmetry test
        q, s = m.symmetricEigensolve()
        assert math.isnan(s[0])


def test_outer_product_overwrites_every_element():
    m = M33d(9)
    assert m.outerProduct(vexel.V3d(1, 2, 3), vexel.V3d(4, 5, 6)) is None
    assert elements(m) == [[4, 5, 6], [8, 10, 12], [12, 15, 18]]
    with pytest.raises(TypeError):
        m.outerProduct(vexel.V3f(1, 2, 3), vexel.V3f(4, 5, 6))
    assert not hasattr(M44d(), "outerProduct")


@pytest.mark.parametrize("cls", M44, ids=name_of)
def test_out_parameters_must_be_vectors_of_the_own_type(cls):
    other = vexel.V3d if cls is M44f else vexel.V3f
    with pytest.raises(TypeError):
        cls().extractScaling((1, 2, 3))
    with pytest.raises(TypeError):
        cls().extractEulerXYZ(other())


@pytest.mark.parametrize("cls, diagonal", [
    (M33f, vexel.V3f), (M33d, vexel.V3d), (M44f, vexel.V4f), (M44d, vexel.V4d),
], ids=["M33f", "M33d", "M44f", "M44d"])
def test_decompositions_give_the_diagonal_as_a_vector_of_self_type(cls, diagonal):
    m = well_conditioned(cls)
    _, s, _ = m.singularValueDecomposition(False)
    _, e = (m + m.transposed()).symmetricEigensolve()
    assert type(s) is diagonal and type(e) is diagonal
