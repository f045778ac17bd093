#!/usr/bin/env bash
# CPU time and terminal output of the clock-synchronous tracking screen over
# 10 s under tmux, reached through the real wellwerk's menus from an empty
# directory: own locator JO40AA (main menu 8), the clock at the worked
# moment 17.12.2026 05:18:00 UTC (main menu 7), the worked element set
# typed for UOSAT 14 in the satellite menu's entry screens, then UOSAT 14
# with program option 1. Between the seconds the terminal waits for a key
# until the next second; the display changes once a second.
# Aims: at most 0.5% of one core, at most 300 bytes a second to the terminal.
# With "station": hamlib's dummy rotator and radio (rotctld -m 1, rigctld
# -m 1, Debian libhamlib-utils) on free ports of 127.0.0.1 are connected
# the whole time, the radio with a transponder.txt line for OSCAR14.
# Usage: bench/tracking_cpu.sh path/to/wellwerk [station]
BENCH_ARGS="X S"
station=${2:-}
bench_setup() {
  [ "$station" = station ] || return 0
  local ports
  ports=$(python3 -c 'import socket
ss = [socket.socket() for _ in range(2)]
for s in ss: s.bind(("127.0.0.1", 0))
print(*(s.getsockname()[1] for s in ss))')
  read -r rot rig <<<"$ports"
  rotctld -m 1 -t "$rot" -T 127.0.0.1 >/dev/null 2>&1 &
  daemons="$!"
  rigctld -m 1 -t "$rig" -T 127.0.0.1 >/dev/null 2>&1 &
  daemons="$daemons $!"
  trap 'kill $daemons 2>/dev/null; tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
  sleep 1
  printf 'OSCAR14 435.070 145.975 FM\n' >"$1/transponder.txt"
  export WELLWERK_ROTATOR="127.0.0.1:$rot" WELLWERK_RIG="127.0.0.1:$rig"
}
source "$(dirname "$0")/lib.sh"
keys() { tmux -L "$sock" send-keys "$@"; }
answer() {
  keys -l "$1"
  keys Enter
}
shows "Bitte Ihre Wahl"
keys 8
shows "Ihren QTH-Kenner im Weltsystem"
answer JO40AA
shows "Bitte Ihre Wahl"
keys 7
shows "Systemuhrzeit in UTC stellen\."
for value in 17 12 2026 5 18 0; do answer "$value"; done
shows "Satelliten berechnen\.\.\.\."
keys 1
shows "Wellwerk Satellitenberechnung"
keys n
shows "Dateneingaberoutine"
keys g
shows "Beginn mit RETURN"
keys Enter
for value in 126350.5 51.64 120.5 0.0005 90.0 270.0 15.5 0 50000; do
  answer "$value"
  sleep 0.1
done
shows "Sind alle Eingaben richtig"
keys J
shows "Zurück ins Satelliten Menü"
keys x
shows "Wellwerk Satellitenberechnung"
keys g
shows "OSCAR14 Satellitenbahnberechnung Programmoptionen"
keys 1
shows "Orbit-Daten"
shows "Ende mit ESC"
sleep 2  # past the first full drawing
[ "$station" != station ] || shows "Rotor: verbunden  *Funkgerät: verbunden"
tmux -L "$sock" pipe-pane -o "cat > '$dir/output'"
percent=$(cpu_percent "$(wellwerk_pid)" 10)
tmux -L "$sock" pipe-pane
shows "Orbit-Daten"  # still the tracking screen at the end of the measurement
bytes=$(stat -c %s "$dir/output")
[ "$station" != station ] || shows "Rotor: verbunden  *Funkgerät: verbunden"  # all the time
echo "tracking screen${station:+ with rotator and radio}: ${percent}% of one core over 10 s, $((bytes / 10)) bytes a second to the terminal"
awk -v p="$percent" -v b="$bytes" 'BEGIN { exit !(p <= 0.5 && b / 10 <= 300) }'
