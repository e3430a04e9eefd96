"""Module functions over arrays: masked and strided arguments, the length
rules of two and three arguments, results that share nothing with an
argument, and the all-scalar forms."""

import threading

import pytest

import vexel
from function_cases import array, f32, items

DIMENSIONS = "Array dimensions passed into function do not match"

FA = lambda *v: array(vexel.FloatArray, v)
IA = lambda *v: array(vexel.IntArray, v)


def masked_float(values, mask):
    source = array(vexel.FloatArray, values)
    return source[array(vexel.IntArray, mask)], source


def test_masked_argument_gives_a_new_unmasked_array_of_the_selection():
    view, _ = masked_float([-float(i) for i in range(10)], [0, 1, 0, 0, 1, 0, 0, 1, 0, 0])
    result = vexel.abs(view)
    assert type(result) is vexel.FloatArray and len(result) == 3
    assert items(result) == [1.0, 4.0, 7.0]
    result[0] = 99.0
    assert items(view) == [-1.0, -4.0, -7.0]


@pytest.mark.parametrize("call,expected", [
    # A masked array with an unmasked one: the i-th selected with element i.
    (lambda m, s: vexel.lerp(m, FA(10, 20, 30), 0.5), [4.5, 8.0, 11.5]),
    (lambda m, s: vexel.lerp(FA(10, 20, 30), m, 0.5), [4.5, 8.0, 11.5]),
    # Two masked arrays, each through its own mask.
    (lambda m, s: vexel.clamp(m, masked_float([9, 0, 0, 2], [1, 0, 1, 1])[0], 100), [9.0, 0.0, 2.0]),
    (lambda m, s: vexel.floor(m), [-1, -4, -7]),
    (lambda m, s: vexel.bias(m, 0.5), [-1.0, -4.0, -7.0]),
])
def test_masked_argument_in_mixes(call, expected):
    view, source = masked_float([-float(i) for i in range(10)], [0, 1, 0, 0, 1, 0, 0, 1, 0, 0])
    assert items(call(view, source)) == expected


def test_strided_arguments():
    source = array(vexel.FloatArray, [-float(i) for i in range(10)])
    every_third = source[::3]
    assert items(vexel.abs(every_third)) == [0.0, 3.0, 6.0, 9.0]
    assert items(vexel.lerp(source[:9:3], source[1::3], 1.0)) == [-1.0, -4.0, -7.0]
    ints = array(vexel.IntArray, list(range(-6, 6)))
    assert items(vexel.divp(ints[::4], 4)) == [-2, -1, 0]
    points = vexel.V3fArray(6)
    result = vexel.rotationXYZWithUpDir(points[::2], vexel.V3f(1, 0, 0), vexel.V3f(0, 1, 0))
    assert type(result) is vexel.V3fArray and len(result) == 3


@pytest.mark.parametrize("call", [
    lambda: vexel.clamp(FA(1, 2, 3), FA(0, 0, 0), FA(5, 5, 5, 5)),
    lambda: vexel.clamp(FA(1, 2, 3), FA(0, 0, 0, 0), 5),
    lambda: vexel.clamp(1, FA(0, 0, 0, 0), FA(5, 5, 5)),
    lambda: vexel.lerp(FA(1, 2, 3), 0.5, FA(5, 5)),
    lambda: vexel.lerpfactor(FA(1, 2, 3), FA(0, 0), FA(5, 5, 5)),
    lambda: vexel.divs(IA(1, 2), IA(1, 2, 3)),
    lambda: vexel.gain(FA(1), FA()),
    lambda: vexel.rotationXYZWithUpDir(vexel.V3fArray(2), vexel.V3f(), vexel.V3fArray(3)),
])
def test_length_mismatch(call):
    with pytest.raises(vexel.ArgExc) as info:
        call()
    assert str(info.value) == DIMENSIONS
    # The interpreter lock is held again: other threads run, and so does this one.
    ran = []
    worker = threading.Thread(target=lambda: ran.append(vexel.abs(-1)))
    worker.start()
    worker.join()
    assert ran == [1.0]


@pytest.mark.parametrize("call,length", [
    (lambda: vexel.clamp(FA(1, 2, 3), 0, FA(5, 5, 5)), 3),
    (lambda: vexel.clamp(7, FA(0, 0), FA(5, 5)), 2),
    (lambda: vexel.lerp(FA(), FA(), 0.5), 0),
    (lambda: vexel.abs(FA()), 0),
    (lambda: vexel.lerp(0.0, 1.0, FA(0.25, 0.5, 0.75, 1.0)), 4),
])
def test_accepted_lengths(call, length):
    assert len(call()) == length


def test_result_shares_no_storage_with_an_argument():
    a = FA(-1, -2)
    result = vexel.clamp(a, -10, 10)
    result[0] = 50.0
    assert items(a) == [-1.0, -2.0]


@pytest.mark.parametrize("call,cls,expected", [
    (lambda: vexel.abs(-3), float, 3.0),
    (lambda: vexel.divs(-8, 2), int, -4),
    (lambda: vexel.floor(-0.0), int, 0),
    (lambda: vexel.lerp(0, 10, 1.5), float, 15.0),
    (lambda: vexel.gain(0.5, 0.2), float, 0.5),
])
def test_all_scalar_calls_return_one_value(call, cls, expected):
    result = call()
    assert type(result) is cls and result == expected


@pytest.mark.parametrize("to,up", [
    (vexel.V3f(1, 0, 0), vexel.V3f(0, 1, 0)),
    (vexel.V3f(0, 0, 0), vexel.V3f(0, 0, 0)),
    (vexel.V3f(-3, 2, 5), vexel.V3f(1, 1, 1)),
])
def test_rotation_from_a_zero_direction_is_zero(to, up):
    result = vexel.rotationXYZWithUpDir(vexel.V3f(0, 0, 0), to, up)
    assert type(result) is vexel.V3f
    assert (result.x, result.y, result.z) == (0.0, 0.0, 0.0)
    many = vexel.rotationXYZWithUpDir(vexel.V3fArray(3), to, up)
    assert all((p.x, p.y, p.z) == (0.0, 0.0, 0.0) for p in many)


def test_rotation_array_elements_equal_the_scalar_form():
    dirs = [vexel.V3f(1, 0, 0), vexel.V3f(0, 1, 0), vexel.V3f(0.5, 0.5, -2)]
    arr = vexel.V3fArray(3)
    for i, d in enumerate(dirs):
        arr[i] = d
    up = vexel.V3f(0, 0, 1)
    result = vexel.rotationXYZWithUpDir(arr, vexel.V3f(0, 1, 0), up)
    for i, d in enumerate(dirs):
        assert result[i] == vexel.rotationXYZWithUpDir(d, vexel.V3f(0, 1, 0), up)


@pytest.mark.parametrize("call", [
    lambda: vexel.divs(7, 0),
    lambda: vexel.mods(IA(1, 2), 0),
    lambda: vexel.divp(IA(1, 2), IA(3, 0)),
    lambda: vexel.modp(5, IA(0)),
])
def test_zero_divisor(call):
    with pytest.raises(vexel.MathExc) as info:
        call()
    assert str(info.value) == "Division by zero"


@pytest.mark.parametrize("f", [vexel.divs, vexel.mods, vexel.divp, vexel.modp])
def test_empty_arrays_divide_nothing_and_refuse_nothing(f):
    assert len(f(IA(), 0)) == 0
    assert len(f(IA(), IA())) == 0


@pytest.mark.parametrize("x,y,expected", [
    (-2147483648, -1, (-2147483648, 0, -2147483648, 0)),
    (-2147483648, 3, (-715827882, -2, -715827883, 1)),
])
def test_integer_divisions_near_the_limits(x, y, expected):
    assert (vexel.divs(x, y), vexel.mods(x, y), vexel.divp(x, y), vexel.modp(x, y)) == expected
    xs = IA(x, x)
    assert [items(f(xs, y))[1] for f in (vexel.divs, vexel.mods, vexel.divp, vexel.modp)] == list(expected)


@pytest.mark.parametrize("value,expected", [
    (float("nan"), (0, 0, 0)), (float("inf"), (2147483647,) * 3), (-1e300, (-2147483648,) * 3),
    (3e9, (2147483647,) * 3),
])
def test_conversions_saturate(value, expected):
    assert (vexel.floor(value), vexel.ceil(value), vexel.trunc(value)) == expected
    arr = array(vexel.FloatArray, [value])
    assert (items(vexel.floor(arr)), items(vexel.ceil(arr)), items(vexel.trunc(arr))) == \
        tuple([e] for e in expected)


def test_abs_of_the_smallest_int():
    assert items(vexel.abs(IA(-2147483648, -3))) == [-2147483648, 3]
