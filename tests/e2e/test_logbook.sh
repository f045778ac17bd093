#!/usr/bin/env bash
# The real wellwerk in tmux: two QSOs entered through the logbook, a restart
# that counts them and warns of the worked call, and a SIGKILL at the prompt
# after a QSO that must not lose it.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

PROMPT="Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC"

# answer TEXT: types TEXT (may be empty) and Enter.
answer() {
  [ -n "$1" ] && keys -l "$1"
  keys Enter
}

# qso_after_call: the ten answers after the call.
qso_after_call() {
  for a in 1234 22.12.26 59 57 hans berlin 2m ssb n ""; do answer "$a"; done
}

# The 73 bytes of a QSO entered with qso_after_call, as hex.
record_hex() {
  python3 - "$1" <<'PY'
import sys
def f(t, n): return bytes([len(t)]) + t.encode() + bytes(n - len(t))
call = sys.argv[1]
r = (f(call, 8) + f("1234", 8) + f("22.12.26", 8) + f("59", 3) + f("57", 3) + f("HANS", 8)
     + f("BERLIN", 8) + f("SSB", 4) + f("2M", 4) + f("", 4) + f("N", 4))
assert len(r) == 73
print(r.hex())
PY
}
key_hex() {
  python3 -c 'import sys; t=sys.argv[1]; print((bytes([len(t)]) + t.encode() + bytes(8-len(t))).hex())' "$1"
}
file_hex() { python3 -c 'import sys; print(open(sys.argv[1],"rb").read().hex())' "$E2E_DIR/$1"; }

count_line() { printf 'Bisher gespeicherte QSO`s.......................:  %s' "$1"; }

start 80 25 X
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
keys 2
check "logbook menu with no QSOs" wait_for "$(count_line 0)" 5
check "logbook title" wait_for "* Wellwerk Logbuchführung *" 1

keys 1
check "entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
answer qq1ab
qso_after_call
check "prompt after the first QSO" wait_for "$PROMPT" 5
keys 0
check "entry screen again" wait_for "Rufzeichen..................:" 5
answer qq2cd
qso_after_call
check "prompt after the second QSO" wait_for "$PROMPT" 5
keys Escape
check "logbook menu counts 2" wait_for "$(count_line 2)" 5
keys 0
check "back in the main menu" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "program ends with exit code 0" wait_for "EXIT=0" 5
check "logfile.dat holds both QSOs" \
  test "$(file_hex logfile.dat)" = "$(record_hex QQ1AB)$(record_hex QQ2CD)"
check "log.idx holds both calls" test "$(file_hex log.idx)" = "$(key_hex QQ1AB)$(key_hex QQ2CD)"

# Restart: the count is 2 and the worked call is recognised.
start 80 25 X
check "main menu after restart" wait_for "Bitte Ihre Wahl ?" 10
keys 2
check "logbook menu counts 2 after restart" wait_for "$(count_line 2)" 5
keys 1
check "entry screen after restart" wait_for "* Dateneingabe Logbuchverwaltung *" 5
answer qq2cd
check "duplicate warning for the second call" \
  wait_for "Station QQ2CD bereits gearbeitet. Letzter Eintrag unter QSO Nr 2" 5
qso_after_call
check "prompt after the third QSO" wait_for "$PROMPT" 5

# Killed at the prompt: the QSO told stored is on disk, with its key.
pid=$(pid_of_wellwerk)
check "wellwerk is running ($pid)" test -n "$pid"
kill -KILL "$pid"
check "killed" wait_for "EXIT=137" 5
check "logfile.dat holds the third QSO" \
  test "$(file_hex logfile.dat)" = "$(record_hex QQ1AB)$(record_hex QQ2CD)$(record_hex QQ2CD)"
check "log.idx agrees" \
  test "$(file_hex log.idx)" = "$(key_hex QQ1AB)$(key_hex QQ2CD)$(key_hex QQ2CD)"

start 80 25 X
check "main menu after the kill" wait_for "Bitte Ihre Wahl ?" 10
keys 2
check "logbook menu counts 3 after the kill" wait_for "$(count_line 3)" 5
keys 5
check "number prompt" wait_for "Welcher Datensatz (Nr.) soll aufgelistet werden" 5
answer 3
check "QSO 3 listed" wait_for "Editieren (1) oder Logbuchmenü (0)" 5
check "QSO 3 is QQ2CD" bash -c '[[ "$1" == "║ 3     QQ2CD    1234"* ]]' _ "$(row 4)"
keys 0
check "logbook menu again" wait_for "$(count_line 3)" 5
keys 0
keys X
check "program ends" wait_for "EXIT=0" 5

finish
