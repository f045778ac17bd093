#!/usr/bin/env bash
# wellwerk-moon against the Swiss Ephemeris (swetest with the DE431-based
# files of swe-basic-data; -true: geometric, -topo: the station): distance
# and range rate at 50 moments 1990-2040, the doppler and path-loss columns
# recomputed from them, the common moon windows of two stations an ocean
# apart on three days against a minute scan, a pair that never shares the
# moon, and the refusals.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
MOON=$(dirname "$WELLWERK")/wellwerk-moon
if ! command -v swetest >/dev/null; then
  echo "FAIL: swetest missing (Debian swetest and swe-basic-data, installed by ./test)"
  exit 1
fi

python3 - "$MOON" "$E2E_DIR" <<'PY' || E2E_FAILED=1
import datetime, math, os, random, subprocess, sys

moon, scratch = sys.argv[1], sys.argv[2]
AU_KM = 149597870.7
C = 299792458.0
failures = 0

def check(name, ok, detail=""):
    global failures
    print(("ok: " if ok else "FAIL: ") + name + ("" if ok else "  " + detail))
    if not ok:
        failures += 1

def centre(loc):
    """Centre of the locator's subsquare, degrees north and east."""
    loc = loc.upper()
    lon = (ord(loc[0]) - 65) * 20 + int(loc[2]) * 2 + (ord(loc[4]) - 65) / 12 + 1 / 24 - 180
    lat = (ord(loc[1]) - 65) * 10 + int(loc[3]) + (ord(loc[5]) - 65) / 24 + 1 / 48 - 90
    return lat, lon

def write_qth(loc):
    with open(os.path.join(scratch, "QTH.dat"), "wb") as f:
        f.write(bytes([6]) + loc.encode())

def run(*args):
    p = subprocess.run([moon, *args], cwd=scratch, capture_output=True, text=True)
    return p.returncode, p.stdout, p.stderr

def swetest(moment, loc, fmt, *extra):
    lat, lon = centre(loc)
    d = moment
    return subprocess.run(
        ["swetest", f"-b{d.day}.{d.month}.{d.year}", f"-utc{d.hour}:{d.minute}:{d.second}",
         "-p1", f"-f{fmt}", "-true", f"-topo{lon:.9f},{lat:.9f},0", "-eswe", "-head", "-g,",
         *extra], capture_output=True, text=True, check=True).stdout

def reference_range(moment, loc):
    """Distance in km and its rate in m/s (Q's last figure, AU per day)."""
    first = swetest(moment, loc, "wQ", "-speed").splitlines()[0]
    return float(first.split(",")[0]), float(first.split()[-1]) * AU_KM * 1000 / 86400

def program_row(moment, loc, *bands):
    write_qth(loc)
    args = ["--from", moment.strftime("%Y-%m-%d %H:%M"), "--hours", "1", "--step", "60", "--csv"]
    for b in bands:
        args += ["--band", b]
    status, out, err = run(*args)
    lines = out.splitlines()
    return status, lines[0].split(","), lines[1].split(",")

# Stations from the arctic to the south, east and west.
locators = ["JO62QM", "FN42KL", "QF56OD", "KP20LE", "GG66RL", "PM95TQ", "RE78IR", "IO91WM",
            "BP51AA", "KG33XX", "AA00AA", "RR99XX"]
random.seed(31)
start = datetime.datetime(1990, 1, 1)
span = (datetime.datetime(2040, 12, 31) - start).total_seconds() / 60
worst_d = worst_r = worst_fit = 0.0
for k in range(50):
    moment = start + datetime.timedelta(minutes=random.randrange(int(span)))
    loc = locators[k % len(locators)]
    status, head, row = program_row(moment, loc, "144", "1296", "10368")
    ref_d, ref_r = reference_range(moment, loc)
    d, r = float(row[3]), float(row[4])
    worst_d = max(worst_d, abs(d - ref_d))
    worst_r = max(worst_r, abs(r - ref_r))
    # Echo doppler and path loss from the row's own distance and rate.
    for i, mhz in enumerate([144, 1296, 10368]):
        f = mhz * 1e6
        doppler = -2 * r * f / C
        lam = C / f
        sigma = 0.065 * math.pi * 1737.4e3 ** 2
        loss = 10 * math.log10((4 * math.pi) ** 3 * (d * 1e3) ** 4 / (sigma * lam ** 2))
        # Rounding of the printed rate (0.005 m/s) moves the doppler by up to f/c/100 Hz.
        worst_fit = max(worst_fit, abs(int(row[5 + i]) - doppler) - 0.5 - 0.01 * f / C,
                        abs(float(row[8 + i]) - loss) - 0.005)
        ref_doppler = -2 * ref_r * f / C
        if mhz == 1296 and abs(int(row[5 + i]) - ref_doppler) > 5:
            check(f"1296 MHz echo doppler {moment} {loc}", False, f"{row[5 + i]} vs {ref_doppler:.1f}")
    if status != 0:
        check(f"exit status at {moment}", False, str(status))
print(f"largest differences: distance {worst_d:.3f} km, range rate {worst_r:.3f} m/s")
# The theory keeps the main terms of ELP-2000/82 (Meeus' tables 47.A/B);
# the terms left out add up to several km in distance, far below what the
# path loss shows (0.0004 dB for 9 km).
check("distance within 10 km of the Swiss Ephemeris", worst_d <= 10, f"{worst_d:.3f} km")
check("range rate within 0.5 m/s of the Swiss Ephemeris", worst_r <= 0.5, f"{worst_r:.3f} m/s")
check("doppler and path loss follow from distance and rate", worst_fit <= 1e-9, f"{worst_fit}")
check("CSV header", ",".join(head) == "UTC,Az,El,Entfernung_km,Radialgeschw_m_s,Doppler_144_Hz,"
      "Doppler_1296_Hz,Doppler_10368_Hz,Daempfung_144_dB,Daempfung_1296_dB,Daempfung_10368_dB",
      ",".join(head))

# The doppler of the other's signal: the sum of both range rates.
write_qth("JO62QM")
moment = datetime.datetime(2027, 5, 3, 12, 0)
status, out, err = run("--dx", "FN42KL", "--from", "2027-05-03 12:00", "--hours", "1", "--step",
                       "60", "--csv", "--band", "1296", "--band", "432")
lines = out.splitlines()
check("DX CSV header", lines[0] == "UTC,Az,El,DX_Az,DX_El,Doppler_1296_Hz,Doppler_432_Hz", lines[0])
row = lines[1].split(",")
r1 = reference_range(moment, "JO62QM")[1]
r2 = reference_range(moment, "FN42KL")[1]
check("DX row time", row[0] == "2027-05-03T12:00:00Z", row[0])
check("DX doppler at 1296 MHz within 5 Hz", abs(int(row[5]) + (r1 + r2) * 1296e6 / C) <= 5,
      f"{row[5]} vs {-(r1 + r2) * 1296e6 / C:.1f}")

def elevations(day, loc):
    """Topocentric geometric elevation every minute of the day (1441 values)."""
    out = swetest(day, loc, "h", "-n1441", "-s1m",
                  "-geopos{1:.9f},{0:.9f},0".format(*centre(loc)))
    return [float(line.split(",")[0]) for line in out.splitlines() if line.strip()]

def scan(day, a, b, min_el):
    """Windows of min(el_a, el_b) >= min_el, edges interpolated between minutes."""
    ea, eb = elevations(day, a), elevations(day, b)
    g = [min(x, y) - min_el for x, y in zip(ea, eb)]
    windows, begin = [], 0.0 if g[0] >= 0 else None
    for i in range(1, len(g)):
        if (g[i - 1] >= 0) != (g[i] >= 0):
            edge = i - 1 + g[i - 1] / (g[i - 1] - g[i])
            if g[i] >= 0:
                begin = edge
            else:
                windows.append((begin, edge))
                begin = None
    if begin is not None:
        windows.append((begin, len(g) - 1.0))
    return windows, max(g)

def program_windows(day, min_el):
    status, out, err = run("--dx", "FN42KL", "--from", day.strftime("%Y-%m-%d 00:00"),
                           "--hours", "24", "--min-el", min_el)
    found = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 5 and ":" in parts[4] and parts[0][:2] in ("19", "20") and \
                "Grad" not in line and len(parts[1]) == 5 and "-" in parts[2]:
            t = [datetime.datetime.strptime(parts[0] + " " + parts[1], "%Y-%m-%d %H:%M"),
                 datetime.datetime.strptime(parts[2] + " " + parts[3], "%Y-%m-%d %H:%M")]
            found.append(tuple((x - day).total_seconds() / 60 for x in t))
    return status, found

write_qth("JO62QM")
for day, min_el in [(datetime.datetime(1995, 3, 14), "0"), (datetime.datetime(2027, 5, 3), "0"),
                    (datetime.datetime(2038, 11, 20), "12.5")]:
    status, mine = program_windows(day, min_el)
    ref, _ = scan(day, "JO62QM", "FN42KL", float(min_el))
    same = len(mine) == len(ref) and len(ref) > 0 and all(
        abs(m[0] - r[0]) <= 1 and abs(m[1] - r[1]) <= 1 for m, r in zip(mine, ref))
    print(f"windows {day:%Y-%m-%d}: {mine} / scan {[(round(a, 2), round(b, 2)) for a, b in ref]}")
    check(f"windows on {day:%Y-%m-%d} within a minute of the scan", status == 0 and same,
          f"{mine} vs {[(round(a, 2), round(b, 2)) for a, b in ref]}")

# Berlin and its antipode in the Pacific: the moon is never above both.
day = datetime.datetime(2027, 5, 3)
_, highest = scan(day, "JO62QM", "AD67QM", 0)
check("the reference never sees the moon from both", highest < 0, str(highest))
status, out, err = run("--dx", "AD67QM", "--from", "2027-05-03 00:00", "--csv")
check("no window, CSV: the header line alone", status == 0 and
      out == "UTC,Az,El,DX_Az,DX_El,Doppler_144_Hz,Doppler_432_Hz,Doppler_1296_Hz\n", repr(out))
check("no window, CSV: the message on standard error",
      "kein gemeinsames Mondfenster von JO62QM und AD67QM" in err, err)
status, out, err = run("--dx", "ad67qm", "--from", "2027-05-03 00:00")
check("no window: one clear line in the table", status == 0 and err == "" and
      "Es gibt kein gemeinsames Mondfenster von JO62QM und AD67QM" in out, out + err)

status, out, err = run("--help")
check("--help", status == 0 and out.startswith("Aufruf: wellwerk-moon [--dx LOCATOR]") and err == "",
      out[:80])
status, out, err = run("--version")
check("--version", status == 0 and out.startswith("wellwerk-moon ") and err == "", out)

# Refusals: exit 2, the reason on standard error, nothing on standard output.
for args, words in [
        (["--dx", "ZZ99AA"], "--dx ZZ99AA: kein Locator"),
        (["--dx", "JO62Q"], "--dx JO62Q: kein Locator"),
        (["--from", "2027-02-29 10:00"], "kein gültiger Zeitpunkt"),
        (["--from", "2027-05-03 24:00"], "kein gültiger Zeitpunkt"),
        (["--from", "2027-5-3 10:00"], "kein gültiger Zeitpunkt"),
        (["--from", "2099-12-31 12:00"], "über das Jahr 2099 hinaus"),
        (["--hours", "0"], "--hours 0: ganze Zahl von 1 bis 8784"),
        (["--step", "1.5"], "--step 1.5: ganze Zahl"),
        (["--band", "-144"], "--band -144: Frequenz in MHz"),
        (["--min-el", "91"], "--min-el 91: Elevation"),
        (["--dx"], "--dx braucht einen Wert"),
        (["--foo"], "unbekannte Option --foo")]:
    status, out, err = run(*args)
    check(f"refuses {' '.join(args)}", status == 2 and out == "" and words in err, f"{status} {err}")
for content, words in [(None, "QTH.dat fehlt"), (b"\x06JO6", "QTH.dat nicht lesbar"),
                       (b"\x06JO62\x01M", "keinen gültigen Locator")]:
    path = os.path.join(scratch, "QTH.dat")
    if os.path.exists(path):
        os.remove(path)
    if content is not None:
        with open(path, "wb") as f:
            f.write(content)
    status, out, err = run("--from", "2027-05-03 00:00")
    check(f"QTH.dat {content!r}: {words}", status == 2 and out == "" and words in err, err)
# A directory named QTH.dat cannot be read as the file, even by root.
os.remove(os.path.join(scratch, "QTH.dat"))
os.mkdir(os.path.join(scratch, "QTH.dat"))
status, out, err = run("--from", "2027-05-03 00:00")
check("unreadable QTH.dat", status == 2 and out == "" and "QTH.dat nicht lesbar" in err, err)
sys.exit(1 if failures else 0)
PY
exit "$E2E_FAILED"
