#!/usr/bin/env bash
# Saves the file system does not simply take, in the real wellwerk: a
# file-size limit (ulimit -f, a quota) during a locator save and a QSO
# store gives the error window, the old files and the program alive; a
# QTH.dat that is a link shared with another directory is written through,
# the link kept; a kill during a whole-file replacement leaves a temporary
# file that the next start removes, and only the program's own.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"
REAL_WELLWERK=$WELLWERK
export ASAN_OPTIONS=detect_leaks=0

PROMPT="Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC"
count_line() { printf 'Bisher gespeicherte QSO`s.......................:  %s' "$1"; }
sums() { (cd "$E2E_DIR" && md5sum logfile.dat log.idx QTH.dat color.dat); }
leftovers() { ls -A "$E2E_DIR" | grep -F 'new~' || true; }
qth_hex() { od -An -tx1 "$1" | tr -d ' \n'; }

# wrapped COMMAND...: wellwerk started through COMMAND (a limit, a tracer).
wrapped() {
  printf '#!/bin/sh\nexec %s %q "$@"\n' "$*" "$REAL_WELLWERK" >"$E2E_DIR/.wrapped"
  chmod +x "$E2E_DIR/.wrapped"
  WELLWERK="$E2E_DIR/.wrapped"
}

# One QSO and a locator to begin with.
start 80 25 X S
check "setup: main menu" wait_for "Bitte Ihre Wahl ?" 15
keys 8
check "setup: locator screen" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
answer jo40aa
check "setup: main menu after the locator" wait_for "Bitte Ihre Wahl ?" 5
first_qso qq1ab
keys 0
keys X
check "setup: ends" wait_for "EXIT=0" 10

# --- a file-size limit of 4 bytes: every file is longer, nothing grows ---
before=$(sums)
wrapped prlimit --fsize=4
start 80 25 X S
check "limit: main menu" wait_for "Bitte Ihre Wahl ?" 15
keys 8
check "limit: locator screen" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
answer jn58td
check "limit, locator: the error window" wait_for "Fehlercode: 101" 5
check "limit, locator: the old QTH.dat, nothing beside it" \
  test "$(qth_hex "$E2E_DIR/QTH.dat"),$(leftovers)" = "064a4f34304141,"
keys Space
check "limit: the main menu after the window" wait_for "Bitte Ihre Wahl ?" 5
keys 2
check "limit: the logbook counts 1" wait_for "$(count_line 1)" 5
keys 1
check "limit: entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
type_qso qq2cd
check "limit, QSO: the error window" wait_for "Fehlercode: 101" 5
keys Space
check "limit, QSO: the prompt after the window" wait_for "$PROMPT" 5
keys Escape
check "limit, QSO: the logbook still counts 1" wait_for "$(count_line 1)" 5
keys 0
wait_for "Bitte Ihre Wahl ?" 5
keys X
check "limit: the program lived to its end" wait_for "EXIT=0" 10
check "limit: the terminal restored" wait_for "STTY=same" 3
check "limit: every file as before, no record torn" test "$(sums)" = "$before"
WELLWERK=$REAL_WELLWERK

# --- QTH.dat a link into a directory shared with another station's ---
mkdir -p "$E2E_DIR/shared"
mv "$E2E_DIR/QTH.dat" "$E2E_DIR/shared/QTH.dat"
ln -s shared/QTH.dat "$E2E_DIR/QTH.dat"
start 80 25 X S
check "link: main menu" wait_for "Bitte Ihre Wahl ?" 15
keys 8
check "link: locator screen" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
answer jn58td
check "link: main menu after the save" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "link: ends" wait_for "EXIT=0" 10
check "link: QTH.dat is still the link" test "$(readlink "$E2E_DIR/QTH.dat")" = shared/QTH.dat
check "link: the shared file holds the new locator" \
  test "$(qth_hex "$E2E_DIR/shared/QTH.dat")" = "064a4e35385444"
check "link: nothing left beside either" test -z "$(leftovers)$(ls -A "$E2E_DIR/shared" | grep -F new~)"
rm "$E2E_DIR/QTH.dat"
mv "$E2E_DIR/shared/QTH.dat" "$E2E_DIR/QTH.dat"

# --- a kill during a replacement: the first flush of the run is the new
# QTH.dat's, before it is renamed over the old one ---
if command -v strace >/dev/null && strace -qq -o /dev/null true 2>/dev/null; then
  before=$(qth_hex "$E2E_DIR/QTH.dat")
  wrapped strace -f -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:signal=KILL:when=1
  start 80 25 X S
  check "kill: main menu" wait_for "Bitte Ihre Wahl ?" 15
  keys 8
  check "kill: locator screen" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
  answer jo62qm
  # Killed, the terminal stays raw: the status line runs on where it stood.
  killed() { screen | tr -d '\n' | grep -qF "EXIT=137"; }
  check "kill: killed during the save" wait_until 10 killed
  check "kill: the old QTH.dat" test "$(qth_hex "$E2E_DIR/QTH.dat")" = "$before"
  check "kill: the new one left beside it" bash -c 'leftovers() { ls -A "$1" | grep -xE "QTH\.dat\.new~[A-Za-z0-9]{6}"; }; [ -n "$(leftovers "$1")" ]' _ "$E2E_DIR"
  WELLWERK=$REAL_WELLWERK
else
  echo "(no strace here: the leftover made by hand)"
  printf '\006JO62QM' >"$E2E_DIR/QTH.dat.new~Ab3dE9"
fi
# Beside it, what is not the program's own or not of the exact pattern.
others="notes.txt.new~abc123 QTH.dat.new~abc12 QTH.dat.new~abc1234 QTH.dat.new~ab-123 foo.adi.new~abcdef"
for f in $others; do echo keep >"$E2E_DIR/$f"; done
printf 'x' >"$E2E_DIR/log.idx.new~Zz9Yy8"
mkdir "$E2E_DIR/color.dat.new~dir123"
start 80 25 X S
check "after the kill: main menu" wait_for "Bitte Ihre Wahl ?" 15
keys X
check "after the kill: ends" wait_for "EXIT=0" 10
check "the start removed its own leftovers" \
  test -z "$(ls -A "$E2E_DIR" | grep -E '^(QTH\.dat|log\.idx)\.new~[A-Za-z0-9]{6}$')"
for f in $others color.dat.new~dir123; do
  check "and kept $f" test -e "$E2E_DIR/$f"
done
finish
