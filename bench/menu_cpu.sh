#!/usr/bin/env bash
# CPU time of wellwerk while it waits in the main menu for 10 s under tmux.
# Usage: bench/menu_cpu.sh path/to/wellwerk
set -euo pipefail
source "$(dirname "$0")/cpu_of_process.sh"
bin=$(readlink -f "${1:?usage: $0 path/to/wellwerk}")
dir=$(mktemp -d)
sock="wellwerk-bench-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" "TERM=tmux-256color '$bin' X"
for _ in $(seq 100); do
  tmux -L "$sock" capture-pane -p | grep -q "Bitte Ihre Wahl" && break
  sleep 0.1
done
pid=$(pgrep -P "$(tmux -L "$sock" display-message -p '#{pane_pid}')" -f "$bin" || tmux -L "$sock" display-message -p '#{pane_pid}')
percent=$(cpu_percent "$pid" 10)
echo "main menu: ${percent}% of one core over 10 s"
awk -v p="$percent" 'BEGIN { exit !(p < 1.0) }'
