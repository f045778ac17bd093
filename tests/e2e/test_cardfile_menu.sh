#!/usr/bin/env bash
# The real wellwerk in tmux: main menu 6, two cards entered, the quick
# search, the listing and the printout into a printer file, then back to the
# main menu.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
export WELLWERK_PRINTER="$E2E_DIR/printer.out"

start 80 25 X
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
keys 6
check "card-file menu" wait_for "Bisher gespeicherte Datensätze.................:  0" 5

keys 1
check "entry screen" wait_for "Eingabe vorzeitig beenden mit END" 5
keys -l "Hans Müller"
keys Enter
keys -l "dl1abc hans"
keys End
check "prompt after the first card" wait_for "Weiter eingeben 0 / Editieren mit 1" 5
keys 0
check "entry screen for the second card" wait_for "Eingabe vorzeitig beenden mit END" 5
keys -l "Erika Muster"
keys Enter
keys -l "dk9zz erika"
keys Enter
keys -l "Hauptstr. 5"
keys End
check "prompt after the second card" wait_for "Weiter eingeben 0 / Editieren mit 1" 5
keys End
check "two cards counted" wait_for "Bisher gespeicherte Datensätze.................:  2" 5

keys 2
check "quick search asks" wait_for "Bitte beliebigen Suchbegriff oder dessen Abkürzung eingeben!" 5
keys -l "erika"
keys Enter
check "quick search finds the second card" wait_for "Weiter suchen (1) editieren (2) oder Dateimenü mit (0)" 5
check "record number 2 shown" row_is 3 "Datensatz Nr............:  002"
check "its index field on row 5" row_is 5 "*I*....................:   DK9ZZ ERIKA"
check "the hit in inverse colours" bash -c '[[ "$1" == *$'"'"'\e[30m\e[47mERIKA'"'"'* ]]' _ \
  "$(screen_e | sed -n 5p)"
keys 1
check "nothing further in the index" wait_for "Datensatz nicht im Index gefunden !!!" 5
check "back in the card-file menu" wait_for "Bisher gespeicherte Datensätze.................:  2" 5

keys 4
check "listing asks for the first record" wait_for "Ab welcher Datensatz Nr soll aufgelistet werden ?" 5
keys 1 Enter
check "and for the last" wait_for "Bis zu welchem Datensatz (Nr)...................?" 5
keys 2 Enter
check "first record listed" wait_for "Editieren (1) Nächster Satz mit RETURN" 5
check "it is record 1" row_is 4 ".......................:   HANS MÜLLER"
keys Enter
check "second record listed" wait_for "HAUPTSTR. 5" 5
keys Enter
check "menu after the listing" wait_for "Bisher gespeicherte Datensätze.................:  2" 5

keys 5
check "printout asks for the first record" wait_for "Ab welchem Datensatz soll gedruckt werden ?" 5
keys 1 Enter
check "and for the last" wait_for "Bis zu welchem Datensatz (Nr).............?" 5
keys 2 Enter
check "menu after printing" wait_for "Bisher gespeicherte Datensätze.................:  2" 5

# The expected printout: per record its number, an empty line, the twelve
# default labels with the fields, an empty line; CP437 text, CR LF.
expected() {
  local dots=.......................: index='*I*....................:'
  printf 'Satznummer.............................: 1\r\n\r\n'
  printf '%s%s\r\n' "$dots" "HANS M"$'\x9a'"LLER" "$index" "DL1ABC HANS"
  for ((k = 3; k <= 12; k++)); do printf '%s \r\n' "$dots"; done
  printf '\r\n'
  printf 'Satznummer.............................: 2\r\n\r\n'
  printf '%s%s\r\n' "$dots" "ERIKA MUSTER" "$index" "DK9ZZ ERIKA" "$dots" "HAUPTSTR. 5"
  for ((k = 4; k <= 12; k++)); do printf '%s \r\n' "$dots"; done
  printf '\r\n'
}
check "the printer file holds both records byte for byte" \
  cmp <(expected) "$E2E_DIR/printer.out"

keys 0
check "back in the main menu" wait_for "Programmende" 5
keys X
check "program ends" wait_for "EXIT=0" 5

finish
