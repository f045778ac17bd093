#!/usr/bin/env bash
# CPU time and terminal output of the clock-synchronous tracking screen over
# 10 s under tmux, reached through the real wellwerk's menus from an empty
# directory: own locator JO40AA (main menu 8), the clock at the worked
# moment 17.12.2026 05:18:00 UTC (main menu 7), the worked element set
# typed for UOSAT 14 in the satellite menu's entry screens, then UOSAT 14
# with program option 1. Between the seconds the terminal waits for a key
# until the next second; the display changes once a second.
# Aims: at most 0.5% of one core, at most 300 bytes a second to the terminal.
# Usage: bench/tracking_cpu.sh path/to/wellwerk
BENCH_ARGS="X S"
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
tmux -L "$sock" pipe-pane -o "cat > '$dir/output'"
percent=$(cpu_percent "$(wellwerk_pid)" 10)
tmux -L "$sock" pipe-pane
shows "Orbit-Daten"  # still the tracking screen at the end of the measurement
bytes=$(stat -c %s "$dir/output")
echo "tracking screen: ${percent}% of one core over 10 s, $((bytes / 10)) bytes a second to the terminal"
awk -v p="$percent" -v b="$bytes" 'BEGIN { exit !(p <= 0.5 && b / 10 <= 300) }'
