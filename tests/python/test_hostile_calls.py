"""Every member of every class, called with hostile receivers and arguments in
a child interpreter, answers or raises; none ends the process or raises
SystemError. A longer run by hand: see hostile_calls.py."""

import pytest

from hostile_calls import run_batch


@pytest.mark.parametrize("seed", [1, 2])
def test_hostile_batch_ends_normally(seed):
    result = run_batch(seed, 2000)
    assert not result.crashed, result.report()
    assert result.system_errors == []
