"""Every member of every class, called with hostile receivers and arguments in
a child interpreter, answers or raises; none ends the process or raises
SystemError. A longer run by hand: see hostile_calls.py."""

import pytest

from child_pool import Children
from hostile_calls import run_batch

BATCHES = Children(lambda seed: run_batch(seed, 2000))


def start_children(items):
    for item in items:
        BATCHES.start((item.callspec.params["seed"],))


@pytest.mark.parametrize("seed", [1, 2])
def test_hostile_batch_ends_normally(seed):
    result = BATCHES.result(seed)
    assert not result.crashed, result.report()
    assert result.system_errors == []
