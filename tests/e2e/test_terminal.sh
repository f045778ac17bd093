#!/usr/bin/env bash
# The real wellwerk in tmux: the window resized to 1x1 and back, to 200x60
# and back, on the menu, an entry field, the EME clock display, the big
# clock, an error window and the tracking screen; each time the program
# lives and its screen comes back as it was. SIGTERM and SIGHUP during a QSO
# entry: the terminal restored, every QSO stored before the signal on disk.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

source "$(dirname "$0")/entries.sh"
resize() { tmux -L "$E2E_SOCKET" resize-window -t e2e -x "$1" -y "$2"; }
cursor() { tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{cursor_x},#{cursor_y}'; }
alive() { kill -0 "$1" 2>/dev/null; }
cursor_is() { [ "$(cursor)" = "$1" ]; }

# The screen as compared: MASK (a sed script) hides what changes by itself,
# the clocks' seconds.
masked() { screen | sed "$MASK"; }
same_screen() { [ "$(masked)" = "$1" ]; }

# resize_rounds NAME: 1x1 and back, 200x60 and back; the program alive and
# the screen (and the cursor) as before each time.
RESIZES=0
resize_rounds() {
  local name=$1 before where pid size
  pid=$(pid_of_wellwerk)
  before=$(masked)
  where=$(cursor)
  for size in "1 1" "200 60"; do
    resize $size
    settle
    check "$name, ${size/ /x}: the program lives" alive "$pid"
    if [ "$size" = "200 60" ]; then
      check "$name, 200x60: the screen stays at the top left" \
        bash -c '[ "$1" = "$2" ]' _ "$(masked | head -25)" "$before"
    fi
    resize 80 25
    check "$name, ${size/ /x} and back: the screen restored" wait_until 5 same_screen "$before"
    # Waited for like the screen: a clock may be half through its redraw.
    check "$name, ${size/ /x} and back: the cursor where it was" wait_until 5 cursor_is "$where"
    RESIZES=$((RESIZES + 1))
  done
  [ "$(masked)" = "$before" ] || diff <(echo "$before") <(masked) | sed 's/^/    diff|/'
}

start 80 25 X S
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
MASK=""
resize_rounds "main menu"

keys 2
check "logbook menu" wait_for "Bisher gespeicherte QSO" 5
keys 1
check "entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
answer qq1ab
keys -l "12"
settle
resize_rounds "entry field"
keys -l "34"
keys Enter
for a in 22.12.26 59 57 hans berlin 2m ssb n ""; do answer "$a"; done
check "the QSO typed around the resizes is stored" \
  wait_for "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC" 5
check "with the time typed in two parts" \
  bash -c 'od -An -c "$1" | tr -d " \n" | grep -q "0041234"' _ "$E2E_DIR/logfile.dat"
keys Escape
wait_for "Bisher gespeicherte QSO" 5
keys 0
check "main menu again" wait_for "Bitte Ihre Wahl ?" 5

keys 5
check "EME menu" wait_for "* Wellwerk EME Optionen *" 10
keys 3
check "EME clock display" wait_for "Ende mit Taste ESC" 5
MASK='s/[0-9]/#/g'
resize_rounds "EME clock display"
keys Escape
check "EME menu after the clock" wait_for "* Wellwerk EME Optionen *" 5
keys 0
check "main menu after EME" wait_for "Bitte Ihre Wahl ?" 5

keys 9
check "big clock" wait_for "Ende der Uhr mit ESC" 5
# Rows 14 to 20 hold the time in big digits.
MASK='14,20s/.*/(time)/'
resize_rounds "big clock"
check "big clock: the time in big digits after the resizes" \
  bash -c 'screen() { tmux -L "$1" capture-pane -p -t e2e; }; screen "$1" | sed -n 14,20p | grep -q "██"' \
  _ "$E2E_SOCKET"
keys Escape
check "main menu after the clock" wait_for "Bitte Ihre Wahl ?" 5

# An error window: QTH.dat a directory, read by the EME menu.
rm -f "$E2E_DIR/QTH.dat"
mkdir "$E2E_DIR/QTH.dat"
MASK=""
keys 5
check "error window" wait_for "Fehlermeldung" 5
resize_rounds "error window"
keys Space
check "EME menu after the window" wait_for "* Wellwerk EME Optionen *" 5
keys 0
check "main menu at the end" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "program ends with exit code 0" wait_for "EXIT=0" 10
rmdir "$E2E_DIR/QTH.dat"

# signal_in_entry SIGNAL STATUS: a QSO stored, the next half typed, then SIGNAL.
signal_in_entry() {
  local sig=$1 status=$2 before
  rm -f "$E2E_DIR/logfile.dat" "$E2E_DIR/log.idx"
  start 80 25 X S
  check "$sig: main menu" wait_for "Bitte Ihre Wahl ?" 10
  check "$sig: alternate screen on" test "$(pane_flag alternate_on)" = 1
  keys 2
  wait_for "Bisher gespeicherte QSO" 5
  keys 1
  wait_for "* Dateneingabe Logbuchverwaltung *" 5
  type_qso qq1ab
  check "$sig: the first QSO stored" wait_for "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC" 5
  keys 0
  wait_for "Rufzeichen..................:" 5
  answer qq2cd
  keys -l "56"
  settle
  before=$(od -An -v -tx1 "$E2E_DIR/logfile.dat" | tr -d ' \n')
  kill "-$sig" "$(pid_of_wellwerk)"
  check "$sig: the program ends with $status" wait_for "EXIT=$status" 5
  check "$sig: the terminal modes restored (stty -g as before)" wait_for "STTY=same" 2
  check "$sig: echo and icanon on" wait_for "echo icanon" 2
  check "$sig: the alternate screen left" test "$(pane_flag alternate_on)" = 0
  check "$sig: the cursor visible" test "$(pane_flag cursor_flag)" = 1
  check "$sig: the first QSO on disk" \
    test "$(stat -c %s "$E2E_DIR/logfile.dat"),$(stat -c %s "$E2E_DIR/log.idx")" = "73,9"
  check "$sig: as it was when the signal came" \
    test "$(od -An -v -tx1 "$E2E_DIR/logfile.dat" | tr -d ' \n')" = "$before"
  check "$sig: it is QQ1AB" bash -c 'head -c 6 "$1" | grep -q QQ1AB' _ "$E2E_DIR/logfile.dat"
}
signal_in_entry TERM 143
signal_in_entry HUP 129

# The tracking screen: main menu 1, OSCAR 10 from an element set written
# beforehand, option 1 (synchronous to the clock).
printf '\006JO40AA' >"$E2E_DIR/QTH.dat"
python3 -c 'import struct, sys; open(sys.argv[1], "wb").write(struct.pack("<16d", 126350.5, 51.64,
  120.5, 0.0005, 90, 270, 15.5, 0, 50000, 16, 12, 126, 1, 110, 145, 256))' "$E2E_DIR/OSCAR10.DAT"
start 80 25 X S
check "tracking: main menu" wait_for "Bitte Ihre Wahl ?" 10
keys 1
check "satellite menu" wait_for "* Wellwerk Satellitenberechnung *" 5
keys a
check "program options" wait_for "* OSCAR10 Satellitenbahnberechnung Programmoptionen *" 5
keys 1
check "tracking screen" wait_for "OSCAR10 Orbit-Daten für" 10
# The values after the labels change by the second.
MASK='3,15s/\.: .*/.: (value)/'
resize_rounds "tracking screen"
keys Escape
check "satellite menu after tracking" wait_for "* Wellwerk Satellitenberechnung *" 5
keys x
check "main menu after the satellite menu" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "program ends after tracking" wait_for "EXIT=0" 10
echo "resize cases passed: $RESIZES of 12"
finish
