"""No Python code breaks an instance through the binding layer: `__init__`
refuses foreign and live receivers, `__dict__` refuses deletion and
non-dicts, and cycles through instances are collected. Every case runs over
every class of the module, in a child interpreter: one child per class runs
all of that class's cases, each reported by name."""

import os

import pytest

from binding_classes import CLASSES, constructor_arguments, name_of, run_in_child
from child_checks import run_checks
from child_pool import Children

PRELUDE = """
import gc, sys, weakref
import vexel
from binding_classes import CLASSES, constructor_arguments

def refused(call, *args):
    try:
        call(*args)
    except TypeError:
        return
    raise AssertionError("accepted: %r" % (args,))

def value(v):
    if isinstance(v, (int, float, str)):
        return v
    try:
        n = len(v)
        return [value(v[i]) for i in range(n)] if n < 16 else n
    except TypeError:
        text = repr(v)
        # A class without a text form of its value: the default repr names
        # the object's address, which two equal values do not share.
        return type(v).__name__ if " object at 0x" in text else text

cls = next(c for c in CLASSES if c.__qualname__ == {name!r})
args = {args!r}
"""


FOREIGN_RECEIVER = """
others = [c(*constructor_arguments(c)) for c in CLASSES
          if not issubclass(c, cls) and not issubclass(cls, c) and constructor_arguments(c) is not None]
foreign = [(1, 2, 3), ValueError("x"), object(), [1, 2, 3], 1.5, "text", None, cls, cls.__init__] + others
for receiver in foreign:
    refused(cls.__init__, receiver, *(args or ()))
    refused(cls.__init__, receiver)
    refused(lambda: cls.__init__.__get__(receiver, cls)(*(args or ())))
    refused(cls.__init__.__call__, receiver)
    repr(receiver)
refused(cls.__init__)
assert not any(callable(r) for r in gc.get_referents(cls.__init__) if r is not cls)
error = ValueError("x")
refused(cls.__init__, error, *(args or ()))
assert error.__traceback__ is None and error.args == ("x",)
gc.collect()
"""

SUBCLASS_RECEIVER = """
class Derived(cls):
    def __init__(self, *a):
        super().__init__(*a)
        self.extra = 1
d = Derived(*args)
assert d.extra == 1 and isinstance(d, cls)
fresh = cls.__new__(cls)
cls.__init__(fresh, *args)
assert value(fresh) == value(cls(*args))
"""

INSTANCE_DICT = """
# The binding library's accessor on its instance base, which Python code can
# apply to any instance.
base_dict = cls.__mro__[-2].__dict__["__dict__"]
for v in (cls(*args), cls.__new__(cls)):
    refused(delattr, v, "__dict__")
    refused(base_dict.__delete__, v)
    for bad in (object(), None, [("a", 1)], 3):
        refused(setattr, v, "__dict__", bad)
        refused(base_dict.__set__, v, bad)
    # A name no class defines (colors have an "a" channel).
    v.__dict__ = {"spare": 1}
    assert v.spare == 1 and v.__dict__ == {"spare": 1}
    refused(delattr, v, "__dict__")
    assert v.spare == 1
    for write in (lambda: setattr(v, "__weakref__", 1), lambda: delattr(v, "__weakref__"),
                  lambda: cls.__mro__[-2].__dict__["__weakref__"].__set__(v, ())):
        try:
            write()
        except AttributeError:
            pass
        else:
            raise AssertionError("__weakref__ written")
    ref = weakref.ref(v)
    assert v.__weakref__ is ref

class Derived(cls):
    def method(self):
        return 7
d = Derived(*args)
refused(setattr, d, "__dict__", object())
refused(base_dict.__delete__, d)
assert [d.method() for _ in range(100)] == [7] * 100
bare = cls.__mro__[-2]()
refused(delattr, bare, "__dict__")
gc.collect()
"""

REINITIALISATION = """
v = cls(*args)
before = value(v)
refused(v.__init__, *args)
refused(cls.__init__, v, *args)
assert value(v) == before
"""

ATTRIBUTE_CYCLE = """
class Derived(cls):
    pass
for make in (lambda: cls(*args), lambda: cls.__new__(cls), lambda: Derived(*args)):
    gc.collect()
    a = make()
    a.me = a
    a.__dict__["box"] = [a, {"again": a}]
    alive = weakref.ref(a)
    del a
    assert gc.collect() > 0 and alive() is None, make
"""

CASES = {
    "foreign receiver": FOREIGN_RECEIVER,
    "subclass receiver": SUBCLASS_RECEIVER,
    "instance __dict__ and __weakref__": INSTANCE_DICT,
    "re-initialisation": REINITIALISATION,
    "attribute cycle": ATTRIBUTE_CYCLE,
}


def _gives_element_references(cls):
    args = constructor_arguments(cls)
    if args is None:
        return False
    try:
        item = cls(*args)[0]
    except Exception:
        return False
    return type(item) in CLASSES


ELEMENT_CLASSES = [c for c in CLASSES if _gives_element_references(c)]

ELEMENT_REFERENCES = """
gc.collect()
va = cls(*args)
va.first = va[0]
alive = weakref.ref(va)
del va
assert gc.collect() > 0 and alive() is None

# A reference alone keeps its array, through collections too.
element = cls(*args)[0]
gc.collect()
element.first = element
repr(element), gc.collect(), repr(element)
array = cls(*args)
element = array[1]
alive = weakref.ref(array)
del array
gc.collect()
assert alive() is not None
repr(element)
del element
assert alive() is None

# Python code cannot make a keep-alive link let its array go.
array = cls(*args)
element = array[0]
alive = weakref.ref(array)
del array
link = weakref.getweakrefs(element)[0].__callback__
for forged in ((weakref.ref(element),), (), (None,)):
    refused(link, *forged)
# A dead weak reference: the call the interpreter makes, which does nothing
# while Python code holds the link.
assert link(weakref.ref(cls(*args))) is None
del link
gc.collect()
assert alive() is not None
repr(element)
del element
assert alive() is None

# An element dying (alone, or in a cycle) while Python code holds its link:
# nothing is reported, and the array goes with the link at the latest (the
# collector takes it with the cycle).
unraisable = []
sys.unraisablehook = unraisable.append
for cycle in (False, True):
    array = cls(*args)
    element = array[0]
    if cycle:
        element.me = element
    alive = weakref.ref(array)
    del array
    link = weakref.getweakrefs(element)[0].__callback__
    del element
    gc.collect()
    assert unraisable == [], unraisable
    assert cycle or alive() is not None
    assert link(weakref.ref(cls(*args))) is None
    del link
    gc.collect()
    assert alive() is None and unraisable == [], unraisable
sys.unraisablehook = sys.__unraisablehook__

# Once its element has died while Python code held it, a link called through
# its last reference still does nothing to the weak reference it is given,
# which is not its own; the array goes with the link.
array = cls(*args)
element = array[0]
alive = weakref.ref(array)
del array
links = [weakref.getweakrefs(element)[0].__callback__]
del element
dead = weakref.ref(cls(*args))
held = [dead, dead]
count = sys.getrefcount(dead)
assert links.pop()(dead) is None
assert sys.getrefcount(dead) == count
gc.collect()
assert alive() is None

# A cycle reached from outside stays; it goes with the last outside reference.
va = cls(*args)
va.first = va[0]
outside = va.first
alive = weakref.ref(va)
del va
gc.collect()
assert alive() is not None
repr(outside)
del outside
gc.collect()
assert alive() is None
"""


ELEMENT_CASE = "element references"


def runnable(cls, body):
    """A case needs constructor arguments if it constructs."""
    return constructor_arguments(cls) is not None or "cls(*args)" not in body


def class_cases(cls):
    """The (name, code) pairs of every case that runs for cls."""
    cases = [(name, body) for name, body in CASES.items() if runnable(cls, body)]
    if cls in ELEMENT_CLASSES:
        cases.append((ELEMENT_CASE, ELEMENT_REFERENCES))
    return cases


def run_class(cls):
    prelude = PRELUDE.format(name=cls.__qualname__, args=constructor_arguments(cls))
    cases = class_cases(cls)
    return run_checks(cls.__qualname__, prelude, cases, timeout=120 * len(cases))


CLASS_CHILDREN = Children(run_class)


@pytest.mark.parametrize("cls", CLASSES, ids=name_of)
@pytest.mark.parametrize("case", list(CASES), ids=list(CASES))
def test_every_class_survives(case, cls):
    if not runnable(cls, CASES[case]):
        pytest.skip("the case makes an instance, and none of the known constructor arguments makes one of this class")
    CLASS_CHILDREN.result(cls).verdict(case)


@pytest.mark.parametrize("cls", ELEMENT_CLASSES, ids=name_of)
def test_element_references_keep_their_array_and_are_collected(cls):
    CLASS_CHILDREN.result(cls).verdict(ELEMENT_CASE)


# The reproductions as they were reported, each ending in a Python exception.
REPORTED = {
    "V3c init on a tuple": "t = (1, 2, 3)\nrefused(vexel.V3c.__init__, t)\nprint(t)",
    "V3f init on an exception": "e = ValueError('x')\nrefused(vexel.V3f.__init__, e, 1, 2, 3)\ne.__traceback__",
    "IntArray init on objects": "for _ in range(10000):\n    refused(vexel.IntArray.__init__, object(), 3)\ngc.collect()",
    "del __dict__": "v = vexel.V3f(1, 2, 3)\nrefused(delattr, v, '__dict__')",
    "__dict__ = object()": "v = vexel.V3f(1, 2, 3)\nrefused(setattr, v, '__dict__', object())\nv.x",
}


REPORTED_CHILD = Children(lambda: run_checks("V3f", PRELUDE.format(name="V3f", args=(1, 2, 3)),
                                             REPORTED.items(), timeout=120 * len(REPORTED)))


@pytest.mark.parametrize("name", list(REPORTED))
def test_reported_reproductions_raise(name):
    REPORTED_CHILD.result().verdict(name)


RSS_GROWTH = """
def rss():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * {page}

v = cls(*args)
start = rss()
for _ in range(300000):
    try:
        v.__init__(*args)
    except TypeError:
        pass
growth = rss() - start
assert growth < 20 * 2 ** 20, growth
print(growth)
"""

RSS_CHILDREN = Children(lambda name, args: run_in_child(
    PRELUDE.format(name=name, args=args) + RSS_GROWTH.format(page=os.sysconf("SC_PAGE_SIZE"))))


@pytest.mark.parametrize("name, args", [("IntArray", (16,)), ("V3f", (1, 2, 3))])
def test_reinitialising_300000_times_does_not_grow(name, args):
    RSS_CHILDREN.result(name, args)


def start_children(items):
    """The children of the selected cases (see child_pool.py): one per class,
    one for the reported reproductions, one per growth case."""
    for item in items:
        params = item.callspec.params if hasattr(item, "callspec") else {}
        if params.get("cls") in CLASSES:
            CLASS_CHILDREN.start((params["cls"],))
        elif item.originalname == "test_reported_reproductions_raise":
            REPORTED_CHILD.start(())
        elif item.originalname == "test_reinitialising_300000_times_does_not_grow":
            RSS_CHILDREN.start((params["name"], params["args"]))
