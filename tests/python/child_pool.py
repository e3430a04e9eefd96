"""The child interpreters of the run, several at a time. A test module whose
cases run in children defines `start_children(items)`; once the run is
collected, conftest.py hands each such module its selected cases, and the
module submits their children here. So the children work on the other cores
while the tests of this process run, and a case only waits for its own
results."""

import concurrent.futures
import os

# Children at once: each is an interpreter with the module, and some run a
# worker pool of their own. Under the sanitizers each one is much bigger.
PARALLEL = min(4 if os.environ.get("VEXEL_SANITIZED") == "1" else 8, os.cpu_count() or 1)

_pool = None

# The environment children start from, read once, at import: pytest sets and
# removes its own variable (PYTEST_CURRENT_TEST) on the main thread while the
# pool's threads start children, and a copy of os.environ made meanwhile can
# miss a key it has just listed.
ENVIRONMENT = {key: value for key, value in os.environ.items() if key != "PYTEST_CURRENT_TEST"}


def child_environment(**changes):
    """The children's environment with changes (a value of None unsets)."""
    env = dict(ENVIRONMENT)
    for key, value in changes.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return env


def submit(function, *args, **kwargs):
    """Runs function(*args, **kwargs) on a thread of the pool (which waits on
    a child); returns its future."""
    global _pool
    if _pool is None:
        _pool = concurrent.futures.ThreadPoolExecutor(PARALLEL, thread_name_prefix="child")
    return _pool.submit(function, *args, **kwargs)


class Children:
    """A module's children by key: started ahead by start, or on first
    request by result."""

    def __init__(self, run):
        self.run = run
        self.futures = {}

    def start(self, key):
        if key not in self.futures:
            self.futures[key] = submit(self.run, *key)

    def result(self, *key):
        self.start(key)
        return self.futures[key].result()


def start_modules(items):
    """Lets every module that defines start_children start the children of
    its cases among items."""
    by_module = {}
    for item in items:
        module = getattr(item, "module", None)
        if hasattr(module, "start_children"):
            by_module.setdefault(module, []).append(item)
    for module, selected in by_module.items():
        module.start_children(selected)


def shutdown():
    """Drops the children not yet started (a run stopped early)."""
    if _pool is not None:
        _pool.shutdown(wait=False, cancel_futures=True)
