"""Another module built with the binding library keeps its keep-alive links
as they are without vexel: minieigen's box corners (`AlignedBox3.min`) are
linked to their box by the library's own links, whose type every such module
shares. Each variant runs in a child interpreter and reports what it sees of
one link; vexel's links are of a type of their own."""

import importlib.util
import json

import pytest

from binding_classes import run_in_child
from child_pool import Children

pytestmark = pytest.mark.skipif(importlib.util.find_spec("minieigen") is None,
                                reason="minieigen is not installed")

OBSERVE = """
import ctypes, json, sys, weakref
{before}
import minieigen

def link_of(element):
    (ref,) = weakref.getweakrefs(element)
    return ref.__callback__

class Gone:
    pass

seen = {{}}
box = minieigen.AlignedBox3((0, 0, 0), (1, 2, 3))
corner = box.min
{after}
link = link_of(corner)
kind = type(link)
seen["type"] = "%s.%s" % (kind.__module__, kind.__qualname__)
seen["members"] = sorted(vars(kind))
seen["has __call__"] = hasattr(link, "__call__")

alive = weakref.ref(box)
del box, link
seen["kept while the corner lives"] = alive() is not None
del corner
seen["released as the corner dies"] = alive() is None

# Called by Python code with a dead weak reference, the library's link lets
# its box go and releases a reference of the weak reference that it does
# not own: the weak reference is held twice over and the reference given
# back; the box lives on through its name.
box = minieigen.AlignedBox3((0, 0, 0), (1, 2, 3))
corner = box.min
link = link_of(corner)
dead = weakref.ref(Gone())
held = [dead, dead]
box_count, dead_count = sys.getrefcount(box), sys.getrefcount(dead)
seen["answer"] = repr(link(dead))
seen["box references released"] = box_count - sys.getrefcount(box)
released = dead_count - sys.getrefcount(dead)
seen["weak reference references released"] = released
for _ in range(released):
    ctypes.pythonapi.Py_IncRef(ctypes.py_object(dead))
del corner, link, held

if "vexel" in sys.modules:
    own = type(link_of(sys.modules["vexel"].V3fArray(2)[0]))
    assert own is not kind, own
print(json.dumps(seen))
"""

VARIANTS = {
    "alone": ("", ""),
    "vexel imported first": ("import vexel", ""),
    "vexel imported after a link is made": ("", "import vexel"),
}

BESIDE_VEXEL = [name for name in VARIANTS if name != "alone"]

OBSERVATIONS = Children(lambda name: json.loads(run_in_child(OBSERVE.format(
    before=VARIANTS[name][0], after=VARIANTS[name][1])).splitlines()[-1]))


@pytest.mark.parametrize("variant", BESIDE_VEXEL)
def test_library_links_behave_as_without_vexel(variant):
    assert OBSERVATIONS.result(variant) == OBSERVATIONS.result("alone")


def start_children(items):
    """The children of the selected variants and of the module alone."""
    OBSERVATIONS.start(("alone",))
    for item in items:
        OBSERVATIONS.start((item.callspec.params["variant"],))
