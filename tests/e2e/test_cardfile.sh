#!/usr/bin/env bash
# The real wellwerk in tmux: the card file from the main menu, a card entered
# and found again after a restart; a card whose entry reached the next prompt
# survives a SIGKILL there, with its key in the index.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

# hex FILE: the file's bytes as one line of hex digits.
hex() { od -An -v -tx1 "$E2E_DIR/$1" | tr -d ' \n'; }
# short TEXT CAPACITY: a length-prefixed string padded with zeros, in hex.
short() {
  local LC_ALL=C # lengths in bytes: the text is CP437
  local text=$1 capacity=$2
  printf '%02x' "${#text}"
  printf '%s' "$text" | od -An -v -tx1 | tr -d ' \n'
  printf '%0*d' $(((capacity - ${#text}) * 2)) 0
}
blank_field=$(short " " 52)
# record FIELD1 FIELD2: a card with two fields typed and ten blank ones.
record() {
  local out
  out=$(short "$1" 52)$(short "$2" 52)
  for ((k = 3; k <= 12; k++)); do out+=$blank_field; done
  printf '%s' "$out"
}

start 80 25 X
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
keys 6
check "card-file menu appears" wait_for "Dateiverwaltung *" 5
check "no card yet" wait_for "Bisher gespeicherte Datensätze.................:  0" 5
check "maske.dat created with the default mask" test "$(stat -c %s "$E2E_DIR/maske.dat")" = 324

keys 1
check "entry screen" wait_for "Dateneingabe Dateiverwaltung WELLWERK Programm" 5
keys -l "Hans Müller"
keys Enter
keys -l "dl1abc"
keys End
check "prompt after the card" wait_for "Weiter eingeben 0 / Editieren mit 1 / Speichern mit END" 5
keys End
check "one card counted" wait_for "Bisher gespeicherte Datensätze.................:  1" 5
keys 0
check "back in the main menu" wait_for "Programmende" 5
keys X
check "program ends" wait_for "EXIT=0" 5

card1=$(record "HANS M$(printf '\x9a')LLER" "DL1ABC")
check "datei.dat holds the card byte for byte" test "$(hex datei.dat)" = "$card1"
check "datei.idx holds its key" test "$(hex datei.idx)" = "$(short DL1ABC 16)"

start 80 25 X
check "main menu after the restart" wait_for "Bitte Ihre Wahl ?" 10
keys 6
check "the card is counted after the restart" \
  wait_for "Bisher gespeicherte Datensätze.................:  1" 5
keys 1
check "entry screen again" wait_for "Eingabe vorzeitig beenden mit END" 5
keys -l "Erika"
keys Enter
keys -l "dk9zz"
keys End
check "prompt after the second card" \
  wait_for "Weiter eingeben 0 / Editieren mit 1 / Speichern mit END" 5
kill -KILL "$(pid_of_wellwerk)"
check "killed at the prompt" wait_for "Killed" 5

card2=$(record "ERIKA" "DK9ZZ")
check "the second card is on disk" test "$(hex datei.dat)" = "$card1$card2"
check "its key too" test "$(hex datei.idx)" = "$(short DL1ABC 16)$(short DK9ZZ 16)"

idx_time=$(stat -c %y "$E2E_DIR/datei.idx")
start 80 25 X
check "main menu after the kill" wait_for "Bitte Ihre Wahl ?" 10
keys 6
check "both cards counted" wait_for "Bisher gespeicherte Datensätze.................:  2" 5
check "the index agreed: not rewritten" test "$(stat -c %y "$E2E_DIR/datei.idx")" = "$idx_time"
keys 0
check "main menu" wait_for "Programmende" 5
keys X
check "program ends after the kill" wait_for "EXIT=0" 5

finish
