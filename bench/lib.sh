# Shared by the whole-process benchmarks: wellwerk in a tmux server of its
# own, waiting for a screen text, and the CPU share of a process.
set -euo pipefail
bin=$(readlink -f "${1:?usage: $0 path/to/wellwerk}")
dir=$(mktemp -d)
sock="wellwerk-bench-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$dir"' EXIT
# A script may prepare files in the directory first (bench_setup DIR) and
# start the binary with other arguments (BENCH_ARGS).
if declare -F bench_setup >/dev/null; then bench_setup "$dir"; fi
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 -c "$dir" "TERM=tmux-256color '$bin' ${BENCH_ARGS:-X}"

# shows TEXT: waits up to 10 s until the screen shows TEXT.
shows() {
  for _ in $(seq 100); do
    tmux -L "$sock" capture-pane -p | grep -q "$1" && return 0
    sleep 0.1
  done
  echo "the screen never showed: $1" >&2
  exit 2
}

wellwerk_pid() {
  local pane
  pane=$(tmux -L "$sock" display-message -p '#{pane_pid}')
  pgrep -P "$pane" -f "$bin" || echo "$pane"
}

# cpu_percent PID SECONDS: percent of one core that PID used over SECONDS
# (user + system time from /proc, in clock ticks).
cpu_percent() {
  local pid=$1 seconds=$2 hz before after
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

# below_one_percent PERCENT: the exit status of the benchmark.
below_one_percent() { awk -v p="$1" 'BEGIN { exit !(p < 1.0) }'; }
