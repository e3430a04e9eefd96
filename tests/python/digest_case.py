"""A case of the result digests: inputs() builds its operands from fixed
seeds and run(*operands) gives its results, arrays or Parts, in a fixed
order. An elementwise case gives the same elements when run on pieces of
its array operands, which the test uses to tell a fault of the worker pool
from one of the arithmetic."""

import dataclasses
from typing import Callable


@dataclasses.dataclass(frozen=True)
class Case:
    name: str
    inputs: Callable[[], tuple]
    run: Callable[..., list]
    elementwise: bool = False


def registry(cases):
    """A decorator that adds to cases the case of a function returning
    (inputs, run); the function runs at once."""
    def case(name, elementwise=False):
        def add(make):
            inputs, run = make()
            cases.append(Case(name, inputs, run, elementwise))
            return make
        return add
    return case


def each(call, *columns):
    return [call(*items) for items in zip(*columns)]


def letter_of(cls):
    """The letter of a class's element type, which ends its name (before
    "Array")."""
    name = cls.__name__
    return (name[:-len("Array")] if name.endswith("Array") else name)[-1]
