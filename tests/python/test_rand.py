"""The generator classes Rand32 and Rand48: determinism of seeds, init and
copies; ranges and precisions of the draws; moments over many draws; the
sphere draws for each vector class; hollowSphereRand and solidSphereRand;
the members' order and docstrings."""

import copy
import math

import pytest

import vexel
from conftest import needs_plain_allocator
from function_cases import f32, items

GENERATORS = [vexel.Rand32, vexel.Rand48]
DRAWS = 100000


def sequence(rand, n=20):
    return [rand.nexti() for _ in range(n)] + [rand.nextf() for _ in range(n)] + \
        [rand.nextb() for _ in range(n)] + [rand.nextGauss() for _ in range(n)]


@pytest.mark.parametrize("cls", GENERATORS, ids=lambda c: c.__name__)
def test_equal_seeds_give_equal_sequences(cls):
    assert sequence(cls()) == sequence(cls(0))
    assert sequence(cls(12345)) == sequence(cls(12345))
    assert sequence(cls(1)) != sequence(cls(2))
    assert sequence(cls(4294967295)) == sequence(cls(4294967295))
    r = cls(7)
    sequence(r)
    r.init(99)
    assert sequence(r) == sequence(cls(99))
    assert r.init(3) is None


@pytest.mark.parametrize("cls", GENERATORS, ids=lambda c: c.__name__)
@pytest.mark.parametrize("make_copy", [copy.copy, copy.deepcopy, lambda r: type(r)(r)],
                         ids=["copy", "deepcopy", "constructor"])
def test_copies_continue_then_diverge_independently(cls, make_copy):
    source = cls(5)
    sequence(source)
    twin = make_copy(source)
    assert type(twin) is cls and twin is not source
    assert sequence(twin) == sequence(source)
    # Drawing from one leaves the other where it was.
    reference = cls(5)
    for _ in range(2):
        sequence(reference)
    sequence(source, 50)
    assert sequence(twin) == sequence(reference)


@pytest.mark.parametrize("cls", GENERATORS, ids=lambda c: c.__name__)
@pytest.mark.parametrize("seed", [-1, 4294967296, 1.5, "1"])
def test_seed_out_of_range_is_refused(cls, seed):
    with pytest.raises((TypeError, OverflowError)):
        cls(seed)
    r = cls(3)
    with pytest.raises((TypeError, OverflowError)):
        r.init(seed)
    assert sequence(r) == sequence(cls(3))


def test_integer_ranges():
    r32, r48 = vexel.Rand32(1), vexel.Rand48(1)
    unsigned = [r32.nexti() for _ in range(20000)]
    signed = [r48.nexti() for _ in range(20000)]
    assert all(type(v) is int for v in unsigned + signed)
    assert 0 <= min(unsigned) and max(unsigned) < 2 ** 32 and max(unsigned) >= 2 ** 31
    assert -2 ** 31 <= min(signed) < 0 <= max(signed) < 2 ** 31


@pytest.mark.parametrize("cls,single", [(vexel.Rand32, True), (vexel.Rand48, False)],
                         ids=["Rand32", "Rand48"])
def test_float_draws_lie_in_the_unit_interval_with_their_precision(cls, single):
    r = cls(2)
    draws = [r.nextf() for _ in range(20000)]
    assert all(0.0 <= f < 1.0 for f in draws)
    assert all(f == f32(f) for f in draws) == single
    gauss = [r.nextGauss() for _ in range(2000)]
    assert all(g == f32(g) for g in gauss)
    assert r.nextf(2.5, 2.5) == 2.5
    ranged = [r.nextf(-3, 5) for _ in range(2000)]
    assert all(-3 <= v <= 5 for v in ranged) and min(ranged) < -2 and max(ranged) > 4
    assert all(9 >= r.nextf(9, 1) >= 1 for _ in range(100))


def moments(values):
    mean = sum(values) / len(values)
    return mean, sum((v - mean) ** 2 for v in values) / len(values)


@pytest.mark.parametrize("cls", GENERATORS, ids=lambda c: c.__name__)
def test_moments(cls):
    r = cls(17)
    mean, variance = moments([r.nextf() for _ in range(DRAWS)])
    # Standard errors: about 0.0009 for the mean and 0.0003 for the variance.
    assert abs(mean - 0.5) < 0.005 and abs(variance - 1 / 12) < 0.0015
    mean, variance = moments([r.nextGauss() for _ in range(DRAWS)])
    assert abs(mean) < 0.015 and abs(variance - 1) < 0.02
    heads = sum(r.nextb() for _ in range(DRAWS))
    assert abs(heads / DRAWS - 0.5) < 0.005


VECTORS = [
    (vexel.V3f, 3, 1e-6),
    (vexel.V3d, 3, 1e-14),
]
if hasattr(vexel, "V2f"):
    VECTORS += [(vexel.V2f, 2, 1e-6), (vexel.V2d, 2, 1e-14)]


def length(v, dims):
    return math.sqrt(sum(v[i] ** 2 for i in range(dims)))


@pytest.mark.parametrize("cls", GENERATORS, ids=lambda c: c.__name__)
@pytest.mark.parametrize("vec,dims,tolerance", VECTORS, ids=lambda v: getattr(v, "__name__", ""))
def test_sphere_draws(cls, vec, dims, tolerance):
    r = cls(9)
    for _ in range(500):
        hollow = r.nextHollowSphere(vec())
        assert type(hollow) is vec and abs(length(hollow, dims) - 1) <= tolerance
        solid = r.nextSolidSphere(vec())
        assert type(solid) is vec and length(solid, dims) <= 1 + tolerance
        assert type(r.nextGaussSphere(vec())) is vec
    radii = [length(r.nextGaussSphere(vec()), dims) for _ in range(20000)]
    mean, variance = moments([x * x for x in radii])
    assert abs(mean - 1) < 0.05


@pytest.mark.parametrize("cls", GENERATORS, ids=lambda c: c.__name__)
@pytest.mark.parametrize("member", ["nextHollowSphere", "nextSolidSphere", "nextGaussSphere"])
def test_sphere_draws_ignore_the_value_of_v(cls, member):
    a, b = cls(4), cls(4)
    for _ in range(20):
        assert getattr(a, member)(vexel.V3f(5, 5, 5)) == getattr(b, member)(vexel.V3f(0, 0, 0))
    for bad in [(0, 0, 0), [0, 0, 0], 1.0, vexel.V3i(), vexel.V3fArray(1)]:
        with pytest.raises(TypeError):
            getattr(a, member)(bad)
    assert sequence(a) == sequence(b)


@pytest.mark.parametrize("function,member", [
    (vexel.hollowSphereRand, "nextHollowSphere"),
    (vexel.solidSphereRand, "nextSolidSphere"),
])
def test_sphere_arrays_equal_successive_draws_on_a_copy(function, member):
    r = vexel.Rand32(21)
    r.nexti()
    twin = copy.copy(r)
    points = function(r, 3)
    assert type(points) is vexel.V3fArray and len(points) == 3
    assert items(points) == [getattr(twin, member)(vexel.V3f()) for _ in range(3)]
    assert sequence(r) == sequence(twin)
    empty = function(r, 0)
    assert type(empty) is vexel.V3fArray and len(empty) == 0
    assert sequence(r) == sequence(twin)


@pytest.mark.parametrize("function", [vexel.hollowSphereRand, vexel.solidSphereRand])
def test_sphere_arrays_by_keyword_and_refusals(function):
    a, b = vexel.Rand32(8), vexel.Rand32(8)
    assert items(function(num=4, randObj=a)) == items(function(b, 4))
    for args in [(vexel.Rand48(), 3), (a, 1.5), (a,), ((0, 0, 0), 2)]:
        with pytest.raises(TypeError):
            function(*args)


@needs_plain_allocator
@pytest.mark.parametrize("function", [vexel.hollowSphereRand, vexel.solidSphereRand])
@pytest.mark.parametrize("num", [-1, -2147483648])
def test_negative_num_is_refused_before_any_draw(function, num):
    r = vexel.Rand32(6)
    with pytest.raises(MemoryError):
        function(r, num)
    assert sequence(r) == sequence(vexel.Rand32(6))


R32_NEXTF = ("r.nextf() -- return the next floating-point value in the uniformly-distributed sequence\n"
             "r.nextf(float, float) -- return the next floating-point value in the uniformly-distributed "
             "sequence")
R48_NEXTF = ("r.nextf() -- return the next double value in the uniformly-distributed sequence\n"
             "r.nextf(double,double) -- return the next double value in the uniformly-distributed sequence")
DOCS = {
    "init": "r.init(i) -- initialize with integer seed i",
    "nexti": "r.nexti() -- return the next integer value in the uniformly-distributed sequence",
    "nextb": "r.nextb() -- return the next boolean value in the uniformly-distributed sequence",
    "nextGauss": "r.nextGauss() -- returns the next floating-point value in the normally (Gaussian) "
                 "distributed sequence",
    "nextGaussSphere": "r.nextGaussSphere(v) -- returns the next point whose distance from the origin has a "
                       "normal (Gaussian) distribution with mean 0 and variance 1.  The vector argument, v, "
                       "specifies the dimension and number type.",
    "nextHollowSphere": "r.nextHollowSphere(v) -- return the next point uniformly distributed on the surface "
                        "of a sphere of radius 1 centered at the origin.  The vector argument, v, specifies "
                        "the dimension and number type.",
    "nextSolidSphere": "r.nextSolidSphere(v) -- return the next point uniformly distributed in a sphere of "
                       "radius 1 centered at the origin.  The vector argument, v, specifies the dimension and "
                       "number type.",
}


@pytest.mark.parametrize("cls,nextf", [(vexel.Rand32, R32_NEXTF), (vexel.Rand48, R48_NEXTF)],
                         ids=["Rand32", "Rand48"])
def test_docstrings(cls, nextf):
    assert cls.__doc__ is None
    # The binding library shows the text once per overload of the name.
    for name, text in dict(DOCS, nextf=nextf).items():
        doc = getattr(cls, name).__doc__
        assert text in doc and doc.replace(text, "").strip("\n") == "", name
    assert "default construction" in cls.__init__.__doc__
    assert cls.__copy__.__doc__ is None and cls.__deepcopy__.__doc__ is None


def test_module_function_docstrings():
    assert vexel.hollowSphereRand.__doc__.strip("\n") == (
        "hollowSphereRand(randObj,num) return XYZ vectors uniformly distributed across the surface of a "
        "sphere generated from the given Rand32 object")
    assert vexel.solidSphereRand.__doc__.strip("\n") == (
        "solidSphereRand(randObj,num) return XYZ vectors uniformly distributed through the volume of a "
        "sphere generated from the given Rand32 object")


@pytest.mark.parametrize("cls", GENERATORS, ids=lambda c: c.__name__)
def test_members_are_defined_in_order_with_copies_last(cls):
    names = [n for n in vars(cls) if not n.startswith("__") or n in ("__init__", "__copy__", "__deepcopy__")]
    assert names == ["__init__", "init", "nexti", "nextf", "nextb", "nextGauss", "nextGaussSphere",
                     "nextHollowSphere", "nextSolidSphere", "__copy__", "__deepcopy__"]
    assert cls(3).__deepcopy__({"ignored": 1}).nexti() == cls(3).nexti()
