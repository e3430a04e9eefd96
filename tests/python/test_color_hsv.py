"""HSV and RGB conversion of the color classes: the byte scaling with
truncation both ways, alpha kept, the tuple forms, hues outside [0, 1], and
float round trips checked against the standard library."""

import colorsys
import itertools
import math

import pytest

from color_cases import NAN, Color3c, Color3f, Color4c, Color4f, channels


@pytest.mark.parametrize("c, method, expected", [
    (Color3c(255, 0, 0), "rgb2hsv", (0, 255, 255)),
    (Color3c(0, 0, 255), "rgb2hsv", (170, 255, 255)),
    (Color3c(255, 128, 0), "rgb2hsv", (21, 255, 255)),
    (Color3c(21, 255, 255), "hsv2rgb", (255, 126, 0)),
    (Color3f(0, 1, 1), "hsv2rgb", (1.0, 0.0, 0.0)),
    (Color3c(0, 0, 0), "rgb2hsv", (0, 0, 0)),
    (Color4c(255, 128, 0, 255), "rgb2hsv", (21, 255, 255, 255)),
    (Color4c(21, 255, 255, 255), "hsv2rgb", (255, 126, 0, 255)),
    (Color4c(0, 0, 255, 10), "rgb2hsv", (170, 255, 255, 10)),
    (Color4c(0, 0, 255, 77), "hsv2rgb", (255, 255, 255, 77)),
    (Color4f(1, 0, 0, 0.5), "rgb2hsv", (0.0, 1.0, 1.0, 0.5)),
])
def test_conversion_examples(c, method, expected):
    before = channels(c)
    assert channels(getattr(c, method)()) == expected
    assert channels(c) == before


@pytest.mark.parametrize("cls, items", [(Color3f, (0.3, 0.6, 0.9)), (Color4f, (1, 0, 0, 0.5)),
                                        (Color3c, (255, 128, 0)), (Color4c, (0, 0, 255, 10))])
@pytest.mark.parametrize("method", ["hsv2rgb", "rgb2hsv"])
def test_tuple_form_converts_the_tuple_by_its_own_name(cls, items, method):
    assert channels(getattr(cls, method)(items)) == channels(getattr(cls(items), method)())


@pytest.mark.parametrize("alpha", range(256))
def test_byte_alpha_survives_both_directions(alpha):
    c = Color4c(10, 200, 30, alpha)
    assert c.rgb2hsv().a == alpha and c.hsv2rgb().a == alpha


@pytest.mark.parametrize("hue, same_as", [(1.25, 0.25), (-0.25, 0.75), (7.5, 0.5), (1.0, 0.0),
                                          (NAN, 0.0), (float("inf"), 0.0), (1e300, 0.0)])
def test_hue_outside_the_unit_range_wraps(hue, same_as):
    got = channels(Color3f(hue, 1, 1).hsv2rgb())
    assert all(math.isfinite(v) for v in got)
    if math.isfinite(hue) and abs(hue) < 1e6:
        assert got == pytest.approx(channels(Color3f(same_as, 1, 1).hsv2rgb()), abs=1e-6)
    else:
        assert got == channels(Color3f(0, 1, 1).hsv2rgb())


GRID = [i / 8 for i in range(9)]


@pytest.mark.parametrize("rgb", list(itertools.product(GRID, repeat=3)))
def test_float_round_trip_and_standard_library(rgb):
    c = Color3f(*rgb)
    hsv = c.rgb2hsv()
    expected = colorsys.rgb_to_hsv(*rgb)
    assert channels(hsv) == pytest.approx(expected, abs=1e-6)
    assert channels(hsv.hsv2rgb()) == pytest.approx(rgb, abs=1e-6)
    assert channels(Color3f(*expected).hsv2rgb()) == pytest.approx(colorsys.hsv_to_rgb(*expected), abs=1e-6)
