"""Calls every member of every class of the module with hostile receivers and
arguments: foreign receivers, uninitialised instances, None, huge integers,
NaN, nested and lying sequences, other instances of the module, masked and
empty arrays. A call may answer or raise; it must not end the process.

The calls of a batch follow from its seed alone. Each batch runs in a child
interpreter that logs every call before making it, so a crash is reported with
the call that made it. By hand (the batches run --jobs at a time):

    PYTHONPATH=build/python /usr/bin/python3 tests/python/hostile_calls.py --batches 200 --calls 10000
"""

import argparse
import concurrent.futures
import itertools
import os
import random
import subprocess
import sys
import tempfile

from child_pool import child_environment

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"
SANITIZED = os.environ.get("VEXEL_SANITIZED") == "1"

# Without the sanitizers, an address space limit turns every length too large
# to allocate into MemoryError at once. The sanitizer runtime instead aborts on
# such an allocation, so there lengths that big are left out.
ADDRESS_SPACE_LIMIT = 2 << 30
LARGEST_LENGTH_UNDER_SANITIZERS = 1 << 16


class LyingTuple(tuple):
    def __new__(cls, items, length):
        self = super().__new__(cls, items)
        self.length = length
        return self

    def __len__(self):
        return self.length


class LyingList(list):
    def __init__(self, items, length):
        super().__init__(items)
        self.length = length

    def __len__(self):
        return self.length


class RaisingSequence(tuple):
    def __len__(self):
        return 3

    def __getitem__(self, index):
        raise RuntimeError("no item")


class RaisingLength(list):
    def __len__(self):
        raise OverflowError("no length")


class RaisingIndex:
    def __index__(self):
        raise ValueError("no index")


class LyingIndex:
    def __index__(self):
        return 10 ** 400


class Unequal:
    def __eq__(self, other):
        raise RuntimeError("no equality")

    def __float__(self):
        return float("nan")

    __hash__ = None


def _scalars():
    nan, inf = float("nan"), float("inf")
    return {
        "None": None, "0": 0, "1": 1, "-1": -1, "2**31-1": 2 ** 31 - 1, "-2**31": -2 ** 31,
        "2**32": 2 ** 32, "2**63": 2 ** 63, "-2**63-1": -2 ** 63 - 1, "2**64": 2 ** 64,
        "10**400": 10 ** 400, "-10**400": -10 ** 400, "nan": nan, "inf": inf, "-inf": -inf,
        "-0.0": -0.0, "1e308": 1e308, "5e-324": 5e-324, "True": True, "1j": 1j, "''": "",
        "'abc'": "abc", "b'xyz'": b"xyz", "{}": {}, "{'a': 1}": {"a": 1}, "[]": [], "()": (),
        "(1,)": (1,), "(1, 2, 3)": (1, 2, 3), "(1, 2, 3, 4)": (1, 2, 3, 4), "[nan]*3": [nan] * 3,
        "[huge]*3": [10 ** 400] * 3, "(None,)*3": (None,) * 3, "nested": ((1, 2, 3),) * 3,
        "deep": [[1, [2, [3, [4]]]]] * 3, "lying tuple": LyingTuple((1,), 3),
        "lying empty list": LyingList([], 3), "huge len": LyingTuple((1, 2, 3), 2 ** 62),
        "raising items": RaisingSequence((1, 2, 3)), "raising len": RaisingLength([1, 2, 3]),
        "raising index": RaisingIndex(), "lying index": LyingIndex(), "unequal": Unequal(),
        "slice": slice(None), "slice step 0": slice(0, None, 0), "slice -1": slice(None, None, -1),
        "huge slice": slice(-10 ** 400, 10 ** 400, 10 ** 400), "Ellipsis": Ellipsis,
        "object()": object(), "lambda": lambda *a: a, "int": int, "ValueError": ValueError("x"),
        "generator": (i for i in range(3)),
    }


def _grid_indices():
    """Index tuples of the 2-D arrays: ints, slices, mixtures and wrong arities."""
    whole, reverse, zero_step = slice(None), slice(None, None, -1), slice(0, None, 0)
    huge = slice(-10 ** 400, 10 ** 400, 10 ** 400)
    return {
        "(0, 0)": (0, 0), "(-1, -1)": (-1, -1), "(99, 0)": (99, 0), "(0, -99)": (0, -99),
        "(2**63, 0)": (2 ** 63, 0), "(0, -10**400)": (0, -10 ** 400), "(:, :)": (whole, whole),
        "(::-1, 1)": (reverse, 1), "(1, ::2)": (1, slice(None, None, 2)),
        "(huge slice, :)": (huge, whole), "(:, step 0)": (whole, zero_step),
        "(1:1, :)": (slice(1, 1), whole), "(0, 0, 0)": (0, 0, 0), "(:, :, :)": (whole,) * 3,
        "(0.5, 0)": (0.5, 0), "(None, None)": (None, None), "(True, 0)": (True, 0),
        "(index, :)": (RaisingIndex(), whole), "(lying index, 0)": (LyingIndex(), 0),
    }


def _array_variants(cls, instance):
    """Empty, masked, strided forms of an array instance and views of its
    views, where cls makes them."""
    import vexel
    found = {}
    try:
        found["empty " + cls.__qualname__] = cls(0)
    except Exception:
        pass
    try:
        mask = vexel.IntArray(len(instance))
        mask[0] = 1
        found["masked " + cls.__qualname__] = instance[mask]
        found["masked-out " + cls.__qualname__] = instance[vexel.IntArray(len(instance))]
    except Exception:
        pass
    try:
        found["strided " + cls.__qualname__] = instance[::2]
        found["reversed " + cls.__qualname__] = instance[::-1]
    except Exception:
        pass
    try:
        mask = vexel.IntArray(len(instance))
        mask[0] = mask[len(instance) - 1] = 1
        view = instance[mask]
        inner = vexel.IntArray(len(view))
        inner[len(view) - 1] = 1
        found["view of view " + cls.__qualname__] = view[inner]
    except Exception:
        pass
    return found


def _special_values(classes):
    """Values the families read specially: matrices of NaN and infinity,
    degenerate matrices, enumeration values in and beyond range."""
    import vexel
    nan, inf = float("nan"), float("inf")
    found = {}
    for cls in classes:
        name = cls.__qualname__
        if name.startswith("M") and name[1:3] in ("22", "33", "44") and not name.endswith("Array") \
                and "Row" not in name:
            n = int(name[1])
            for label, value in (("nan", nan), ("inf", inf), ("zero", 0.0), ("1e38", 1e38)):
                try:
                    found["%s %s" % (label, name)] = cls(*([value] * (n * n)))
                except Exception:
                    pass
            try:
                matrix = cls()
                found["row of " + name] = matrix[0]
                found["row of dead " + name] = cls()[n - 1]
            except Exception:
                pass
        for enum in vars(cls).values():
            if not isinstance(enum, type) or not isinstance(getattr(enum, "values", None), dict):
                continue
            label = name + "." + enum.__name__
            for number, value in sorted(enum.values.items())[:2]:
                found["%s %s" % (label, value)] = value
            for number in (99, -1):
                try:
                    found["%s(%d)" % (label, number)] = enum(number)
                except Exception:
                    pass
    found["enum-like 2**31"] = 2 ** 31
    found["enum-like 99"] = 99
    return found


class MODULE:
    """Stands for the module itself: its members are the module functions."""


def _module_functions():
    import vexel
    return [("vexel." + name, "static", value) for name, value in sorted(vars(vexel).items())
            if type(value).__name__ == "function" and type(value).__module__ == "Boost.Python"]


class Batch:
    def __init__(self, seed):
        from binding_classes import CLASSES
        self.rng = random.Random(seed)
        self.classes = CLASSES + [MODULE]
        self.arguments = {cls: self._constructor_arguments(cls) for cls in CLASSES}
        self.arguments[MODULE] = None
        self.values = _scalars()
        self.values.update(_grid_indices())
        self.values.update(_special_values(CLASSES))
        self.instances = {}
        for cls in CLASSES:
            made = self.make(cls)
            if made is not None:
                self.instances[cls] = made
                self.values[cls.__qualname__] = made
                self.values.update(_array_variants(cls, made))
            self.values["uninitialised " + cls.__qualname__] = cls.__new__(cls)
        self.labels = sorted(self.values)
        self.members = {cls: self._members(cls) for cls in self.classes}
        self.calls = 0
        self.answered = 0
        self.system_errors = []

    @staticmethod
    def _constructor_arguments(cls):
        """As binding_classes finds them; 2-D arrays take two lengths."""
        from binding_classes import constructor_arguments
        found = constructor_arguments(cls)
        if found is None:
            try:
                cls(3, 4)
                return (3, 4)
            except Exception:
                pass
        return found

    def make(self, cls):
        args = self.arguments[cls]
        return None if args is None else cls(*args)

    @staticmethod
    def _members(cls):
        if cls is MODULE:
            return _module_functions()
        found = []
        for owner in cls.__mro__[:-1]:
            for name, member in vars(owner).items():
                if name in ("__doc__", "__module__", "__instance_size__"):
                    continue
                if isinstance(member, staticmethod):
                    found.append((owner.__qualname__ + "." + name, "static", member.__func__))
                elif hasattr(type(member), "__set__") and hasattr(type(member), "__get__"):
                    found.append((owner.__qualname__ + "." + name, "attribute", member))
                elif callable(member):
                    found.append((owner.__qualname__ + "." + name, "call", member))
        return found

    def receiver(self, cls):
        """A receiver for a member of cls, hostile most of the time."""
        kind = self.rng.randrange(6)
        if kind == 0 and cls in self.instances:
            return "fresh " + cls.__qualname__, self.make(cls)
        if kind == 1:
            class Derived(cls):
                pass
            made = Derived.__new__(Derived)
            if self.arguments[cls] is not None and self.rng.randrange(2):
                made.__init__(*self.arguments[cls])
            return "subclass of " + cls.__qualname__, made
        label = self.rng.choice(self.labels)
        return label, self.values[label]

    def argument(self, receiver):
        if self.rng.randrange(12) == 0:
            return "self", receiver
        label = self.rng.choice(self.labels)
        return label, self.values[label]

    def bounded(self, name, args):
        """Under the sanitizers, leaves out constructions and draws of a huge
        length."""
        if not SANITIZED or not name.endswith(("__init__", "__new__", "SphereRand")):
            return True
        return not any(isinstance(a, int) and abs(a) > LARGEST_LENGTH_UNDER_SANITIZERS
                       and abs(a) < 2 ** 64 for a in args)

    def call(self, cls, member, receiver_label, receiver, action=None):
        """A call of member on receiver with hostile arguments: its text, the
        member's name, the arguments and the call itself."""
        name, kind, function = member
        picked = [self.argument(receiver) for _ in range(self.rng.choice((0, 1, 1, 2, 2, 3)))]
        labels, args = [p[0] for p in picked], [p[1] for p in picked]
        if kind == "static":
            return "%s(%s)" % (name, ", ".join(labels)), name, args, lambda: function(*args)
        if kind == "attribute":
            action = action or self.rng.choice(("get", "set", "delete"))
            value = args[0] if args else None
            text = "%s %s on %s%s" % (action, name, receiver_label,
                                      " = " + (labels[0] if args else "None") if action == "set" else "")
            run = {"get": lambda: function.__get__(receiver, cls),
                   "set": lambda: function.__set__(receiver, value),
                   "delete": lambda: function.__delete__(receiver)}[action]
            return text, name, [value], run
        text = "%s(%s)" % (name, ", ".join([receiver_label] + labels))
        return text, name, args, lambda: function(receiver, *args)

    def sweep(self):
        """Every member of every class, on a valid, an uninitialised and two
        foreign receivers."""
        for cls in self.classes:
            for member in self.members[cls]:
                receivers = [("uninitialised " + cls.__qualname__, cls.__new__(cls)), ("None", None)]
                if cls in self.instances:
                    receivers.append(("fresh " + cls.__qualname__, self.make(cls)))
                label = self.rng.choice(self.labels)
                receivers.append((label, self.values[label]))
                for receiver_label, receiver in receivers:
                    actions = ("get", "set", "delete") if member[1] == "attribute" else (None,)
                    for action in actions:
                        yield self.call(cls, member, receiver_label, receiver, action)

    def random_calls(self, count):
        for _ in range(count):
            cls = self.rng.choice(self.classes)
            member = self.rng.choice(self.members[cls])
            yield self.call(cls, member, *self.receiver(cls))

    def run(self, count, log):
        for text, name, args, call in itertools.chain(self.sweep(), self.random_calls(count)):
            if not self.bounded(name, args):
                continue
            os.write(log, ("%d\t%s\n" % (self.calls, text)).encode("utf-8", "backslashreplace"))
            self.calls += 1
            try:
                call()
            except SystemError as e:
                self.system_errors.append("%s: %s" % (text, e))
            except Exception:
                continue
            self.answered += 1


def run_child(seed, count, log_path):
    if not SANITIZED:
        import resource
        resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE_LIMIT, resource.RLIM_INFINITY))
    # What hostile calls print is not ours to read.
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, 1)
    log = os.open(log_path, os.O_WRONLY | os.O_TRUNC)
    batch = Batch(seed)
    batch.run(count, log)
    for error in batch.system_errors:
        os.write(log, ("SystemError\t%s\n" % error).encode("utf-8", "backslashreplace"))
    os.write(log, ("done\t%d\t%d\n" % (batch.calls, batch.answered)).encode())
    os.close(log)


class BatchResult:
    def __init__(self, seed, returncode, log_lines, stderr, timed_out=False):
        self.seed = seed
        self.returncode = returncode
        done = [line for line in log_lines if line.startswith("done\t")]
        self.calls = int(done[0].split("\t")[1]) if done else len(log_lines)
        self.answered = int(done[0].split("\t")[2]) if done else 0
        self.system_errors = [line.split("\t", 1)[1] for line in log_lines
                              if line.startswith("SystemError\t")]
        calls = [line for line in log_lines if line[:1].isdigit()]
        self.last_call = calls[-1].split("\t", 1)[1] if calls else "(before the first call)"
        self.crashed = timed_out or returncode != 0 or not done
        self.timed_out = timed_out
        self.stderr = stderr

    def report(self):
        ending = "timed out" if self.timed_out else (
            "killed by signal %d" % -self.returncode if self.returncode < 0 else
            "exit status %d" % self.returncode)
        return "seed %d: child %s at call: %s\n%s" % (self.seed, ending, self.last_call,
                                                        self.stderr[-3000:])


def run_batch(seed, count, timeout=300):
    """Runs one batch in a child interpreter: the sweep over every member, then
    count random calls."""
    env = child_environment()
    env["PYTHONPATH"] = os.pathsep.join(p for p in (env.get("PYTHONPATH"), HERE) if p)
    with tempfile.NamedTemporaryFile("r", prefix="hostile-", suffix=".log") as log:
        command = [PYTHON, os.path.abspath(__file__), "--child", str(seed), str(count), log.name]
        try:
            done = subprocess.run(command, env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True, timeout=timeout)
            returncode, stderr, timed_out = done.returncode, done.stderr, False
        except subprocess.TimeoutExpired as e:
            returncode, timed_out = -9, True
            stderr = (e.stderr or b"").decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
        lines = log.read().splitlines()
    return BatchResult(seed, returncode, lines, stderr, timed_out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, default=1, help="seed of the first batch")
    parser.add_argument("--batches", type=int, default=20)
    parser.add_argument("--calls", type=int, default=10000, help="calls per batch")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="batches at once")
    parser.add_argument("--child", nargs=3, help=argparse.SUPPRESS)
    options = parser.parse_args(argv)
    if options.child:
        run_child(int(options.child[0]), int(options.child[1]), options.child[2])
        return 0
    calls = answered = crashes = system_errors = 0
    seeds = range(options.seed, options.seed + options.batches)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as children:
        results = children.map(run_batch, seeds, [options.calls] * len(seeds))
    for seed, result in zip(seeds, results):
        calls += result.calls
        answered += result.answered
        system_errors += len(result.system_errors)
        for error in result.system_errors[:3]:
            print("seed %d: SystemError from %s" % (seed, error))
        if result.crashed:
            crashes += 1
            print(result.report())
    print("batches: %d, calls made: %d (answered %d, raised %d), crashes: %d, SystemError: %d"
          % (options.batches, calls, answered, calls - answered, crashes, system_errors))
    return 1 if crashes or system_errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
