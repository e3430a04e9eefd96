"""Named checks run one after another in a single child interpreter, each
reported by name. The child announces every check before it starts it, so a
crash or a hang is laid at the check that was running; a check that raises
fails alone and the next one runs in a fresh namespace."""

import json
import subprocess

from binding_classes import ending_of, run_child

MARK = "@check "

DRIVER = r'''
import gc, json, sys, traceback

def _report(**event):
    sys.stdout.write("\n%s%s\n" % ({mark!r}, json.dumps(event)))
    sys.stdout.flush()

_base = {{"__name__": "__main__"}}
exec(compile({prelude!r}, "<prelude>", "exec"), _base)
for _name, _code in {checks!r}:
    _report(event="start", name=_name)
    _namespace = dict(_base)
    try:
        exec(compile(_code, "<check %s>" % _name, "exec"), _namespace)
    except BaseException:
        _report(event="failed", name=_name, detail=traceback.format_exc())
    else:
        _report(event="passed", name=_name)
    del _namespace
    gc.collect()
'''


class CheckResults:
    """What one child said about each of its checks, and how it ended."""

    def __init__(self, label, names, stdout, ending, clean):
        self.label = label
        self.names = list(names)
        self.outcomes = {}
        self.running = None
        for line in stdout.splitlines():
            if not line.startswith(MARK):
                continue
            event = json.loads(line[len(MARK):])
            if event["event"] == "start":
                self.running = event["name"]
            else:
                self.outcomes[event["name"]] = (event["event"], event.get("detail", ""))
                self.running = None
        self.ending = ending
        self.clean = clean

    def verdict(self, name):
        """Nothing when check name passed; else an AssertionError saying how
        it failed, or which check the child was running when it ended. A
        child that ends badly after its last check fails every check."""
        __tracebackhide__ = True
        outcome, detail = self.outcomes.get(name, (None, ""))
        finished = len(self.outcomes) == len(self.names)
        if outcome == "passed" and (self.clean or not finished):
            return
        if outcome == "passed":
            raise AssertionError("%s: every check finished, then the %s" % (self.label, self.ending))
        if outcome == "failed":
            raise AssertionError("%s: check %r failed\n%s" % (self.label, name, detail))
        if self.running == name:
            raise AssertionError("%s: check %r was running when the %s" % (self.label, name, self.ending))
        raise AssertionError("%s: check %r did not run: %s when the %s" % (
            self.label, name, "check %r was running" % self.running if self.running
            else "no check was running", self.ending))


def run_checks(label, prelude, checks, timeout=120, env=None):
    """Runs prelude, then each (name, code) of checks, in one fresh
    interpreter; returns their CheckResults. label names the child in
    failures (the class it checks)."""
    checks = list(checks)
    code = DRIVER.format(mark=MARK, prelude=prelude, checks=checks)
    names = [name for name, _ in checks]
    try:
        done = run_child(code, timeout=timeout, env=env)
    except subprocess.TimeoutExpired as e:
        stdout = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
        stderr = e.stderr.decode(errors="replace") if isinstance(e.stderr, bytes) else (e.stderr or "")
        ending = "child timed out after %d s\n--- stderr ---\n%s" % (timeout, stderr[-4000:])
        return CheckResults(label, names, stdout, ending, clean=False)
    return CheckResults(label, names, done.stdout, ending_of(done), clean=done.returncode == 0)
