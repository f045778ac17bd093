#!/usr/bin/env python3
"""Fails when an include runs against the layers.

Reads every #include of every .cpp and .h under the root and checks it
against the allowed edges of tests/layer_edges.txt (or --edges FILE). Each
include that the table does not allow is reported as FILE:LINE; the exit
status is 1 then, 2 when the table cannot be read, else 0.

    layer_check.py [ROOT] [--edges FILE]
"""

import argparse
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Table:
    def __init__(self):
        self.allowed = {}  # who (folder or file) -> what it may include
        self.outside = []  # (header patterns, who may include them)


def read_table(path):
    table = Table()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = re.sub(r"(^|\s)#.*", "", raw).strip()
            if not line:
                continue
            who, sep, what = line.partition(":")
            if not sep:
                raise ValueError(f"{path}:{number}: no ':' in {raw.strip()!r}")
            if who.startswith("<"):
                patterns = [p.strip("<>") for p in who.split()]
                table.outside.append((patterns, what.split()))
            else:
                table.allowed.setdefault(who.strip(), []).extend(what.split())
    return table


def covers(who, path):
    """A folder or file name of the table covers a path in it."""
    return path == who or path.startswith(who + "/")


def sources(root):
    for top, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.relpath(os.path.join(top, name), root).replace(os.sep, "/")


def resolve(root, source, target):
    """The include as a path from the root: beside the file when it is there."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), target))
    if target.startswith(("./", "../")) or os.path.exists(os.path.join(root, beside)):
        return beside.replace(os.sep, "/")
    return os.path.normpath(target).replace(os.sep, "/")


def check(root, table):
    """The findings, one line each."""
    findings = []
    ours = set(table.allowed) | {d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d))}
    ours = {who.split("/")[0] for who in ours}
    unlisted = set()
    for source in sources(root):
        folder = source.split("/")[0]
        if "/" not in source:
            continue  # nothing of ours lives at the root
        rules = [what for who, whats in table.allowed.items() if covers(who, source) for what in whats]
        if folder not in table.allowed and folder not in unlisted:
            unlisted.add(folder)
            findings.append(f"{folder}/: a folder with sources but no line in the table of edges")
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, text in enumerate(lines, 1):
            match = INCLUDE.match(text)
            if not match:
                continue
            kind, target = match.groups()
            where = f"{source}:{number}"
            if kind == "<":
                for patterns, whos in table.outside:
                    if any(fnmatch.fnmatchcase(target, p) for p in patterns) and not any(
                        covers(who, source) for who in whos
                    ):
                        findings.append(f"{where}: includes <{target}>, which only {' '.join(whos)} may")
                continue
            path = resolve(root, source, target)
            top = path.split("/")[0]
            if "/" not in path or top not in ours or top == folder:
                continue  # beside it, not one of ours, or its own folder
            if "*" in rules or any(covers(what, path) for what in rules):
                continue
            findings.append(
                f'{where}: includes "{target}" ({folder} may include: {" ".join(rules) or "nothing else"})'
            )
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--edges", help="the table of allowed edges (default: ROOT/tests/layer_edges.txt)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    edges = args.edges or os.path.join(root, "tests", "layer_edges.txt")
    try:
        table = read_table(edges)
    except (OSError, ValueError) as e:
        print(f"layer check: {e}")
        return 2
    findings = check(root, table)
    for finding in findings:
        print(f"layer: {finding}")
    if findings:
        print("layer check FAILED")
        return 1
    print("layer check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
