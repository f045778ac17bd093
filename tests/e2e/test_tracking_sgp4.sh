#!/usr/bin/env bash
# The tracking screen of the real wellwerk for a satellite imported by
# wellwerk-tle (the ISS set published 2026 November 10, its two lines kept
# in ISSZARYA.TLE): with the program's clock at 10.11.2026 20:00:00 UTC, an
# ISS pass over JO62QM, every figure of three consecutive seconds equals
# SGP4 of python3-sgp4 with a topocentric step of the test's own
# (tests/orbit/look_reference.py). In the same run an own satellite typed
# on the entry screen, with a TYPED.TLE of another epoch beside it, shows
# the own model's figures (tests/satellite/propagation_reference.py);
# wellwerk-tle --list names the model of each. The same imported
# satellite under WELLWERK_MODEL=simple: tests/e2e/test_tle.sh.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
TLE=$(dirname "$WELLWERK")/wellwerk-tle
REFERENCES=$(readlink -f "$(dirname "$0")/..")
REFERENCE_PYTHON=/usr/bin/python3 # the Python python3-sgp4 is installed for
"$REFERENCE_PYTHON" -c 'import sgp4' 2>/dev/null || {
  echo "SKIP: python3-sgp4 is not installed (./test installs it)"
  exit 77
}

LINE1='1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996'
LINE2='2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382'
printf 'ISS (ZARYA)\n%s\n%s\n' "$LINE1" "$LINE2" >"$E2E_DIR/amateur.txt"
(cd "$E2E_DIR" && "$TLE" amateur.txt >/dev/null 2>&1)
check "ISSZARYA.TLE holds the two lines" \
  [ "$(cat "$E2E_DIR/ISSZARYA.TLE")" = "$LINE1"$'\n'"$LINE2" ]
# The typed set: the ISS elements at another epoch; its two-line file is
# the published set.
printf '%s\n%s\n' "$LINE1" "$LINE2" >"$E2E_DIR/TYPED.TLE"
TYPED="126314.5 51.6322 297.6644 0.0007292 8.9462 351.1656 15.49289712 .00009346 59438"
printf '\006JO62QM' >"$E2E_DIR/QTH.dat"

type_entry() {
  [ -n "$1" ] && keys -l "$1"
  keys Enter
}

start 80 25 X S
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
keys 7
check "clock screen" wait_for "MS DOS Systemuhrzeit in UTC stellen." 5
for value in 10 11 2026 20 0 0; do type_entry "$value"; done
check "main menu on the new clock" wait_for "Satelliten berechnen..........................(1)" 5
keys 1
check "satellite menu" wait_for "* Wellwerk Satellitenberechnung *" 5
keys o
check "own-satellite menu" wait_for "Selbst programmierte Satelliten berechnen.....(3)" 5
keys 1
check "name prompt for a new satellite" wait_for "Gewünschten Satelliten-Namen eingeben" 5
type_entry typed
check "entry screen" wait_for "Beginn mit RETURN. Ausstieg mit ESC" 5
keys Enter
for value in $TYPED; do
  type_entry "$value"
  sleep 0.1
done
check "confirmation" wait_for "Sind alle Eingaben richtig ?? J/N" 5
keys J
check "own-satellite menu again" wait_for "Selbst programmierte Satelliten berechnen.....(3)" 5

# track NAME: own satellite NAME, program option 1, until the title shows.
track() {
  keys 3
  check "name prompt ($1)" wait_for "Gewünschten Satelliten-Namen eingeben" 5
  type_entry "$1"
  check "program options ($1)" wait_for "Satellitenbahnberechnung Programmoptionen *" 5
  keys 1
  check "tracking screen ($1)" wait_for "Orbit-Daten für Dienstag den 10.11.26 / QTH : JO62QM" 10
  check "DX table ($1)" wait_for "Hawaii (a)" 3
}

# samples: the screen's rows 3-15 and 25, about every 50 ms for 3.5 s.
samples() {
  local end=$(($(date +%s%N) + 3500000000))
  while (($(date +%s%N) < end)); do
    screen | sed -n '3,15p;25p' | tr '\n' '|'
    echo
    sleep 0.05
  done
}

track isszarya
check "three consecutive seconds are SGP4's" "$REFERENCE_PYTHON" - "$(samples)" "$REFERENCES" \
  "$LINE1" "$LINE2" <<'EOF'
import re, sys
sys.path.insert(0, sys.argv[2] + "/orbit")
sys.path.insert(0, sys.argv[2] + "/satellite")
import look_reference as look
import propagation_reference as propagation
import tracking_reference as tracking

lon, lat = propagation.locator_centre("JO62QM")
# The last sample of each second, by then drawn in full.
last = {}
for line in sys.argv[1].splitlines():
    rows = line.split("|")
    values = [re.search(r"\.: ?(\S+)", r) for r in rows[:13]]
    if len(rows) >= 14 and all(values):
        shown = [v.group(1) for v in values]
        last[shown[0]] = (shown, rows[13].strip())
def padded(x, width):
    return f"{round(x):0{width}d}"
ok = len(last) >= 3
seconds = sorted(last)
for a, b in zip(seconds, seconds[1:]):
    ok = ok and int(b[6:8]) - int(a[6:8]) in (1, -59)
for text in seconds:
    shown, row25 = last[text]
    h, mi, s = (int(v) for v in text.split(":"))
    w = look.screen_figures(sys.argv[3], sys.argv[4], lat, lon, 2026, 11, 10, h, mi, s)
    want = [text, padded(w["az"], 3), ("-" if w["el"] < 0 else "+") + padded(abs(w["el"]), 2),
            padded(w["ma_deg"], 3), padded(w["height"], 5), padded(w["speed_kmh"], 5),
            padded(w["bridge"], 5), padded(w["ground"], 5), tracking.dms(w["sat_lon"]).strip(),
            tracking.dms(w["sat_lat"]).strip(), str(w["orbit"]), padded(w["squint"], 3),
            tracking.local_time("JO62QM", 0, h + mi / 60 + s / 3600)]
    print(f"    {text}: screen    {shown}\n              reference {want}")
    ok = ok and shown == want and row25 == "" and 20 * 3600 <= h * 3600 + mi * 60 + s <= 20 * 3600 + 60
sys.exit(0 if ok else 1)
EOF
keys Escape
check "satellite menu after tracking" wait_for "* Wellwerk Satellitenberechnung *" 5
keys o
check "own-satellite menu for the typed set" wait_for "Selbst programmierte Satelliten berechnen.....(3)" 5
track typed
settle # one second drawn in full
check "the typed set is the own model's" "$REFERENCE_PYTHON" - "$(screen)" "$REFERENCES" \
  "$TYPED" <<'EOF'
import re, sys
sys.path.insert(0, sys.argv[2] + "/satellite")
import propagation_reference as propagation
import tracking_reference as tracking
rows = sys.argv[1].splitlines()
shown = [re.search(r"\.: ?(\S+)", rows[n - 1]).group(1) for n in (3, 4, 5, 6, 7, 11, 12, 13)]
h, mi, s = (int(v) for v in shown[0].split(":"))
elements = tuple(map(float, sys.argv[3].split()))
w = propagation.moment(elements, "JO62QM", 10, 11, 126, h + mi / 60 + s / 3600)
want = [shown[0], f"{round(w['az']):03d}",
        ("-" if w["elev"] < 0 else "+") + f"{round(abs(w['elev'])):02d}",
        f"{round(w['ma_deg']):03d}", f"{round(w['r'] - propagation.R):05d}",
        tracking.dms(w["sat_lon"]).strip(), tracking.dms(w["sat_lat"]).strip(), str(int(w["orbit"]))]
print("    screen   ", shown)
print("    reference", want)
# Row 25 (dropped by the capture when blank) holds no report.
sys.exit(0 if shown == want and "".join(rows[24:]).strip() == "" else 1)
EOF
keys Escape
check "satellite menu at the end" wait_for "* Wellwerk Satellitenberechnung *" 5
keys x
check "main menu at the end" wait_for "Programmende..................................(X)" 5
keys x
check "program ends" wait_for "EXIT=0" 10

list=$(cd "$E2E_DIR" && "$TLE" --list 2>&1)
check "--list: the imported set with SGP4" grep -qE '^ISSZARYA  10\.11\.2026 04:12:03 .*  SGP4$' <<<"$list"
check "--list: the typed set with the own model" \
  grep -qE '^TYPED     10\.11\.2026 12:00:00 .*  eigenes \(Elemente geändert\)$' <<<"$list"
finish
