#!/usr/bin/env bash
# CPU time of wellwerk while the EME menu's clock-synchronous Moon display
# (main menu 5, then 3) runs for 10 s under tmux. Between the seconds the
# terminal waits for a key, so this must stay far below 1% of one core.
# Usage: bench/eme_clock_cpu.sh path/to/wellwerk
source "$(dirname "$0")/lib.sh"
shows "Bitte Ihre Wahl"
tmux -L "$sock" send-keys 5
shows "Wellwerk EME Optionen"
tmux -L "$sock" send-keys 3
shows "Ende mit Taste ESC"
percent=$(cpu_percent "$(wellwerk_pid)" 10)
shows "Ende mit Taste ESC"  # still the display at the end of the measurement
echo "EME clock display: ${percent}% of one core over 10 s"
below_one_percent "$percent"
