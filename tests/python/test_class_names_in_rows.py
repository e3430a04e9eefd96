"""Every class name of the module is written once in the library's and the
host's sources: as the string literal of its row in a class table
(core/ClassTableRow.h), from which everything else takes it."""

import os
import re

from binding_classes import binding_classes

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROW = re.compile(r'^\s*CLASS\(\w+, "(\w+)", ')


def source_files():
    """The C++ sources of the tree, without the tests and the build trees
    (whose generated units copy the rows)."""
    for folder, subfolders, files in os.walk(SOURCE_ROOT):
        if folder == SOURCE_ROOT:
            subfolders[:] = [name for name in subfolders if name != "tests"]
        subfolders[:] = [name for name in subfolders if not name.startswith(".")
                         and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt"))]
        for name in files:
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)


def places_of_names():
    """For each quoted text of the sources, where it stands: (path, line)."""
    places = {}
    for path in source_files():
        with open(path, encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                for text in re.findall(r'"(\w+)"', line):
                    places.setdefault(text, []).append((os.path.relpath(path, SOURCE_ROOT), number, line))
    return places


def test_each_class_name_is_written_in_its_row_alone():
    places = places_of_names()
    misplaced = {}
    for cls in binding_classes():
        if "." in cls.__qualname__:
            continue  # a class's member (the Euler enumerations), named by its class
        found = places.get(cls.__name__, [])
        rows = [(path, number) for path, number, line in found
                if path.endswith("ClassTable.h") and ROW.match(line) and ROW.match(line).group(1) == cls.__name__]
        if len(found) != 1 or len(rows) != 1:
            misplaced[cls.__name__] = [(path, number) for path, number, _ in found]
    assert misplaced == {}
