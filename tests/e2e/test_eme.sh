#!/usr/bin/env bash
# The real wellwerk in tmux: the EME menu from the main menu, the Moon for
# one moment (the full moon of 9 February 1990), then the Moon phase of the
# same moment, and back. QTH.dat is missing at the start and gets created.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # ${#text} counts characters

# type_entry TEXT: a number typed into a field, then Enter.
type_entry() {
  keys -l "$1"
  keys Enter
}

start 80 25 X S
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10

keys 5
check "no QTH.dat: the default is announced" \
  wait_for "Keinen QTH-Kenner! Bitte eingeben mit Option 8 des Hauptmenüs" 5
check "EME menu appears" wait_for "* Wellwerk EME Optionen *" 5
check "QTH.dat holds the default" \
  bash -c '[ "$(od -An -c "$1/QTH.dat" | tr -s " ")" = " 006 J O 4 0 A A" ]' _ "$E2E_DIR"
check "item 4 on row 13" row_is 13 \
  "$(framed_row 17 "Mond für bestimmten Zeitpunkt berechnen.......(4)")"
check "item 0 on row 17" row_is 17 \
  "$(framed_row 17 "Zurück ins Hauptmenü..........................(0)")"

keys 4
check "data entry" wait_for "Dateneingabe EME Berechnung" 5
for value in 9 2 1990 19; do type_entry "$value"; done
check "minute prompt" wait_for "2.Minute (mm)" 5
type_entry 12
check "moon screen" wait_for "Bahndaten des Mondes für JO40AA am 09.02.90" 5
check "time on row 7" row_is 7 \
  "$(framed_row 8 "Aktuelle Uhrzeit UTC.....................................: 19.12 ")"
check "azimuth on row 9" row_is 9 \
  "$(framed_row 8 "Antennenrichtung der Bodenstation zum Mond in Grad.......: 98.2")"
check "elevation on row 11" row_is 11 \
  "$(framed_row 8 "Elevation über Horizont (- unter Horizont )in Grad.......: 24.5")"
check "hour angle on row 13" row_is 13 \
  "$(framed_row 8 "Stundenwinkel des Mondes in Grad.........................: 284.61")"
check "declination on row 15" row_is 15 \
  "$(framed_row 8 "Deklination des Mondes in Grad...........................: 14.22")"
check "full moon on row 19" row_is 19 \
  "$(framed_row 8 "Mondphasenentwicklung....................................: Vollmond")"
check "closing prompt on row 24" bash -c '[[ "$1" == *"   Ins EME Menü mit RETURN    "* ]]' _ "$(row 24)"

keys Enter
check "back in the EME menu" wait_for "* Wellwerk EME Optionen *" 5

keys 5
check "phase entry" wait_for "Mondphasenberechnung Dateneingabe" 5
for value in 9 2 1990 19; do type_entry "$value"; done
check "minutes prompt" wait_for "2. Minuten (mm)" 5
type_entry 12
check "phase screen" wait_for "Mondphasenberechnung für den 09.02.90" 5
check "time on row 7" row_is 7 "$(framed_row 18 "Uhrzeit (UTC)............................: 19.12")"
check "sun on row 9" row_is 9 "$(framed_row 18 "Geozentrische Sonnenposition in Grad.....: 321")"
check "moon on row 11" row_is 11 "$(framed_row 18 "Mondposition in Grad.....................: 141")"
check "elongation on row 13" row_is 13 \
  "$(framed_row 18 "Winkelabstand des Mondes zur Sonne ......: 180")"
check "percent on row 15" row_is 15 "$(framed_row 18 "Mondphase in Prozent.....................: 100.0%")"
check "verdict on row 20" bash -c '[[ "$1" == *"      Vollmond !!     "* ]]' _ "$(row 20)"
check "closing prompt on row 24" bash -c '[[ "$1" == *" Ins EME-Menü mit RETURN "* ]]' _ "$(row 24)"

keys Enter
check "EME menu again" wait_for "* Wellwerk EME Optionen *" 5
keys 0
check "back in the main menu" wait_for "Bitte Ihre Wahl ?" 5
check "main menu title" row_is 2 "$(framed_row 31 " * Wellwerk QQ0QQ * ")"

keys X
check "program ends with exit code 0" wait_for "EXIT=0" 5

finish
