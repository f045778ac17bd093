# The measuring part of adif_import_vs_before.sh: BEFORE AFTER (the two
# wellwerk-adif binaries).
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BEFORE, AFTER = sys.argv[1], sys.argv[2]
RUNS = 5


def field(text, capacity):
    b = text.encode("cp437")
    return bytes([len(b)]) + b + bytes(capacity - len(b))


FORMS = [("14.2", "USB"), ("2M", "FM"), ("AO10", "CW"), ("3.65", "LSB"), ("432", "FT4"), ("70CM", "SSB")]


def record(n):
    """A QSO as the entry screen stores it, in varied forms, fields that fit."""
    call = "Q%dAB" % n
    minute, hour, day, month = n % 60, (n // 60) % 24, 1 + n % 28, 1 + (n // 28) % 12
    freq, mode = FORMS[n % len(FORMS)]
    name = "MÜLLER" if n % 3 == 0 else "HANS"
    return (field(call, 8) + field("%02d%02d" % (hour, minute), 8) + field("%d.%d.26" % (day, month), 8)
            + field("59", 3) + field("57", 3) + field(name, 8) + field("BERLIN", 8) + field(mode, 4)
            + field(freq, 4) + field("", 4) + field("J" if n % 2 else "N", 4))


def logbook(directory, first, count):
    with open(os.path.join(directory, "logfile.dat"), "wb") as log, \
            open(os.path.join(directory, "log.idx"), "wb") as idx:
        for n in range(first, first + count):
            r = record(n)
            log.write(r)
            idx.write(r[:9])


def adi(path, first, count, repeat=1):
    """The QSOs as another logger writes them (fields that fit the record)."""
    lines = []
    for n in range(first, first + count):
        call = "Q%dAB" % n
        minute, hour, day, month = n % 60, (n // 60) % 24, 1 + n % 28, 1 + (n // 28) % 12
        f = [("CALL", call), ("QSO_DATE", "2026%02d%02d" % (month, day)),
             ("TIME_ON", "%02d%02d" % (hour, minute)), ("BAND", "20m"), ("FREQ", "14.2"),
             ("MODE", "SSB"), ("RST_SENT", "59"), ("RST_RCVD", "57"), ("NAME", "HANS"),
             ("QTH", "BERLIN"), ("QSL_SENT", "Y")]
        lines.append("".join("<%s:%d>%s" % (k, len(v), v) for k, v in f) + "<EOR>\n")
    with open(path, "w") as out:
        out.write("<ADIF_VER:5>3.1.4<EOH>\n")
        for _ in range(repeat):
            out.writelines(lines)


def run(binary, args, directory, setup=None):
    """Median wall time (ms), peak memory (KB) and write calls of RUNS runs."""
    walls, peaks = [], []
    for _ in range(RUNS):
        if setup:
            setup(directory)
        t = tempfile.NamedTemporaryFile(delete=False)
        t.close()
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-o", t.name, "-f", "%M", binary] + args, cwd=directory,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        walls.append((time.perf_counter() - start) * 1000)
        peaks.append(int(open(t.name).read().split()[-1]))
        os.unlink(t.name)
    if setup:
        setup(directory)
    trace = subprocess.run(["strace", "-f", "-c", "-e", "trace=write,fdatasync", "-o", "/dev/stderr",
                            binary] + args, cwd=directory, stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True).stderr
    calls = {m.group(2): int(m.group(1)) for m in
             re.finditer(r"^\s*[\d.]+\s+[\d.]+\s+\d+\s+(\d+)\s+(?:\d+\s+)?(write|fdatasync)$", trace, re.M)}
    return statistics.median(walls), max(peaks), calls.get("write", 0), calls.get("fdatasync", 0)


work = tempfile.mkdtemp(prefix="wellwerk-adif-bench-")
try:
    inputs = os.path.join(work, "in")
    os.mkdir(inputs)
    adi(os.path.join(inputs, "10k.adi"), 0, 10000)
    adi(os.path.join(inputs, "9k.adi"), 0, 9000)
    adi(os.path.join(inputs, "1k.adi"), 9000, 1000)
    adi(os.path.join(inputs, "dup99k.adi"), 0, 9000, repeat=11)

    def empty(d):
        for f in ("logfile.dat", "log.idx", "logfile.ext", "logfile.imp"):
            if os.path.exists(os.path.join(d, f)):
                os.unlink(os.path.join(d, f))

    # The logbook of 9,000: the first 9,000 QSOs of the file, as the new
    # build imports them (the same for both builds).
    log9k = os.path.join(work, "log9k")
    os.mkdir(log9k)
    subprocess.run([AFTER, "import", os.path.join(inputs, "9k.adi")], cwd=log9k,
                   stderr=subprocess.DEVNULL, check=True)

    def nine_thousand(d):
        empty(d)
        for f in ("logfile.dat", "log.idx"):
            shutil.copy(os.path.join(log9k, f), d)

    def ten_thousand(d):
        empty(d)
        logbook(d, 0, 10000)

    cases = [
        ("import 10,000 QSOs into an empty logbook", ["import", os.path.join(inputs, "10k.adi")], empty),
        ("import 1,000 QSOs into a logbook of 9,000", ["import", os.path.join(inputs, "1k.adi")],
         nine_thousand),
        ("import 99,000 QSOs all in a log of 9,000 (a message each)",
         ["import", os.path.join(inputs, "dup99k.adi")], nine_thousand),
        ("export 10,000 QSOs", ["export", os.path.join(work, "out.adi")], None),
    ]
    print("| case | before: ms / peak KB / write / fdatasync | after: ms / peak KB / write / fdatasync | time after/before |")
    print("|---|---|---|---|")
    for title, args, setup in cases:
        results = []
        for binary in (BEFORE, AFTER):
            d = os.path.join(work, "run")
            shutil.rmtree(d, ignore_errors=True)
            os.mkdir(d)
            if setup is None:
                ten_thousand(d)
            results.append(run(binary, args, d, setup))
        (bw, bp, bwr, bf), (aw, ap, awr, af) = results
        print("| %s | %.0f / %d / %d / %d | %.0f / %d / %d / %d | %.2f |"
              % (title, bw, bp, bwr, bf, aw, ap, awr, af, aw / bw))

    # Peak memory of the new build on inputs of growing size: 10,000 QSOs
    # taken, the rest beyond the logbook's capacity.
    print()
    print("| input | QSOs | after: ms / peak KB |")
    print("|---|---|---|")
    for count in (10000, 100000, 1000000):
        path = os.path.join(inputs, "grow.adi")
        adi(path, 0, count)
        d = os.path.join(work, "grow")
        shutil.rmtree(d, ignore_errors=True)
        os.mkdir(d)
        wall, peak, _, _ = run(AFTER, ["import", path], d, empty)
        print("| %.0f MB | %d | %.0f / %d |" % (os.path.getsize(path) / 1e6, count, wall, peak))
finally:
    shutil.rmtree(work, ignore_errors=True)
