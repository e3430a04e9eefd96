"""Results are the same bits on every build the module supports (Debian 12
and 13: their compilers, C libraries and Pythons) and with any number of
threads: each case (digest_*_cases.py) builds its operands from fixed seeds,
runs one family of operations, and the sha256 of the exact bits of every
result element, in index order, must equal the line of result_digests.txt
that names the case.

After a deliberate change of results, write the file anew with

    VEXEL_WRITE_DIGESTS=1 pytest tests/python/test_result_digests.py

(a run that selects some cases rewrites only their lines); normal runs only
compare. The file keeps digests alone, so a mismatch names the case; for an
elementwise one it also runs the case on pieces of its arrays short enough
for the pool to run in one part, and shows the first element that differs
from the whole-array run, if one does."""

import os
import pathlib

import pytest

import digest_geometry_cases
import digest_number_cases
import digest_vector_cases
from digest_inputs import column
from digest_results import Part, array_part, digest

CASES = digest_number_cases.CASES + digest_vector_cases.CASES + digest_geometry_cases.CASES
DIGESTS = pathlib.Path(__file__).with_name("result_digests.txt")
WRITING = os.environ.get("VEXEL_WRITE_DIGESTS") == "1"
# Pieces this long run in one part of the pool, on the calling thread.
PIECE = 10_000


def committed():
    if not DIGESTS.exists():
        return {}
    return dict(line.split() for line in DIGESTS.read_text().splitlines() if line.strip())


COMMITTED = committed()
WRITTEN = {}


def parts(results):
    return [r if isinstance(r, Part) else array_part(r) for r in results]


def in_pieces(case, operands):
    """The parts of an elementwise case run on pieces of its array operands,
    joined."""
    n = next(len(x) for x in operands if type(x).__name__.endswith("Array"))
    joined = None
    for start in range(0, n, PIECE):
        pieces = [x[start:start + PIECE] if type(x).__name__.endswith("Array") else x for x in operands]
        got = parts(case.run(*pieces))
        if joined is None:
            joined = got
        else:
            for whole, part in zip(joined, got):
                whole.numbers += part.numbers
    return joined


def bits(format, x):
    return Part(format, [x]).packed()[::-1].hex()


def first_difference(got, other):
    """Where two lists of parts first differ, as text; None if they do not."""
    for k, (a, b) in enumerate(zip(got, other)):
        for i, (x, y) in enumerate(zip(a.numbers, b.numbers)):
            if bits(a.format, x) != bits(b.format, y):
                return (f"result {k}, element {i // a.width} (number {i}): {x!r} (0x{bits(a.format, x)}) "
                        f"over the whole arrays, {y!r} (0x{bits(b.format, y)}) over pieces of {PIECE}")
        if len(a.numbers) != len(b.numbers):
            return f"result {k}: {len(a.numbers)} numbers over the whole arrays, {len(b.numbers)} over pieces"
    return None


def write_digests():
    names = [c.name for c in CASES]
    lines = {**{n: d for n, d in COMMITTED.items() if n in names}, **WRITTEN}
    DIGESTS.write_text("".join(f"{n} {lines[n]}\n" for n in names if n in lines))


@pytest.fixture(scope="module", autouse=True)
def writer():
    yield
    if WRITING and WRITTEN:
        write_digests()
    column.cache_clear()


@pytest.mark.parametrize("case", CASES, ids=lambda c: c.name)
def test_result_digest(case):
    operands = case.inputs()
    got = parts(case.run(*operands))
    value = digest(got)
    if WRITING:
        WRITTEN[case.name] = value
        return
    expected = COMMITTED.get(case.name)
    assert expected is not None, f"{case.name}: no line in {DIGESTS.name}; write it with VEXEL_WRITE_DIGESTS=1"
    if value == expected:
        return
    message = f"{case.name}: digest {value}, {DIGESTS.name} has {expected}"
    if case.elementwise:
        where = first_difference(got, in_pieces(case, operands))
        message += f"; in pieces: {where}" if where else \
            "; pieces give the same bits as the whole arrays (the committed values are not kept)"
    pytest.fail(message)


@pytest.mark.skipif(WRITING, reason="the file is being written")
def test_file_holds_only_the_cases():
    assert sorted(set(COMMITTED) - {c.name for c in CASES}) == []
    assert len({c.name for c in CASES}) == len(CASES)
