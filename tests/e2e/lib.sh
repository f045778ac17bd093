# Helpers for the end-to-end tests: the real binary in its own tmux server.
# Source this file; $1 of the test script is the wellwerk binary.
set -u
WELLWERK=${1:?usage: $0 path/to/wellwerk}
WELLWERK=$(readlink -f "$WELLWERK")
E2E_BASE="wellwerk-e2e-$$-$RANDOM"
E2E_STARTS=0
E2E_SOCKET="$E2E_BASE-0"
E2E_DIR=$(mktemp -d /tmp/wellwerk-e2e-XXXXXX)
E2E_FAILED=0

e2e_cleanup() {
  local n
  for ((n = 0; n <= E2E_STARTS; n++)); do tmux -L "$E2E_BASE-$n" kill-server 2>/dev/null; done
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

# start [columns rows] [args...]: wellwerk in a fresh tmux session in E2E_DIR.
# The pane stays open after the program ends so its last screen can be read.
start() {
  local cols=${1:-80} rows=${2:-25}
  shift 2 || true
  # Each start gets a tmux server of its own.
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null
  E2E_STARTS=$((E2E_STARTS + 1))
  E2E_SOCKET="$E2E_BASE-$E2E_STARTS"
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -s e2e -x "$cols" -y "$rows" \
    -c "$E2E_DIR" "TERM=tmux-256color; export TERM; cd '$E2E_DIR' && before=\$(stty -g) && '$WELLWERK' $*; echo \"EXIT=\$?\"; [ \"\$(stty -g)\" = \"\$before\" ] && echo STTY=same || echo STTY=changed; stty -a | tr -s ' ;' '\n' | grep -E '^-?(echo|icanon)$' | sort | tr '\n' ' '; echo; exec sleep 600"
  tmux -L "$E2E_SOCKET" set-option -g remain-on-exit on >/dev/null
}

# pane_flag NAME: a tmux pane format flag (alternate_on, cursor_flag,
# mouse_any_flag ...) of the test's pane, 0 or 1.
pane_flag() { tmux -L "$E2E_SOCKET" display-message -p -t e2e "#{$1}"; }

# keys ARGS...: tmux send-keys (key names like Enter, Escape, F1, or -l text)
keys() { tmux -L "$E2E_SOCKET" send-keys -t e2e "$@"; }

# screen: the pane's text; screen_e: with colour escapes
screen() { tmux -L "$E2E_SOCKET" capture-pane -p -t e2e; }
screen_e() { tmux -L "$E2E_SOCKET" capture-pane -p -e -t e2e; }
row() { screen | sed -n "${1}p"; }

# wait_for TEXT [seconds]: until the screen shows TEXT; fails after timeout.
wait_for() {
  local text=$1 limit=${2:-10} i=0
  while ((i < limit * 10)); do
    if screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
    ((i++))
  done
  echo "FAIL: timed out waiting for: $text"
  screen | sed 's/^/    |/'
  E2E_FAILED=1
  return 1
}

# wait_until SECONDS COMMAND...: until COMMAND succeeds (run again each
# tenth of a second); its status at the end.
wait_until() {
  local limit=$1 i=0
  shift
  while ((i < limit * 10)); do
    "$@" && return 0
    sleep 0.1
    ((i++))
  done
  "$@"
}

# settle: until the screen has stayed the same for 0.3 s (at most 5 s), so a
# check that something did NOT happen looks after the program has reacted.
settle() {
  local last now same=0 i=0
  last=$(screen_e)
  while ((i < 50 && same < 3)); do
    sleep 0.1
    now=$(screen_e)
    if [ "$now" = "$last" ]; then ((same++)); else same=0; fi
    last=$now
    ((i++))
  done
}

# check NAME CONDITION...: runs the test command; records a failure.
check() {
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
  else
    echo "FAIL: $name"
    screen | sed 's/^/    |/'
    E2E_FAILED=1
  fi
}

# row_is N TEXT: row N of the screen equals TEXT exactly (trailing blanks ignored).
row_is() {
  local got
  got=$(row "$1" | sed 's/[[:space:]]*$//')
  [ "$got" = "$(printf '%s' "$2" | sed 's/[[:space:]]*$//')" ] || {
    echo "    row $1: got      [$got]"
    echo "    row $1: expected [$2]"
    return 1
  }
}

# The pid of this test's wellwerk (tests run in parallel: never pgrep by name).
pid_of_wellwerk() {
  local shell_pid
  shell_pid=$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{pane_pid}')
  pgrep -P "$shell_pid" -f "$WELLWERK"
}

# framed_row COLUMN TEXT: a row inside the frame with TEXT from COLUMN on
# (${#text} counts characters under a UTF-8 LC_ALL).
framed_row() {
  local column=$1 text=$2
  printf '║%*s%s%*s║' $((column - 2)) '' "$text" $((80 - column - ${#text})) ''
}

# files_state DIR: the names and sizes of the files in DIR and a checksum
# of their contents, to see that a refused operation left it as it was.
files_state() { (cd "$1" && find . -maxdepth 1 -type f -printf '%f %s\n' | sort && cat ./* 2>/dev/null | md5sum); }

finish() {
  if ((E2E_FAILED)); then
    echo "end-to-end test FAILED"
    exit 1
  fi
  echo "end-to-end test passed"
  exit 0
}
