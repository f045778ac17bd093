#!/usr/bin/env python3
"""Runs clang-tidy 14 (the checks of .clang-tidy) over every source of a
build's compile_commands.json, one process per core; fails with the
findings of each file that has any.

    clang_tidy_check.py BUILD_DIR [--jobs N] [PATH...]

PATH limits the run to the sources in those files or folders.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def find_tool():
    """clang-tidy 14: another version has other checks and other findings."""
    for name in ("clang-tidy-14", "clang-tidy"):
        path = shutil.which(name)
        if path:
            version = subprocess.run([path, "--version"], capture_output=True, text=True).stdout
            if "version 14." in version:
                return path
    return None


def sources(build):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    files = set()
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        inside = os.path.relpath(path, ROOT)
        if not inside.startswith("..") and not inside.startswith("build"):
            files.add(path)
    # The big ones first, so that the last to finish are short.
    return sorted(files, key=lambda p: (-os.path.getsize(p), p))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a build folder with compile_commands.json")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("paths", nargs="*", help="only the sources in these files or folders")
    args = parser.parse_args()
    tool = find_tool()
    if not tool:
        print("clang-tidy check: clang-tidy 14 is missing (deps.sh installs clang-tidy-14)")
        return 1
    build = os.path.abspath(args.build)
    files = sources(build)
    if args.paths:
        wanted = [os.path.realpath(p) for p in args.paths]
        files = [f for f in files if any(f == w or f.startswith(w + os.sep) for w in wanted)]

    def tidy(path):
        done = subprocess.run([tool, "-p", build, "--quiet", path], capture_output=True, text=True)
        return path, done.returncode, done.stdout + done.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for path, code, output in pool.map(tidy, files):
            if code != 0:
                failed += 1
                print(f"--- {os.path.relpath(path, ROOT)}")
                print("\n".join(line for line in output.splitlines() if "warnings generated" not in line))
    if failed:
        print(f"clang-tidy check FAILED in {failed} of {len(files)} files")
        return 1
    print(f"clang-tidy check passed ({len(files)} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
