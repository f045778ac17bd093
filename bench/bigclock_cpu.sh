#!/usr/bin/env bash
# CPU time of wellwerk while it shows the big clock (main-menu entry 9) for
# 10 s under tmux. The clock polls the keyboard; each poll lets the terminal
# wait, so this must stay below 1% of one core.
# Usage: bench/bigclock_cpu.sh path/to/wellwerk
set -euo pipefail
source "$(dirname "$0")/cpu_of_process.sh"
bin=$(readlink -f "${1:?usage: $0 path/to/wellwerk}")
dir=$(mktemp -d)
sock="wellwerk-bench-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" "TERM=tmux-256color '$bin' X"
shows() {
  for _ in $(seq 100); do
    tmux -L "$sock" capture-pane -p | grep -q "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed: $1" >&2
  exit 2
}
shows "Bitte Ihre Wahl"
tmux -L "$sock" send-keys 9
shows "Ende der Uhr mit ESC"
pid=$(pgrep -P "$(tmux -L "$sock" display-message -p '#{pane_pid}')" -f "$bin" || tmux -L "$sock" display-message -p '#{pane_pid}')
percent=$(cpu_percent "$pid" 10)
shows "Ende der Uhr mit ESC"  # still the clock at the end of the measurement
echo "big clock: ${percent}% of one core over 10 s"
awk -v p="$percent" 'BEGIN { exit !(p < 1.0) }'
