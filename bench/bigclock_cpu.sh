#!/usr/bin/env bash
# CPU time of wellwerk while it shows the big clock (main-menu entry 9) for
# 10 s under tmux. Between the seconds the terminal waits for a key until
# the next second, as on the tracking screen: at most 0.1% of one core.
# Usage: bench/bigclock_cpu.sh path/to/wellwerk
source "$(dirname "$0")/lib.sh"
shows "Bitte Ihre Wahl"
tmux -L "$sock" send-keys 9
shows "Ende der Uhr mit ESC"
percent=$(cpu_percent "$(wellwerk_pid)" 10)
shows "Ende der Uhr mit ESC"  # still the clock at the end of the measurement
echo "big clock: ${percent}% of one core over 10 s"
awk -v p="$percent" 'BEGIN { exit !(p <= 0.1) }'
