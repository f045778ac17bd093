#!/usr/bin/env bash
# The real wellwerk in tmux: after a QSO, a card, a quick search that beeps
# (ALSA on a null device) and a printout, a command from main-menu entry 0
# finds only the terminal's descriptors open; the printer command finds only
# its pipe and its own.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
# The printer a command that lists its own descriptors first.
export WELLWERK_PRINTER="|ls -l /proc/self/fd >'$E2E_DIR/printer_fds.txt'; cat >'$E2E_DIR/printer.out'"
# ALSA reads ~/.asoundrc: a null device it really opens, where no sound card is.
export HOME="$E2E_DIR/home"
mkdir -p "$HOME"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"

source "$(dirname "$0")/entries.sh"

start 80 25 X
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10

first_qso qq1ab
keys 0
check "main menu again" wait_for "Bitte Ihre Wahl ?" 5

first_card Hans dl1abc
keys 2
check "quick search asks" wait_for "Bitte beliebigen Suchbegriff" 5
answer dl1
check "the hit is shown (with its beep)" wait_for "Weiter suchen (1) editieren (2)" 5
keys 0
check "card-file menu after the search" wait_for "Bisher gespeicherte Datensätze.................:  1" 5
keys 5
check "printout asks" wait_for "Ab welchem Datensatz soll gedruckt werden ?" 5
answer 1
check "up to" wait_for "Bis zu welchem Datensatz (Nr).............?" 5
answer 1
check "card-file menu after printing" wait_for "Bisher gespeicherte Datensätze.................:  1" 5
check "the printer got the card" wait_until 5 grep -q DL1ABC "$E2E_DIR/printer.out"
keys 0
check "main menu before the command" wait_for "Bitte Ihre Wahl ?" 5

pid=$(pid_of_wellwerk)
# ALSA really opened its device: otherwise this test would not see its leak.
check "ALSA holds a descriptor in wellwerk" \
  bash -c 'ls -l /proc/$1/fd | grep -q " -> /dev/null$"' _ "$pid"

keys 0
check "command prompt" wait_for "DOS Kommando eingeben oder Ende mit Return" 5
answer "ls -l /proc/self/fd > fds.txt"
check "the command ran" wait_for "Weiter mit beliebiger Taste" 5
keys Space
check "prompt again" wait_for "DOS Kommando eingeben oder Ende mit Return" 5
keys Enter
check "main menu after the command" wait_for "Bitte Ihre Wahl ?" 5

# open_fds [FILE]: "fd -> target" per descriptor of the listing's process.
open_fds() { sed -n 's/.* \([0-9][0-9]*\) -> \(.*\)$/\1 -> \2/p' "${1:-$E2E_DIR/fds.txt}"; }
tty=$(ls -l /proc/"$pid"/fd/0 | sed 's/.* -> //')
expected=$(printf '0 -> %s\n1 -> %s\n2 -> %s\n' "$tty" "$E2E_DIR/fds.txt" "$tty")
got=$(open_fds | grep -v '^3 -> /proc/[0-9]*/fd$')
check "only the terminal's descriptors and the listing's own" test "$got" = "$expected"
[ "$got" = "$expected" ] || {
  echo "    expected:"
  echo "$expected" | sed 's/^/      /'
  echo "    got:"
  open_fds | sed 's/^/      /'
}
check "the listing's own directory descriptor is there" grep -q ' 3 -> /proc/[0-9]*/fd$' "$E2E_DIR/fds.txt"

# The printer command: its pipe, its listing, the /dev/null its messages go
# to, and the listing's own directory.
got=$(open_fds "$E2E_DIR/printer_fds.txt" | grep -v '^3 -> /proc/[0-9]*/fd$' | sed 's/pipe:\[[0-9]*\]/pipe/')
expected=$(printf '0 -> pipe\n1 -> %s\n2 -> /dev/null\n' "$E2E_DIR/printer_fds.txt")
check "the printer command inherits its pipe only" test "$got" = "$expected"
[ "$got" = "$expected" ] || open_fds "$E2E_DIR/printer_fds.txt" | sed 's/^/      /'

keys X
check "program ends" wait_for "EXIT=0" 10

finish
