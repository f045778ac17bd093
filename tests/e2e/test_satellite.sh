#!/usr/bin/env bash
# The real wellwerk in tmux: main menu 1, an element set for OSCAR 10
# through the entry menu, back, OSCAR 10 with program option 2 for
# 17 December 2026 05:18 UTC, the result, 15 minutes on from the bottom
# menu, and back to the main menu. QTH.dat is there (JO40AA) from the start.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # ${#text} counts characters

type_entry() {
  keys -l "$1"
  keys Enter
}

printf '\006JO40AA' >"$E2E_DIR/QTH.dat"

start 80 25 X S
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10

keys 1
check "satellite menu" wait_for "* Wellwerk Satellitenberechnung *" 5
check "item a on row 5" row_is 5 \
  "$(framed_row 16 "Amsat Oscar 10.................................(a)")"
check "item x on row 20" row_is 20 \
  "$(framed_row 16 "Zurück ins Dienstmenü..........................(x)")"

keys n
check "entry menu" wait_for "* Dateneingaberoutine für Keplerelemente *" 5
keys a
check "entry screen" wait_for "Beginn mit RETURN. Ausstieg mit ESC" 5
keys Enter
for value in 126350.5 51.64 120.5 0.0005 90 270 15.5 "" 50000; do
  if [ -n "$value" ]; then keys -l "$value"; fi
  keys Enter
done
check "confirmation" wait_for "Sind alle Eingaben richtig ?? J/N" 5
keys J
check "file stored" wait_for "Datendatei angelegt mit Namen : OSCAR10.DAT" 5
check "back in the entry menu" wait_for "Zurück ins Satelliten Menü.....................(x)" 5
check "OSCAR10.DAT has 128 bytes" bash -c '[ "$(stat -c %s "$1/OSCAR10.DAT")" = 128 ]' _ "$E2E_DIR"
keys x
check "satellite menu again" wait_for "* Wellwerk Satellitenberechnung *" 5

keys a
check "program options" wait_for "* OSCAR10 Satellitenbahnberechnung Programmoptionen *" 5
check "option 2 on row 8" row_is 8 \
  "$(framed_row 16 "Für einen bestimmten Zeitpunkt berechnen.......(2)")"
keys 2
check "date question" wait_for "Bitte gewünschtes Datum eingeben" 5
for value in 17 12 2026 5; do type_entry "$value"; done
check "minute question" wait_for "2. Min (mm)" 5
type_entry 18
check "result screen" wait_for "OSCAR10 Orbit-Daten für Donnerstag den 17.12.26 / QTH : JO40AA" 5
check "time 05:18:00" wait_for "Uhrzeit in Universal Time -UTC-...............................: 05:18:00" 5
check "bottom menu" wait_for "15 min weiter.........(1)" 5
# The independent reference (tests/satellite/propagation_reference.py)
# gives azimuth 208.6 and elevation 32.8 at this moment.
check "azimuth 209" wait_for "vom gewählten QTH aus.........: 209" 5
check "elevation +33" wait_for "(- =unter Horizont).......: +33" 5

keys 1
check "15 minutes on" wait_for "Uhrzeit in Universal Time -UTC-...............................: 05:33:00" 5
check "bottom menu again" wait_for "Sat-Menü.(0)" 5
keys 0
check "satellite menu after the result" wait_for "* Wellwerk Satellitenberechnung *" 5
keys x
check "main menu again" wait_for "Satelliten berechnen..........................(1)" 5
keys x
check "program ends" wait_for "EXIT=0" 10
finish
