#!/usr/bin/env bash
# The real wellwerk in tmux on a real small file system: full during a QSO
# entry, then read-only. Each time the error window, no stored QSO lost, the
# next start consistent. Runs in a mount namespace of its own, so that no
# mount outlives the test; skipped where mounting is refused.
source "$(dirname "$0")/own_mounts.sh"
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"

# 64 KiB: the data fit, a filler takes the rest.
if ! mount -t tmpfs -o size=64k tmpfs "$E2E_DIR" 2>/dev/null; then
  echo "SKIP: mounting refused"
  exit 77
fi
SNAP=$(mktemp -d /tmp/wellwerk-snap-XXXXXX)
cleanup_mounted() {
  local n
  for ((n = 0; n <= E2E_STARTS; n++)); do tmux -L "$E2E_BASE-$n" kill-server 2>/dev/null; done
  umount "$E2E_DIR" 2>/dev/null || umount -l "$E2E_DIR"
  rm -rf "$E2E_DIR" "$SNAP"
}
trap cleanup_mounted EXIT

PROMPT="Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC"
count_line() { printf 'Bisher gespeicherte QSO`s.......................:  %s' "$1"; }

# 56 QSOs: 4088 bytes, so that the 57th needs a new page of the file system.
python3 - "$E2E_DIR" <<'PY'
import sys
def f(t, n): return bytes([len(t)]) + t.encode() + bytes(n - len(t))
d = sys.argv[1]
with open(d + "/logfile.dat", "wb") as log, open(d + "/log.idx", "wb") as idx:
    for n in range(1, 57):
        call = "QQ%dAB" % n
        r = (f(call, 8) + f("1234", 8) + f("22.12.26", 8) + f("59", 3) + f("57", 3) + f("HANS", 8)
             + f("BERLIN", 8) + f("SSB", 4) + f("2M", 4) + f("", 4) + f("N", 4))
        assert len(r) == 73
        log.write(r)
        idx.write(f(call, 8))
PY
cp "$E2E_DIR"/logfile.dat "$E2E_DIR"/log.idx "$SNAP"/

# The bytes of the QSO qq57ab entered below.
record_hex() {
  python3 - "$1" <<'PY'
import sys
def f(t, n): return bytes([len(t)]) + t.encode() + bytes(n - len(t))
call = sys.argv[1]
print((f(call, 8) + f("1234", 8) + f("22.12.26", 8) + f("59", 3) + f("57", 3) + f("HANS", 8)
       + f("BERLIN", 8) + f("SSB", 4) + f("2M", 4) + f("", 4) + f("N", 4)).hex())
PY
}
hex() { od -An -v -tx1 "$1" | tr -d ' \n'; }
# stored_intact: the 56 QSOs and their keys, byte for byte.
stored_intact() {
  cmp -s -n 4088 "$E2E_DIR/logfile.dat" "$SNAP/logfile.dat" &&
    cmp -s -n 504 "$E2E_DIR/log.idx" "$SNAP/log.idx" &&
    [ "$(stat -c %s "$E2E_DIR/logfile.dat")" -ge 4088 ]
}
fill_disk() {
  dd if=/dev/zero of="$E2E_DIR/filler" bs=4096 2>/dev/null
  dd if=/dev/zero of="$E2E_DIR/filler2" bs=1 2>/dev/null
  return 0
}
restart_counts() {
  start 80 25 X S
  check "$1: main menu" wait_for "Bitte Ihre Wahl ?" 15
  keys 2
  check "$1: the logbook counts $2" wait_for "$(count_line "$2")" 5
  keys 0
  check "$1: main menu again" wait_for "Bitte Ihre Wahl ?" 5
  keys X
  check "$1: ends" wait_for "EXIT=0" 10
}

# --- the file system fills up during the entry ---
start 80 25 X S
check "main menu" wait_for "Bitte Ihre Wahl ?" 15
keys 2
check "the logbook counts 56" wait_for "$(count_line 56)" 5
keys 1
check "entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
fill_disk
check "the file system is full" test "$(df --output=avail "$E2E_DIR" | tail -1 | tr -d ' ')" = 0
type_qso qq57ab
check "full: the error window" wait_for "Fehlermeldung" 5
check "full: a write error" wait_for "Fehlercode: 101" 1
keys Space
check "full: the prompt after the window" wait_for "$PROMPT" 5
keys Escape
check "full: the logbook still counts 56" wait_for "$(count_line 56)" 5
check "full: the 56 QSOs intact" stored_intact
keys 0
wait_for "Bitte Ihre Wahl ?" 5
keys X
check "full: the program ends" wait_for "EXIT=0" 10
check "full: the 56 QSOs intact after the end" stored_intact
echo "full: logfile.dat holds $(stat -c %s "$E2E_DIR/logfile.dat") bytes (4088 stored)"
restart_counts "full, restart" 56
check "full: the 56 QSOs intact after the restart" stored_intact
check "full: log.idx unchanged" cmp -s "$E2E_DIR/log.idx" "$SNAP/log.idx"

# --- room again: the next QSO is the 57th, right after the 56th ---
rm -f "$E2E_DIR/filler" "$E2E_DIR/filler2"
start 80 25 X S
check "room: main menu" wait_for "Bitte Ihre Wahl ?" 15
keys 2
check "room: the logbook counts 56" wait_for "$(count_line 56)" 5
keys 1
check "room: entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
type_qso qq57ab
check "room: stored" wait_for "$PROMPT" 5
keys Escape
check "room: the logbook counts 57" wait_for "$(count_line 57)" 5
keys 0
wait_for "Bitte Ihre Wahl ?" 5
keys X
check "room: ends" wait_for "EXIT=0" 10
check "room: logfile.dat is the 56 QSOs and the new one" \
  test "$(hex "$E2E_DIR/logfile.dat")" = "$(hex "$SNAP/logfile.dat")$(record_hex QQ57AB)"
check "room: log.idx is the 56 keys and the new one" \
  test "$(hex "$E2E_DIR/log.idx")" = "$(hex "$SNAP/log.idx")065151353741420000"
cp "$E2E_DIR"/logfile.dat "$E2E_DIR"/log.idx "$SNAP"/

# --- read-only during the entry ---
start 80 25 X S
check "ro: main menu" wait_for "Bitte Ihre Wahl ?" 15
keys 2
check "ro: the logbook counts 57" wait_for "$(count_line 57)" 5
keys 1
check "ro: entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
check "ro: remounted read-only" mount -o remount,ro "$E2E_DIR"
type_qso qq58ab
check "ro: the error window" wait_for "Fehlermeldung" 5
check "ro: write-protected" wait_for "Fehlercode: 150" 1
keys Space
check "ro: the prompt after the window" wait_for "$PROMPT" 5
keys Escape
check "ro: the logbook still counts 57" wait_for "$(count_line 57)" 5
keys 0
wait_for "Bitte Ihre Wahl ?" 5
keys X
check "ro: the program ends" wait_for "EXIT=0" 10
check "ro: logfile.dat unchanged" cmp -s "$E2E_DIR/logfile.dat" "$SNAP/logfile.dat"
check "ro: log.idx unchanged" cmp -s "$E2E_DIR/log.idx" "$SNAP/log.idx"

# --- started in the read-only directory ---
start 80 25 X S
check "ro start: the error window" wait_for "Fehlermeldung" 15
check "ro start: write-protected" wait_for "Fehlercode: 150" 1
keys Space
check "ro start: the program ends after the window" wait_for "EXIT=" 10
check "ro start: the terminal restored" wait_for "STTY=same" 5
check "ro start: logfile.dat unchanged" cmp -s "$E2E_DIR/logfile.dat" "$SNAP/logfile.dat"

mount -o remount,rw "$E2E_DIR"
restart_counts "rw again" 57
check "rw again: logfile.dat unchanged" cmp -s "$E2E_DIR/logfile.dat" "$SNAP/logfile.dat"

finish
