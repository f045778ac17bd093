#!/usr/bin/env bash
# CPU time of wellwerk while it shows the big clock (main-menu entry 9) for
# 10 s under tmux. The clock polls the keyboard; each poll lets the terminal
# wait, so this must stay below 1% of one core.
# Usage: bench/bigclock_cpu.sh path/to/wellwerk
source "$(dirname "$0")/lib.sh"
shows "Bitte Ihre Wahl"
tmux -L "$sock" send-keys 9
shows "Ende der Uhr mit ESC"
percent=$(cpu_percent "$(wellwerk_pid)" 10)
shows "Ende der Uhr mit ESC"  # still the clock at the end of the measurement
echo "big clock: ${percent}% of one core over 10 s"
below_one_percent "$percent"
