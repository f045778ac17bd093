#!/usr/bin/env bash
# The real wellwerk in tmux with /dev/full as the printer: the printouts of
# the card file and the EME list show the printer error, and the program
# lives on.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
export WELLWERK_PRINTER=/dev/full

source "$(dirname "$0")/entries.sh"

start 80 25 X S
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
first_card Hans dl1abc
keys 5
check "printout asks" wait_for "Ab welchem Datensatz soll gedruckt werden ?" 5
answer 1
check "up to" wait_for "Bis zu welchem Datensatz (Nr).............?" 5
answer 1
check "card printout: the error window" wait_for "Fehlermeldung" 5
check "card printout: the printer's write error" wait_for "Fehlercode: 160" 1
keys Space
check "card printout: back in the card-file menu" \
  wait_for "Bisher gespeicherte Datensätze.................:  1" 5
check "the card is still there" test "$(stat -c %s "$E2E_DIR/datei.dat")" = 636
keys 0
check "main menu after the card file" wait_for "Bitte Ihre Wahl ?" 5

keys 5
check "EME menu" wait_for "* Wellwerk EME Optionen *" 10
keys 2
check "printer list asks for the date" wait_for "Dateneingabe EME Berechnung" 5
for v in 9 2 1990 19 12 60; do answer "$v"; done
check "EME list: the error window" wait_for "Fehlermeldung" 10
check "EME list: the printer's write error" wait_for "Fehlercode: 160" 1
check "EME list: the first line on the screen" wait_for "19.12         284.6" 1
keys Space
check "EME list: back in the EME menu" wait_for "* Wellwerk EME Optionen *" 5
keys 0
check "main menu after the EME menu" wait_for "Bitte Ihre Wahl ?" 5

# Still alive: a QSO goes into the logbook as ever.
first_qso qq1ab
keys 0
check "main menu at the end" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "program ends with exit code 0" wait_for "EXIT=0" 10

finish
