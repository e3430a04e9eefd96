"""Every class the module makes through the binding library, found by walking
the module (nested classes included), and a way to run code in a child
interpreter, so that a crash fails one test instead of ending the run."""

import os
import signal
import subprocess

import vexel
from child_pool import child_environment

PYTHON = "/usr/bin/python3"
HERE = os.path.dirname(os.path.abspath(__file__))


def _is_binding_class(value):
    meta = type(value)
    return isinstance(value, type) and meta.__module__ == "Boost.Python" and meta.__name__ == "class" \
        and value.__module__ == vexel.__name__


def binding_classes(namespace=vexel):
    found, pending = [], [namespace]
    while pending:
        for value in vars(pending.pop()).values():
            if _is_binding_class(value) and value not in found:
                found.append(value)
                pending.append(value)
    return sorted(found, key=lambda c: c.__qualname__)


CLASSES = binding_classes()

# Arguments tried in order to make an instance: arrays take a length,
# vectors a component.
CONSTRUCTOR_ARGUMENTS = [(3,), (), (1, 2, 3)]


def constructor_arguments(cls):
    """The first arguments that construct cls, or None."""
    for args in CONSTRUCTOR_ARGUMENTS:
        try:
            cls(*args)
        except Exception:
            continue
        return args
    return None


def name_of(cls):
    return cls.__qualname__


def run_child(code, timeout=120, env=None):
    """Runs code in a fresh interpreter with this one's module path; returns
    the finished process (its status and both outputs)."""
    child_env = dict(child_environment() if env is None else env)
    child_env["PYTHONPATH"] = os.pathsep.join(
        p for p in (child_env.get("PYTHONPATH"), HERE) if p)
    return subprocess.run([PYTHON, "-c", code], env=child_env, capture_output=True, text=True,
                          timeout=timeout)


def ending_of(done):
    """How a finished child ended, with the end of its standard error."""
    if done.returncode < 0:
        ending = "killed by " + signal.Signals(-done.returncode).name
    else:
        ending = "exit status %d" % done.returncode
    return "child %s\n--- stderr ---\n%s" % (ending, done.stderr[-4000:])


def run_in_child(code, timeout=120, env=None):
    """Runs code in a fresh interpreter with this one's module path; returns
    its standard output, or fails with how it ended."""
    done = run_child(code, timeout, env)
    assert done.returncode == 0, ending_of(done)
    return done.stdout
