#!/usr/bin/env bash
# CPU time and terminal output of the clock-synchronous tracking screen over
# 10 s under tmux, for the worked element set seen from JO40AA. The screen is
# reached through wellwerk-tracking-probe (built beside wellwerk) while the
# satellite menus are not there. Between the seconds the terminal waits for
# a key until the next second; the display changes once a second.
# Aims: at most 0.5% of one core, at most 300 bytes a second to the terminal.
# Usage: bench/tracking_cpu.sh path/to/wellwerk-tracking-probe
bench_setup() {
  python3 - "$1" <<'PY'
import struct, sys
d = sys.argv[1]
open(d + "/QTH.dat", "wb").write(bytes([6]) + b"JO40AA")
values = (126350.5, 51.64, 120.5, 0.0005, 90, 270, 15.5, 0, 50000, 16, 12, 126, 1, 110, 145, 256)
open(d + "/OSCAR14.DAT", "wb").write(struct.pack("<16d", *values))
PY
}
BENCH_ARGS="track OSCAR14 OSCAR14.DAT"
source "$(dirname "$0")/lib.sh"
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
