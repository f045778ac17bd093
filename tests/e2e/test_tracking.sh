#!/usr/bin/env bash
# The clock-synchronous tracking screen of the real wellwerk, reached the
# way an operator reaches it from an empty directory: the own locator
# JO40AA (main menu 8), the worked element set typed for UOSAT 14 through
# the satellite menu's entry screens, the program's clock set to just
# before the worked moment 17.12.2026 05:18:00 UTC (main menu 7), then
# satellite menu, UOSAT 14, program option 1: the worked figures at
# 05:18:00, one new second per second with the figures of that second, a
# DX place at once on its key, ESC back through the menus to the end.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8 # ${#text} counts characters
REFERENCE=$(readlink -f "$(dirname "$0")/../satellite/propagation_reference.py")
WORKED="126350.5 51.64 120.5 0.0005 90.0 270.0 15.5 0 50000"

type_entry() {
  [ -n "$1" ] && keys -l "$1"
  keys Enter
}

start 80 25 X S
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10

keys 8
check "own-locator screen" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
type_entry jo40aa
check "main menu after the locator" wait_for "QTH-Kenner eingeben und auf Disk speichern....(8)" 5
check "QTH.dat holds JO40AA" \
  bash -c '[ "$(od -An -c "$1/QTH.dat" | tr -s " ")" = " 006 J O 4 0 A A" ]' _ "$E2E_DIR"

keys 1
check "satellite menu" wait_for "* Wellwerk Satellitenberechnung *" 5
keys n
check "element entry menu" wait_for "* Dateneingaberoutine für Keplerelemente *" 5
keys g
check "entry screen" wait_for "Beginn mit RETURN. Ausstieg mit ESC" 5
keys Enter
for value in $WORKED; do
  type_entry "$value"
  sleep 0.1
done
check "confirmation" wait_for "Sind alle Eingaben richtig ?? J/N" 5
keys J
check "file written" wait_for "Datendatei angelegt mit Namen : OSCAR14.DAT" 5
check "element file holds the set" python3 - "$E2E_DIR/OSCAR14.DAT" <<'EOF'
import struct, sys
values = struct.unpack("<16d", open(sys.argv[1], "rb").read())
expected = (126350.5, 51.64, 120.5, 0.0005, 90, 270, 15.5, 0, 50000, 16, 12, 126, 1, 110, 145, 256)
sys.exit(0 if values == expected else 1)
EOF
check "entry menu again" wait_for "Zurück ins Satelliten Menü.....................(x)" 5
keys x
check "satellite menu again" wait_for "* Wellwerk Satellitenberechnung *" 5
keys x
check "main menu again" wait_for "MS DOS Systemuhrzeit in UTC stellen...........(7)" 5

# The clock goes last, three seconds before the worked moment, so the
# tracking screen is up when it comes.
keys 7
check "clock screen" wait_for "MS DOS Systemuhrzeit in UTC stellen." 5
for value in 17 12 2026 5 17 57; do type_entry "$value"; done
check "main menu on the new clock" wait_for "Satelliten berechnen..........................(1)" 5
check "the date of the new clock" wait_for "║ 17.12.26 " 3
keys 1
check "satellite menu on the new clock" wait_for "* Wellwerk Satellitenberechnung *" 5
keys g
check "program options" wait_for "* OSCAR14 Satellitenbahnberechnung Programmoptionen *" 5
keys 1
check "tracking screen" wait_for "OSCAR14 Orbit-Daten für Donnerstag den 17.12.26 / QTH : JO40AA" 5

# One snapshot taken while the screen shows 05:18:00.
snap=""
for _ in $(seq 60); do
  s=$(screen)
  if grep -qF "Universal Time -UTC-...............................: 05:18:00" <<<"$s"; then
    snap=$s
    break
  fi
  sleep 0.1
done
check "the worked moment is shown" test -n "$snap"
snap_row_is() {
  local got
  got=$(sed -n "${1}p" <<<"$snap")
  [ "$got" = "$2" ] || {
    echo "    row $1: got      [$got]"
    echo "    row $1: expected [$2]"
    return 1
  }
}
# The worked case (propagation_reference.py at 05:18:00): azimuth 208.58,
# elevation 32.80, mean anomaly 236.27 of 256 = 332.25°, height 414.35 km,
# 27577.7 km/h, ground range 564.98 + footprint 2236.90 km, longitude
# 4.57619° = 4°34'34", latitude 45.50409° = 45°30'15", orbit 50011; the
# squint 100° and the local time from tracking_reference.py.
check "UTC" snap_row_is 3 "$(framed_row 5 "Uhrzeit in Universal Time -UTC-...............................: 05:18:00 ")"
check "azimuth" snap_row_is 4 "$(framed_row 5 "Richtung zum Satelliten in Grad vom gewählten QTH aus.........: 209  *")"
check "elevation" snap_row_is 5 "$(framed_row 5 "Elevation über dem Horizont in Grad (- =unter Horizont).......: +33  *")"
check "mean anomaly" snap_row_is 6 "$(framed_row 5 "Mittlere Anomalie in Grad.....................................: 332")"
check "height" snap_row_is 7 "$(framed_row 5 "Flughöhe des Satelliten über der Erdoberfläche in km..........: 00414")"
check "velocity" snap_row_is 8 "$(framed_row 5 "Fluggeschwindigkeit in km/h...................................: 27578")"
check "bridge" snap_row_is 9 "$(framed_row 5 "Überbrückbare Entfernung in km vom QTH der Bodenstation aus...: 02802")"
check "ground range" snap_row_is 10 "$(framed_row 5 "Entfernung vom eig QTH zum Sub-Satellitenpunkt in km..........: 00565")"
check "longitude" snap_row_is 11 "$(framed_row 5 "Geografische Länge des Sub-Satpunktes in Grad (- =West).......: 04:34:34  ")"
check "latitude" snap_row_is 12 "$(framed_row 5 "Geografische Breite des Sub-Satpunktes in Grad (- = Süd)......: 45:30:15  ")"
check "orbit" snap_row_is 13 "$(framed_row 5 "Umlaufnummer (Orbit Nr.)......................................: 50011")"
check "squint" snap_row_is 14 "$(framed_row 5 "Winkel zur Z-Achse bei Normallage des Satelliten in Grad......: 100")"
check "local time" snap_row_is 15 "$(framed_row 5 "Ortszeit der Bodenstation ( ohne Sommerzeit ).................: 06:18:00 ")"
check "DX table" snap_row_is 17 "$(framed_row 3 " Hawaii (a)   New York (b)   Buenos Aires (c)   Antarktis (d)   Kapstadt (e)")"

# The seconds advance one at a time, once per second: the screen sampled
# with its wall-clock time for 3.5 s; the clock texts are consecutive, each
# new one comes about a second after the one before, and the azimuth,
# elevation and sub-satellite point shown with each second are those of
# that second (the last sample of a second, when the screen is complete).
samples=$(end=$(($(date +%s%N) + 3500000000))
  while (($(date +%s%N) < end)); do
    echo "$(date +%s.%N)|$(screen | sed -n '3p;4p;5p;11p;12p' | tr '\n' '|')"
    sleep 0.05
  done)
check "seconds advance once per second" python3 - "$samples" "$REFERENCE" "$WORKED" <<'EOF'
import importlib.util, os, re, sys

def load(path):
    found = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module

propagation = load(sys.argv[2])
tracking = load(os.path.join(os.path.dirname(sys.argv[2]), "tracking_reference.py"))
elements = tuple(map(float, sys.argv[3].split()))
# Per sample: wall-clock time, UTC text, azimuth, elevation, longitude, latitude.
rows = []
for line in sys.argv[1].splitlines():
    t, *screen_rows = line.split("|")
    values = [re.search(r"\.: (\S+)", r) for r in screen_rows[:5]]
    if all(values):
        rows.append((float(t), *(v.group(1) for v in values)))
changes = [(r[0], r[1]) for i, r in enumerate(rows) if i == 0 or rows[i - 1][1] != r[1]]
secs = [int(text[3:5]) * 60 + int(text[6:8]) for _, text in changes]
gaps = [b[0] - a[0] for a, b in zip(changes[1:], changes[2:])]
ok = len(changes) >= 3 and all(b - a == 1 for a, b in zip(secs, secs[1:]))
ok = ok and all(0.7 <= g <= 1.3 for g in gaps)
print("    seconds:", [text for _, text in changes], "apart:", ["%.2f" % g for g in gaps])

# The last sample of each second, by then drawn in full.
last = {r[1]: r[2:] for r in rows}
for _, text in changes:
    h, mi, s = (int(v) for v in text.split(":"))
    w = propagation.moment(elements, "JO40AA", 17, 12, 126, h + mi / 60 + s / 3600)
    want = (f"{round(w['az']):03d}", ("-" if w["elev"] < 0 else "+") + f"{round(abs(w['elev'])):02d}",
            tracking.dms(w["sat_lon"]).strip(), tracking.dms(w["sat_lat"]).strip())
    print(f"    {text}: screen {last[text]}, reference {want}")
    ok = ok and last[text] == want
sys.exit(0 if ok else 1)
EOF

# A place key acts at once, not at the next second.
keys c
marked=0
for _ in $(seq 4); do
  if screen | sed -n 17p | grep -qF "Buenos Aires (X)"; then marked=1; break; fi
  sleep 0.1
done
check "Buenos Aires marked within 0.4 s" test "$marked" = 1
check "title names its locator" wait_for "QTH : GF05SI" 3

keys Escape
check "satellite menu after tracking" wait_for "* Wellwerk Satellitenberechnung *" 5
keys x
check "main menu at the end" wait_for "Satelliten berechnen..........................(1)" 5
keys x
check "program ends" wait_for "EXIT=0" 10
check "terminal restored" wait_for "STTY=same" 5
finish
