# Typing helpers for the end-to-end tests that enter QSOs and cards; source
# after lib.sh.

# answer TEXT: types TEXT (may be empty) and Enter.
answer() {
  [ -n "$1" ] && keys -l "$1"
  keys Enter
}

# type_qso CALL: on the QSO entry screen, the call and ten fixed answers
# (the record: CALL 1234 22.12.26 59 57 HANS BERLIN 2M SSB N, QSL received
# empty).
type_qso() {
  local a
  for a in "$1" 1234 22.12.26 59 57 hans berlin 2m ssb n ""; do answer "$a"; done
}

# type_card NAME CALL: on the card entry screen, the first two fields and End.
type_card() {
  keys -l "$1"
  keys Enter
  keys -l "$2"
  keys End
}

# first_card NAME CALL: from the main menu into the card file, one card
# entered and stored; ends in the card-file menu counting 1.
first_card() {
  keys 6
  check "card-file menu" wait_for "Dateiverwaltung *" 5
  keys 1
  check "card entry" wait_for "Eingabe vorzeitig beenden mit END" 5
  type_card "$1" "$2"
  check "card prompt" wait_for "Weiter eingeben 0 / Editieren mit 1 / Speichern mit END" 5
  keys End
  check "one card" wait_for "Bisher gespeicherte Datensätze.................:  1" 5
}

# first_qso CALL: from the main menu into the logbook, one QSO entered and
# stored; ends in the logbook menu counting 1.
first_qso() {
  keys 2
  check "logbook menu" wait_for "Bisher gespeicherte QSO" 5
  keys 1
  check "entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
  type_qso "$1"
  check "QSO stored" wait_for "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC" 5
  keys Escape
  check "logbook menu counts 1" wait_for "QSO\`s.......................:  1" 5
}
