"""Shared facts of the module-function tests: the functions, their keyword
names, element types and doc texts."""

import struct

import vexel

# name: (keywords, element types in definition order)
VECTORIZED = {
    "abs": (("value",), ("int", "float", "double")),
    "sign": (("value",), ("int", "float", "double")),
    "log": (("value",), ("float", "double")),
    "log10": (("value",), ("float", "double")),
    "lerp": (("a", "b", "t"), ("float", "double")),
    "lerpfactor": (("m", "a", "b"), ("float", "double")),
    "clamp": (("value", "low", "high"), ("int", "float", "double")),
    "floor": (("value",), ("float", "double")),
    "ceil": (("value",), ("float", "double")),
    "trunc": (("value",), ("float", "double")),
    "divs": (("x", "y"), ("int",)),
    "mods": (("x", "y"), ("int",)),
    "divp": (("x", "y"), ("int",)),
    "modp": (("x", "y"), ("int",)),
    "bias": (("x", "b"), ("float",)),
    "gain": (("x", "g"), ("float",)),
    "rotationXYZWithUpDir": (("fromDir", "toDir", "upDir"), ("V3f",)),
}

PLAIN = ("cmp", "cmpt", "iszero", "equal")

LERPFACTOR_FLOAT = ("return how far m is between a and b, that is return t such that\nif:\n"
                    "    t = lerpfactor(m, a, b);\nthen:\n    m = lerp(a, b, t);\n\nIf a==b, return 0.\n")
LERPFACTOR_DOUBLE = ("return how far m is between a and b, that is return t such that\n    if:\n"
                     "        t = lerpfactor(m, a, b);\n    then:\n        m = lerp(a, b, t);\n"
                     "    if a==b, return 0.\n")

DOCS = {
    "abs": ["return the absolute value of 'value'"],
    "sign": ["return 1 or -1 based on the sign of 'value'"],
    "log": ["return the natural log of 'value'"],
    "log10": ["return the base 10 log of 'value'"],
    "lerp": ["return the linear interpolation of 'a' to 'b' using parameter 't'"],
    "lerpfactor": [LERPFACTOR_FLOAT, LERPFACTOR_DOUBLE],
    "clamp": ["return the value clamped to the range [low,high]"],
    "floor": ["return the closest integer less than or equal to 'value'"],
    "ceil": ["return the closest integer greater than or equal to 'value'"],
    "trunc": ["return the closest integer with magnitude less than or equal to 'value'"],
    "divs": ["return x/y where the remainder has the same sign as x:\n"
             "    divs(x,y) == (abs(x) / abs(y)) * (sign(x) * sign(y))\n"],
    "mods": ["return x%y where the remainder has the same sign as x:\n    mods(x,y) == x - y * divs(x,y)\n"],
    "divp": ["return x/y where the remainder is always positive:\n"
             "    divp(x,y) == floor (double(x) / double (y))\n"],
    "modp": ["return x%y where the remainder is always positive:\n    modp(x,y) == x - y * divp(x,y)\n"],
    "bias": ["bias(x,b) is a gamma correction that remaps the unit interval such that bias(0.5, b) = b."],
    "gain": ["gain(x,g) is a gamma correction that remaps the unit interval with the property that "
             "gain(0.5, g) = 0.5.\nThe gain function can be thought of as two scaled bias curves forming "
             "an 'S' shape in the unit interval."],
    "rotationXYZWithUpDir": ["return the XYZ rotation vector that rotates 'fromDir' to 'toDir'using the "
                             "up vector 'upDir'"],
}

ARRAY_CLASS = {"int": vexel.IntArray, "float": vexel.FloatArray, "double": vexel.DoubleArray,
               "V3f": vexel.V3fArray}


def overload_count(name):
    keywords, types = VECTORIZED[name]
    return len(types) * 2 ** len(keywords)


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


def array(cls, items):
    a = cls(len(items))
    for i, v in enumerate(items):
        a[i] = v
    return a


def items(a):
    return [a[i] for i in range(len(a))]
