#!/usr/bin/env bash
# The real tracking screen in tmux, reached through wellwerk-tracking-probe
# (built beside wellwerk) while the satellite menus are not there: the own
# locator and the worked element set typed into their screens, the DOS clock
# set to just before the worked moment (17.12.2026 05:18:00 UTC), then the
# clock-synchronous screen: the worked figures at 05:18:00, one new second
# per second, a DX place at once on its key, ESC to the end.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8 # ${#text} counts characters
WELLWERK=$(dirname "$WELLWERK")/wellwerk-tracking-probe
[ -x "$WELLWERK" ] || { echo "FAIL: no $WELLWERK"; exit 1; }

type_entry() {
  [ -n "$1" ] && keys -l "$1"
  keys Enter
}

start 80 25 qth enter clock track OSCAR14 OSCAR14.dat

check "own-locator screen" wait_for "Ihren QTH-Kenner im Weltsystem" 10
type_entry JO40AA
check "element entry menu" wait_for "Dateneingaberoutine" 5
keys g
check "entry screen" wait_for "Beginn mit RETURN" 5
keys Enter
# The worked set; the decay left empty.
for value in 126350.5 51.64 120.5 0.0005 90 270 15.5 "" 50000; do
  type_entry "$value"
  sleep 0.1
done
check "confirmation" wait_for "Sind alle Eingaben richtig" 5
keys J
check "file written" wait_for "Datendatei angelegt mit Namen : OSCAR14.DAT" 5
check "element file holds the set" python3 - "$E2E_DIR/OSCAR14.DAT" <<'EOF'
import struct, sys
values = struct.unpack("<16d", open(sys.argv[1], "rb").read())
expected = (126350.5, 51.64, 120.5, 0.0005, 90, 270, 15.5, 0, 50000, 16, 12, 126, 1, 110, 145, 256)
sys.exit(0 if values == expected else 1)
EOF
check "entry menu again" wait_for "Dateneingaberoutine" 5
keys x
check "clock screen" wait_for "MS DOS Systemuhrzeit in UTC stellen." 5
for value in 17 12 2026 5 17 58; do type_entry "$value"; done

check "tracking screen" wait_for "OSCAR14 Orbit-Daten für Donnerstag den 17.12.26 / QTH : JO40AA" 5
# One snapshot taken while the screen shows 05:18:00.
snap=""
for _ in $(seq 40); do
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

# The seconds advance one at a time, once per second: row 3 sampled with its
# wall-clock time for 3.5 s; the clock texts are consecutive and each new
# one comes about a second after the one before.
samples=$(end=$(($(date +%s%N) + 3500000000))
  while (($(date +%s%N) < end)); do
    echo "$(date +%s.%N) $(screen | sed -n 3p | grep -o '05:[0-9][0-9]:[0-9][0-9]')"
    sleep 0.05
  done)
check "seconds advance once per second" python3 - "$samples" <<'EOF'
import sys
rows = [line.split() for line in sys.argv[1].splitlines()]
rows = [(float(t), text) for t, *rest in rows for text in rest[:1]]
changes = [(t, text) for i, (t, text) in enumerate(rows) if i == 0 or rows[i - 1][1] != text]
secs = [int(text[3:5]) * 60 + int(text[6:8]) for _, text in changes]
gaps = [b[0] - a[0] for a, b in zip(changes[1:], changes[2:])]
ok = len(changes) >= 3 and all(b - a == 1 for a, b in zip(secs, secs[1:]))
ok = ok and all(0.7 <= g <= 1.3 for g in gaps)
print("    seconds:", [text for _, text in changes], "apart:", ["%.2f" % g for g in gaps])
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
check "probe ends" wait_for "EXIT=0" 5
finish
