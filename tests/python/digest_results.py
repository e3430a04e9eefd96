"""The results of the digest cases as the numbers they hold: a Part is one
result's elements in index order, each as its components (a vector's, a
matrix's by rows, a box's minimum then maximum), all of one struct format,
the element type's own ('<f' for float, '<h' for short ...)."""

import dataclasses
import functools
import hashlib
import operator
import struct

import vexel

PRIMITIVE_FORMATS = {
    vexel.BoolArray: "?", vexel.SignedCharArray: "b", vexel.UnsignedCharArray: "B",
    vexel.ShortArray: "h", vexel.UnsignedShortArray: "H", vexel.IntArray: "i",
    vexel.UnsignedIntArray: "I", vexel.FloatArray: "f", vexel.DoubleArray: "d",
}
# The element type by the letter that ends a class name (before "Array").
LETTER_FORMATS = {"c": "B", "s": "h", "i": "i", "f": "f", "d": "d"}


@dataclasses.dataclass
class Part:
    format: str
    numbers: list
    # Numbers an element holds.
    width: int = 1

    def packed(self):
        return struct.pack(f"<{len(self.numbers)}{self.format}", *self.numbers)


def digest(parts):
    h = hashlib.sha256()
    for part in parts:
        h.update(part.packed())
    return h.hexdigest()


def format_of(cls):
    name = cls.__name__
    return LETTER_FORMATS[name[:-len("Array")][-1] if name.endswith("Array") else name[-1]]


@functools.lru_cache(maxsize=None)
def getter(n):
    return operator.itemgetter(*range(n)) if n > 1 else lambda array: tuple(array[i] for i in range(n))


def numbers_of(array):
    return list(getter(len(array))(array))


def interleaved(columns):
    """The k-th numbers of the columns, then the (k+1)-th ..."""
    numbers = [None] * sum(map(len, columns))
    for k, column in enumerate(columns):
        numbers[k::len(columns)] = column
    return numbers


def component_names(cls):
    """The component views of a vector, color or quaternion array class."""
    if hasattr(cls, "r") and hasattr(cls, "x"):
        return ("r", "x", "y", "z")
    for names in (("x", "y", "z", "w"), ("r", "g", "b", "a")):
        if hasattr(cls, names[0]):
            return tuple(n for n in names if hasattr(cls, n))
    return ()


def array_part(array):
    cls = type(array)
    if cls in PRIMITIVE_FORMATS:
        return Part(PRIMITIVE_FORMATS[cls], numbers_of(array))
    names = component_names(cls)
    if names:
        return Part(format_of(cls), interleaved([numbers_of(getattr(array, n)) for n in names]), len(names))
    if hasattr(cls, "min") and hasattr(cls, "max"):
        low, high = array_part(array.min), array_part(array.max)
        width = low.width
        return Part(low.format, interleaved([low.numbers[k::width] for k in range(width)] +
                                            [high.numbers[k::width] for k in range(width)]), 2 * width)
    return values_part([array[i] for i in range(len(array))])


def components(value):
    """The numbers of a value object, or of a tuple of them."""
    return reader(type(value))(value)


@functools.lru_cache(maxsize=None)
def reader(cls):
    """The function giving the numbers of a value of cls."""
    name = cls.__name__
    if issubclass(cls, (bool, int, float)):
        return lambda value: [value]
    if issubclass(cls, tuple):
        return lambda value: [x for item in value for x in components(item)]
    if name.startswith("M"):
        return lambda value: [x for row in range(len(value)) for x in value[row]]
    if name.startswith("Quat"):
        return lambda value: [value.r(), *components(value.v())]
    if name.startswith("Box"):
        return lambda value: components(value.min()) + components(value.max())
    if name.startswith("Line"):
        return lambda value: components(value.pos()) + components(value.dir())
    if name.startswith("Plane"):
        return lambda value: components(value.normal()) + [value.distance()]
    for names in (("x", "y", "z", "w"), ("r", "g", "b", "a")):
        if hasattr(cls, names[0]):
            get = operator.attrgetter(*[n for n in names if hasattr(cls, n)])
            return lambda value: list(get(value))
    raise TypeError(f"no components known for {name}")


def values_part(values, format=None):
    """The values, objects of one class or numbers of the given format."""
    numbers = [x for v in values for x in components(v)]
    return Part(format or format_of(type(values[0])), numbers, len(numbers) // max(len(values), 1))
