"""The vexel module itself."""

import vexel


def test_module_docstring_says_what_vexel_is():
    assert isinstance(vexel.__doc__, str)
    assert vexel.__doc__.startswith("The Veriv math types")
