#!/usr/bin/env python3
"""Checks that each folder of the code includes only the folders below it.

    python3 tools/check_includes.py

The order is the one the README's "Layout" section gives, from the bottom
up: a file may include headers of its own folder and of the folders named
before its own. Test code (the *_test.cpp files and the test fixtures, whose
names hold "Test") may also include testsupport/. host/ reaches the plug-in
only through its exports, so it includes nothing of the plug-in's folders:
only ide/ and platform/. Every folder that holds code must be in the layout.
Prints each include that breaks the order and exits 1."""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CODE = (".cpp", ".h")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/')
# Folders whose includes are narrower than the order gives.
ONLY = {"host": {"host", "ide", "platform"}}


def layout_order(readme):
    """The folders the README's Layout section names, in its order."""
    section = readme.split("\n## Layout\n", 1)[1].split("\n## ", 1)[0]
    order = []
    for name in re.findall(r"`([a-z]+)/`", section):
        if name not in order:
            order.append(name)
    return order


def code_folders():
    folders = set()
    for name in os.listdir(ROOT):
        path = os.path.join(ROOT, name)
        if name.startswith(".") or name == "build" or not os.path.isdir(path):
            continue
        for _, _, files in os.walk(path):
            if any(f.endswith(CODE) for f in files):
                folders.add(name)
                break
    return folders


def is_test_code(file_name):
    return file_name.endswith("_test.cpp") or "Test" in file_name


def main():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        order = layout_order(f.read())
    problems = []
    for folder in sorted(code_folders() - set(order)):
        problems.append("%s/ holds code but the README's layout does not name it" % folder)
    for rank, folder in enumerate(order):
        allowed = ONLY.get(folder, set(order[:rank + 1]))
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith(CODE):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1) in allowed:
                            continue
                        if m.group(1) == "testsupport" and is_test_code(name):
                            continue
                        where = os.path.relpath(path, ROOT)
                        if folder in ONLY:
                            why = "%s/ includes only %s" % (
                                folder, ", ".join(sorted(f + "/" for f in ONLY[folder] - {folder})))
                        else:
                            why = "which is not below %s/ in the README's layout" % folder
                        problems.append("%s:%d: %s/ includes %s/: %s" % (where, number, folder, m.group(1), why))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
