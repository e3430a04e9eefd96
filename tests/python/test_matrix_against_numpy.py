"""Matrix results against numpy over seeded random matrices: transforms,
mirrored or not, rebuilt from the parts extracted from them; inverses,
determinants and minors at every scale the element type holds; singular
matrices refused at every scale."""

import math

import pytest

import vexel
from conftest import raises_exactly
from matrix_cases import ALL, IS_FLOAT, M33d, M33f, M44d, M44f, SIZE, elements, name_of

np = pytest.importorskip("numpy")

DTYPE = {cls: np.float32 if IS_FLOAT[cls] else np.float64 for cls in ALL}
VEC = {M33f: vexel.V2f, M33d: vexel.V2d, M44f: vexel.V3f, M44d: vexel.V3d}
M33 = [M33f, M33d]
M44 = [M44f, M44d]


def array_of(m):
    return np.array(elements(m), dtype=np.float64)


def matrix_of(cls, a):
    """The matrix of the elements of a, which must hold in cls's type."""
    assert np.array_equal(a.astype(DTYPE[cls]).astype(np.float64), a)
    return cls(*[tuple(row) for row in a.tolist()])


def relative_error(got, want):
    return np.max(np.abs(got - want)) / np.max(np.abs(want))


def ldexp(x, e):
    """x * 2^e, infinite where that overflows a double."""
    try:
        return math.ldexp(x, e)
    except OverflowError:
        return math.copysign(math.inf, x)


def tolerance(cls):
    return 2e-5 if IS_FLOAT[cls] else 1e-12


# Transforms as numpy arrays, row vectors on the left: the same matrices as
# the builders make.

def scale(s):
    return np.diag(list(s) + [1.0])


def shear(h):
    if len(h) == 1:
        return np.array([[1, 0, 0], [h[0], 1, 0], [0, 0, 1]], dtype=np.float64)
    xy, xz, yz = h
    return np.array([[1, 0, 0, 0], [xy, 1, 0, 0], [xz, yz, 1, 0], [0, 0, 0, 1]], dtype=np.float64)


def rotation(r):
    """R(a) for one angle; Rx(x) * Ry(y) * Rz(z) for three."""
    if len(r) == 1:
        c, s = math.cos(r[0]), math.sin(r[0])
        return np.array([[c, s, 0], [-s, c, 0], [0, 0, 1]])
    (cx, cy, cz), (sx, sy, sz) = np.cos(r), np.sin(r)
    rx = np.array([[1, 0, 0, 0], [0, cx, sx, 0], [0, -sx, cx, 0], [0, 0, 0, 1]])
    ry = np.array([[cy, 0, -sy, 0], [0, 1, 0, 0], [sy, 0, cy, 0], [0, 0, 0, 1]])
    rz = np.array([[cz, sz, 0, 0], [-sz, cz, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]])
    return rx @ ry @ rz


def translation(t):
    m = np.eye(len(t) + 1)
    m[-1, :-1] = t
    return m


def random_parts(rng, n, mirrored):
    """Scales of 0.5 to 2 with an odd number of negative ones when mirrored
    (an even number otherwise), shears, angles and a translation."""
    d = n - 1
    negative = rng.choice([k for k in range(d + 1) if k % 2 == int(mirrored)])
    signs = np.ones(d)
    signs[rng.permutation(d)[:negative]] = -1
    s = signs * rng.uniform(0.5, 2, d)
    h = rng.uniform(-1, 1, 1 if d == 2 else 3)
    r = rng.uniform(-math.pi, math.pi, 1 if d == 2 else 3)
    if d == 3:
        r[1] = rng.uniform(-math.pi / 2, math.pi / 2)
    t = rng.uniform(-10, 10, d)
    return s, h, r, t


def extracted(m):
    """extractSHRT's parts, with the 3x3 shear and angle as one number."""
    V = VEC[type(m)]
    s, h, r, t = V(), V(), V(), V()
    assert m.extractSHRT(s, h, r, t) == 1
    if SIZE[type(m)] == 3:
        assert h[1] == 0 and r[1] == 0
        return list(s), [h[0]], [r[0]], list(t)
    return list(s), list(h), list(r), list(t)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("mirrored", [False, True], ids=["unmirrored", "mirrored"])
def test_transforms_rebuild_from_their_extracted_parts(cls, mirrored):
    rng = np.random.default_rng(40 + SIZE[cls])
    n = SIZE[cls]
    V = VEC[cls]
    for _ in range(300):
        s, h, r, t = random_parts(rng, n, mirrored)
        a = (scale(s) @ shear(h) @ rotation(r) @ translation(t)).astype(DTYPE[cls]).astype(np.float64)
        m = matrix_of(cls, a)
        assert (np.linalg.det(a) < 0) == mirrored

        es, eh, er, et = extracted(m)
        rebuilt = scale(es) @ shear(eh) @ rotation(er) @ translation(et)
        assert relative_error(rebuilt, a) < tolerance(cls)

        scl, shr = V(), V()
        m.extractScaling(scl)
        assert list(scl) == es
        m.extractScalingAndShear(scl, shr)
        assert list(scl) == es and list(shr)[:len(eh)] == eh

        # What is left without scaling and shear is a rotation: R * T.
        rt = rotation(er) @ translation(et)
        left = array_of(m.sansScalingAndShear())
        assert relative_error(left, rt) < tolerance(cls)
        assert abs(np.linalg.det(left[:-1, :-1]) - 1) < tolerance(cls)
        removed = cls(m)
        assert removed.removeScalingAndShear() == 1 and array_of(removed).tolist() == left.tolist()
        removed = cls(m)
        assert removed.extractAndRemoveScalingAndShear(scl, shr) is None
        assert list(scl) == es and array_of(removed).tolist() == left.tolist()


def test_a_mirror_in_x_extracts_as_itself():
    m = M33d().setScale(vexel.V2d(-1.0, 1.0))
    assert extracted(m) == ([-1.0, 1.0], [0.0], [0.0], [0.0, 0.0])
    assert m.sansScalingAndShear() == M33d()


def well_conditioned(rng, n):
    """Diagonally dominant, every element of magnitude 0.25 to 3."""
    a = rng.choice([-1.0, 1.0], (n, n)) * rng.uniform(0.25, 0.75, (n, n))
    np.fill_diagonal(a, rng.choice([-1.0, 1.0], n) * rng.uniform(2.5, 3, n))
    return a


def exponent_span(values):
    """The binary exponents of the smallest and largest magnitudes."""
    magnitudes = np.abs(values[values != 0])
    return int(np.frexp(magnitudes.min())[1]), int(np.frexp(magnitudes.max())[1])


def normal_scales(cls, a, inv, count):
    """count exponents k from the least to the greatest for which 2^k * a
    and (unless inv is None) 2^-k * inv lie in the normal range of cls's
    element type."""
    info = np.finfo(DTYPE[cls])
    low, high = int(np.frexp(info.tiny)[1]), int(np.frexp(info.max)[1])
    a_low, a_high = exponent_span(a)
    k_min, k_max = low - a_low + 1, high - a_high - 1
    if inv is not None:
        i_low, i_high = exponent_span(inv)
        k_min, k_max = max(k_min, i_high - high + 1), min(k_max, i_low - low - 1)
    return sorted({int(k) for k in np.linspace(k_min, k_max, count)})


def row_and_column_exponents(cls, rng):
    """Random exponents of rows and columns: elements up to 2^(2 spread)
    apart, products of n elements far out of range."""
    n = SIZE[cls]
    spread = int(np.frexp(np.finfo(DTYPE[cls]).max)[1]) // n
    return rng.integers(-spread, spread + 1, n), rng.integers(-spread, spread + 1, n)


def random_matrices(cls, count):
    rng = np.random.default_rng(400 + SIZE[cls] + 10 * IS_FLOAT[cls])
    for _ in range(count):
        a = well_conditioned(rng, SIZE[cls]).astype(DTYPE[cls]).astype(np.float64)
        yield rng, a, np.linalg.inv(a)


def inverted(m, method):
    if method.endswith("t"):  # invert, gjInvert: in place, the receiver back
        copy = type(m)(m)
        assert getattr(copy, method)() is copy
        return array_of(copy)
    return array_of(getattr(m, method)())


INVERSIONS = ["inverse", "invert", "gjInverse", "gjInvert"]


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("method", INVERSIONS)
def test_inverses_at_every_scale(cls, method):
    for _, a, inv in random_matrices(cls, 40):
        for k in normal_scales(cls, a, inv, 24):
            got = inverted(matrix_of(cls, np.ldexp(a, k)), method)
            assert relative_error(got, np.ldexp(inv, -k)) < tolerance(cls), k


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("method", ["inverse", "invert"])
def test_adjugate_inverses_of_rows_and_columns_at_different_scales(cls, method):
    # The adjugate over the determinant does not depend on the scale of a
    # row or a column. (Gauss-Jordan's pivots do.)
    info = np.finfo(DTYPE[cls])
    for rng, a, inv in random_matrices(cls, 200):
        rows, columns = row_and_column_exponents(cls, rng)
        scaled = np.ldexp(a, rows[:, None] + columns[None, :])
        # element (i, j) of the inverse scales by 2^-(columns[i] + rows[j])
        unit = np.ldexp(1.0, -(columns[:, None] + rows[None, :]))
        want = inv * unit
        if np.abs(want).min() < info.tiny or np.abs(want).max() > info.max:
            continue
        got = inverted(matrix_of(cls, scaled), method)
        assert np.max(np.abs(got - want) / unit) / np.max(np.abs(inv)) < tolerance(cls)


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_a_power_of_two_scales_the_adjugate_inverse_and_the_determinant_exactly(cls):
    n = SIZE[cls]
    info = np.finfo(DTYPE[cls])
    for _, a, inv in random_matrices(cls, 40):
        m = matrix_of(cls, a)
        m_inverse, m_det = array_of(m.inverse()), m.determinant()
        for k in normal_scales(cls, a, inv, 24):
            scaled = matrix_of(cls, np.ldexp(a, k))
            assert array_of(scaled.inverse()).tolist() == np.ldexp(m_inverse, -k).tolist(), k
            if float(info.tiny) <= abs(ldexp(m_det, n * k)) <= float(info.max):
                assert scaled.determinant() == math.ldexp(m_det, n * k), k


@pytest.mark.parametrize("cls", ALL, ids=name_of)
def test_determinants_and_minors_of_rows_and_columns_at_different_scales(cls):
    n = SIZE[cls]
    info = np.finfo(DTYPE[cls])
    checked = 0
    for rng, a, _ in random_matrices(cls, 200):
        rows, columns = row_and_column_exponents(cls, rng)
        m = matrix_of(cls, np.ldexp(a, rows[:, None] + columns[None, :]))
        kept_rows, kept_columns = np.sort(rng.permutation(n)[:n - 1]), rng.permutation(n)[:n - 1]
        r, c = rng.integers(n, size=2)
        without = [k for k in range(n) if k != r], [k for k in range(n) if k != c]
        for got, kept in [
            (m.determinant(), (range(n), range(n))),
            (m.minorOf(int(r), int(c)), without),
            (m.fastMinor(*kept_rows.tolist(), *kept_columns.tolist()), (kept_rows, kept_columns)),
        ]:
            block = a[np.ix_(list(kept[0]), list(kept[1]))]
            exponent = int(rows[list(kept[0])].sum() + columns[list(kept[1])].sum())
            want = ldexp(np.linalg.det(block), exponent)
            if float(info.tiny) <= abs(want) <= float(info.max) / 2:
                # error against the size of the determinant's terms
                terms = math.factorial(len(block)) * np.max(np.abs(block)) ** len(block)
                assert abs(math.ldexp(got - want, -exponent)) <= tolerance(cls) * terms
                checked += 1
            elif abs(want) > 2 * float(info.max):
                assert math.isinf(got)
    assert checked > 200


def singular(rng, a, kind):
    a = a.copy()
    n = len(a)
    if kind == "zero row":
        a[rng.integers(n)] = 0
    elif kind == "zero column":
        a[:, rng.integers(n)] = 0
    else:  # the last two rows, one 2^j times the other
        a[n - 1] = np.ldexp(a[n - 2], int(rng.integers(-2, 3)))
    return a


@pytest.mark.parametrize("cls", ALL, ids=name_of)
@pytest.mark.parametrize("method", INVERSIONS)
@pytest.mark.parametrize("kind", ["zero row", "zero column", "proportional rows"])
def test_singular_matrices_are_refused_at_every_scale(cls, method, kind):
    for rng, a, _ in random_matrices(cls, 10):
        # the scales at which every element, a quarter and four times it hold
        for k in normal_scales(cls, np.stack([a / 4, a * 4]), None, 24):
            m = matrix_of(cls, np.ldexp(singular(rng, a, kind), k))
            before = cls(m)
            with raises_exactly(vexel.SingMatrixExc, "Cannot invert singular matrix."):
                getattr(m, method)()
            assert m == before
            result = getattr(m, method)(False)
            assert result == cls() and (result is m) == method.endswith("t")


@pytest.mark.parametrize("cls, diagonal", [
    (M44f, 1e10), (M44f, 1e-10), (M44f, 1e-13), (M44f, 3e37), (M44f, 3e-37),
    (M33d, 1e160), (M33d, 1e-160), (M44d, 1e300), (M44d, 1e-300),
])
@pytest.mark.parametrize("method", ["inverse", "gjInverse"])
def test_scaled_identities_invert(cls, diagonal, method):
    n = SIZE[cls]
    d = float(DTYPE[cls](diagonal))
    got = array_of(getattr(cls(*[(d if i == j else 0.0) for i in range(n) for j in range(n)]), method)())
    assert relative_error(got, np.eye(n) / d) < tolerance(cls)


def scales_of_rotations(cls):
    """Exponents from half the smallest to the largest that keep the
    elements of a rotation finite."""
    largest = int(np.frexp(np.finfo(DTYPE[cls]).max)[1]) - 1
    return range(-largest // 2, largest + 1, max(1, largest // 12))


@pytest.mark.parametrize("cls", M44, ids=name_of)
@pytest.mark.parametrize("method, rotation_of", [
    ("extractEulerXYZ", rotation),
    ("extractEulerZYX", lambda r: rotation([0, 0, r[2]]) @ rotation([0, r[1], 0]) @ rotation([r[0], 0, 0])),
])
def test_euler_angles_of_rotations_at_every_scale(cls, method, rotation_of):
    rng = np.random.default_rng(41)
    for _ in range(40):
        a = rotation_of(rng.uniform(-math.pi / 2, math.pi / 2, 3)).astype(DTYPE[cls]).astype(np.float64)
        for k in scales_of_rotations(cls):
            angles = VEC[cls]()
            getattr(matrix_of(cls, np.ldexp(a, k)), method)(angles)
            assert relative_error(rotation_of(list(angles)), a) < 4 * tolerance(cls), k


@pytest.mark.parametrize("cls", M33, ids=name_of)
def test_the_angle_of_rotations_at_every_scale(cls):
    rng = np.random.default_rng(42)
    for _ in range(40):
        a = rotation([rng.uniform(-math.pi, math.pi)]).astype(DTYPE[cls]).astype(np.float64)
        for k in scales_of_rotations(cls):
            angle = VEC[cls]()
            matrix_of(cls, np.ldexp(a, k)).extractEuler(angle)
            assert relative_error(rotation([angle[0]]), a) < 4 * tolerance(cls), k
