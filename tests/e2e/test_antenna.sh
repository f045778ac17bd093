#!/usr/bin/env bash
# Antenna menu end to end: main menu -> 4 -> yagi gain with typed beamwidths
# -> its result screen -> Enter -> antenna menu -> 0 -> main menu -> X.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

# text_at COLUMN ROW TEXT: the screen shows TEXT starting at that cell.
text_at() {
  local line
  line=$(row "$2")
  [ "${line:$(($1 - 1)):${#3}}" = "$3" ] || {
    echo "    ($1, $2): got      [${line:$(($1 - 1)):${#3}}]"
    echo "    ($1, $2): expected [$3]"
    return 1
  }
}

start 80 25 X
wait_for "Programmende" 15 || finish

keys 4
wait_for "* Wellwerk Antennenberechnung *" || finish
check "antenna menu lists the yagi gain" \
  text_at 17 14 "Gewinnberechnung für Yagi-Antennen............(7)"
check "antenna menu ends with the way back" \
  text_at 17 17 "Zurück ins Menü...............................(0)"

keys 7
wait_for "Eingabe horizontaler Öffnungswinkel in Grad..:" || finish
keys -l 40
keys Enter
wait_for "Eingabe vertikaler Öffnungswinkel in Grad.....:" || finish
keys -l 40
keys Enter
wait_for "Ins Antennen-Menü mit RETURN" || finish
check "result title" text_at 23 2 "Gewinnberechnungen für YAGI Antennen"
check "result heading" \
  text_at 11 8 "Der Gewinn für horizontal 40 und vertikal 40 Grad beträgt :"
check "gain over isotropic" \
  text_at 11 10 "1. Über isotropen Strahler in dB......................: 14.11"
check "gain over a dipole" \
  text_at 11 12 "2. Über Dipol in dB...................................: 11.96"
check "real gain" \
  text_at 11 14 "3. Realgewinn nach Abzug der Nebenzipfelverluste in dB: 11.25"

# Any other key leaves the result on the screen.
keys -l x
settle
check "other keys keep the result" \
  text_at 11 10 "1. Über isotropen Strahler in dB......................: 14.11"

keys Enter
wait_for "* Wellwerk Antennenberechnung *" || finish
check "back in the antenna menu" text_at 17 8 "Länge von Koaxkabeltransformatoren............(1)"

keys 0
wait_for "Programmende" || finish
check "main menu again" text_at 17 10 "Antennen berechnen............................(4)"

keys X
wait_for "EXIT=0" || finish
finish
