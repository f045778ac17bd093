#!/usr/bin/env python3
"""The layer check on fixture trees built here with the project's own table
of edges: every edge the table allows passes, every include across it is
reported with its file and line, and the project's tree passes."""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "layer_check.py")
EDGES = os.path.join(HERE, "layer_edges.txt")

# Files with the includes the table allows. orbit/ and station/ hold no file,
# so includes of them are judged by the table alone.
ALLOWED = {
    "satellite/tracking_screen.cpp": [
        '"satellite/tracking_screen.h"',
        '"logbook/logbook_menu.h"',
        '"locator/locator_conversions.h"',
        '"orbit/elements.h"',
        '"station/rotator.h"',
        '"shell/program.h"',
        '"platform/machine.h"',
    ],
    "satellite/tracking_screen.h": ['"tracking_screen_parts.h"'],
    "moon/eme_menu.cpp": ['"locator/locator_conversions.h"', '"orbit/time.h"', "<cmath>"],
    "logbook/logbook_menu.h": ['"shell/program.h"'],
    "locator/locator_conversions.h": ['"platform/cp437.h"'],
    "shell/program.h": ['"platform/machine.h"', "<string>"],
    "platform/machine.h": ['"platform/console.h"', "<unistd.h>"],
    "platform/curses_terminal.cpp": ["<curses.h>", "<ncursesw/term.h>"],
    "platform/alsa_speaker.cpp": ["<alsa/asoundlib.h>"],
    "programs/wellwerk/main.cpp": ['"satellite/tracking_screen.h"', '"platform/curses_terminal.h"'],
    "tests/support/fake_machine.cpp": ['"logbook/logbook_menu.h"', "<unistd.h>", "<gtest/gtest.h>"],
    "fuzz/loader_checks.cpp": ['"cardfile/card_files.h"', "<sys/stat.h>"],
    "bench/logbook_bench.cpp": ['"logbook/call_index.h"'],
}

# Includes across the layers: the file, its includes, and the lines (from 1)
# the check must name.
DENIED = [
    # a sideways edge the table allows to one file only
    ("satellite/orbit_lists_other.cpp", ["<string>", '"logbook/log_sheets.h"'], [2]),
    ("satellite/tracking_screen.cpp", ['"logbook/call_index.h"'], [1]),
    # subsystems side by side
    ("logbook/adif.cpp", ['"logbook/adif.h"', '"cardfile/card_files.h"', '"../cardfile/x.h"'], [2, 3]),
    ("moon/eme.cpp", ['"satellite/tracking_screen.h"'], [1]),
    # upwards
    ("shell/mouse.cpp", ['"platform/console.h"', '"locator/qth.h"', '"orbit/time.h"'], [2, 3]),
    ("platform/files.cpp", ['"shell/program.h"'], [1]),
    ("station/rotator.cpp", ['"orbit/elements.h"', '"shell/program.h"'], [2]),
    # orbit/ takes the two pure platform headers and no other
    ("orbit/elements.cpp", ['"platform/record_codec.h"', '"platform/files.h"', '"shell/program.h"'], [2, 3]),
    # the backends' outside headers and the system calls
    ("shell/screen.cpp", ["<curses.h>", "<cstdio>", "<alsa/asoundlib.h>"], [1, 3]),
    ("platform/text_screen.cpp", ["<ncurses.h>"], [1]),
    ("moon/eme_clock.cpp", ["<unistd.h>", "<sys/time.h>"], [1, 2]),
    ("programs/wellwerk/menu.cpp", ["<alsa/asoundlib.h>"], [1]),
]


def write_tree(root, files):
    os.makedirs(os.path.join(root, "tests"), exist_ok=True)
    with open(EDGES, encoding="utf-8") as f, open(os.path.join(root, "tests", "layer_edges.txt"), "w") as out:
        out.write(f.read())
    for path, includes in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "a", encoding="utf-8") as out:
            for include in includes:
                out.write(f"#include {include}\n")
            out.write("int unused();\n")


def run(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return done.returncode, done.stdout


def named(output):
    """The FILE:LINE places the check reported."""
    return sorted(m.group(1) for m in re.finditer(r"^layer: (\S+:\d+):", output, re.M))


failures = []


def expect(what, condition, output):
    if not condition:
        failures.append(f"{what}\n{output}")


with tempfile.TemporaryDirectory(prefix="layer-check-") as root:
    write_tree(root, ALLOWED)
    code, output = run(root)
    expect("the allowed edges pass", code == 0 and "layer check passed" in output, output)

with tempfile.TemporaryDirectory(prefix="layer-check-") as root:
    write_tree(root, ALLOWED)
    # Files of DENIED that ALLOWED also writes get their includes after it.
    offsets = {path: len(ALLOWED.get(path, [])) + (1 if path in ALLOWED else 0) for path, _, _ in DENIED}
    write_tree(root, {path: includes for path, includes, _ in DENIED})
    code, output = run(root)
    want = sorted(f"{path}:{offsets[path] + line}" for path, _, lines in DENIED for line in lines)
    expect("every include across the layers fails with its file and line", code == 1, output)
    expect(f"the places named are {want}, got {named(output)}", named(output) == want, output)

with tempfile.TemporaryDirectory(prefix="layer-check-") as root:
    # A folder that holds sources needs its line in the table.
    write_tree(root, {"extra/a.cpp": ['"platform/console.h"']})
    code, output = run(root)
    expect("a folder missing from the table fails", code == 1 and "extra/:" in output, output)

code, output = run(os.path.join(HERE, ".."))
expect("the project's tree passes", code == 0, output)

for failure in failures:
    print(f"FAILED: {failure}")
print("layer check test", "FAILED" if failures else "passed")
sys.exit(1 if failures else 0)
