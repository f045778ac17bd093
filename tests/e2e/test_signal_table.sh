#!/usr/bin/env bash
# The signal table: every signal whose default action ends a process (found
# here by sending each one to a child at its defaults, not from a list),
# sent from outside to wellwerk in the main menu (in mouse mode) and in a
# QSO entry field. Each time the program ends as the signal would end it,
# the terminal modes are those before the start (stty -g), the alternate
# screen and mouse reporting are off and the cursor is shown. SIGPIPE and
# SIGXFSZ, which the program turns into write errors, leave it running.
# The sessions run side by side, each in a directory of its own.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8

mapfile -t SIGNALS < <(python3 - <<'PY'
import signal, subprocess, time
for sig in range(1, signal.SIGRTMAX + 1):
    if sig == signal.SIGKILL or 32 <= sig < signal.SIGRTMIN:
        continue  # nothing can catch the one; the C library keeps the others
    child = subprocess.Popen(["sleep", "5"])
    time.sleep(0.02)
    child.send_signal(sig)
    try:
        ended = child.wait(timeout=0.5) == -sig
    except subprocess.TimeoutExpired:
        ended = False
    if child.poll() is None:
        child.kill()
        child.wait()
    if ended:
        print(sig)
PY
)
echo "terminating signals: ${#SIGNALS[@]} (${SIGNALS[*]})"
check "the real-time signals are among them" test "${#SIGNALS[@]}" -ge 50

SESSIONS=()
sock() { echo "$E2E_BASE-sig-$1"; }
cleanup_sessions() {
  local s
  for s in "${SESSIONS[@]}"; do tmux -L "$(sock "$s")" kill-server 2>/dev/null; done
  e2e_cleanup
}
trap cleanup_sessions EXIT

# open_session NAME ARGS...: wellwerk in a session and a directory of its own.
open_session() {
  local name=$1 dir="$E2E_DIR/$1"
  shift
  SESSIONS+=("$name")
  mkdir -p "$dir"
  tmux -L "$(sock "$name")" -f /dev/null new-session -d -s e2e -x 80 -y 25 -c "$dir" \
    "TERM=tmux-256color; export TERM; before=\$(stty -g) && '$WELLWERK' $*; echo \"EXIT=\$?\"; [ \"\$(stty -g)\" = \"\$before\" ] && echo STTY=same || echo STTY=changed; stty -a | tr -s ' ;' '\n' | grep -E '^-?(echo|icanon)$' | sort | tr '\n' ' '; echo; exec sleep 600"
  tmux -L "$(sock "$name")" set-option -g remain-on-exit on >/dev/null
}
# In session NAME: its screen, keys, a pane flag, a wait for a text.
in_screen() { tmux -L "$(sock "$1")" capture-pane -p -t e2e; }
in_keys() {
  local name=$1
  shift
  tmux -L "$(sock "$name")" send-keys -t e2e "$@"
}
in_flag() { tmux -L "$(sock "$1")" display-message -p -t e2e "#{$2}"; }
in_wait() {
  local i=0
  while ((i < $3 * 10)); do
    in_screen "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
    ((i++))
  done
  echo "    [$1] timed out waiting for: $2"
  in_screen "$1" | sed 's/^/    |/'
  return 1
}
in_pid() { pgrep -P "$(tmux -L "$(sock "$1")" display-message -p -t e2e '#{pane_pid}')" -f "$WELLWERK"; }
mouse_on() { [ "$(in_flag "$1" mouse_any_flag)$(in_flag "$1" mouse_all_flag)" != 00 ]; }
mouse_off() { [ "$(in_flag "$1" mouse_any_flag)$(in_flag "$1" mouse_all_flag)" = 00 ]; }

# reach NAME: the session's place: the main menu in mouse mode, or the
# call field of a QSO entry with two letters typed.
reach() {
  case $1 in
    menu-*) in_wait "$1" "* Wellwerk QQ0QQ *" 20 && wait_until 5 mouse_on "$1" ;;
    entry-*)
      in_wait "$1" "Bitte Ihre Wahl ?" 20 || return
      in_keys "$1" 2
      in_wait "$1" "Bisher gespeicherte QSO" 5 || return
      in_keys "$1" 1
      in_wait "$1" "* Dateneingabe Logbuchverwaltung *" 5 || return
      in_keys "$1" -l qq
      in_wait "$1" "Rufzeichen..................: qq" 5
      ;;
  esac
}

reached() { reach "$1" && [ "$(in_flag "$1" alternate_on)" = 1 ]; }

BATCH=12
tried=0
for ((first = 0; first < ${#SIGNALS[@]}; first += BATCH)); do
  batch=("${SIGNALS[@]:first:BATCH}")
  for sig in "${batch[@]}"; do
    open_session "menu-$sig"
    open_session "entry-$sig" X S
  done
  for sig in "${batch[@]}"; do
    name=$(kill -l "$sig")
    for where in menu entry; do
      s="$where-$sig"
      if ! check "$name in the $where: reached, alternate screen on" reached "$s"; then continue; fi
      pid=$(in_pid "$s")
      kill "-$sig" "$pid"
      if [ "$name" = PIPE ] || [ "$name" = XFSZ ]; then
        sleep 0.5
        check "$name in the $where: the program lives on" kill -0 "$pid"
        if [ "$where" = menu ]; then kill -TERM "$pid"; else kill -HUP "$pid"; fi
        continue
      fi
      check "$name in the $where: ends as $name would ($((128 + sig)))" \
        in_wait "$s" "EXIT=$((128 + sig))" 5
      check "$name in the $where: the terminal modes as before" in_wait "$s" "STTY=same" 2
      check "$name in the $where: echo and icanon on" in_wait "$s" "echo icanon" 2
      check "$name in the $where: the alternate screen left" test "$(in_flag "$s" alternate_on)" = 0
      check "$name in the $where: mouse reporting off" mouse_off "$s"
      check "$name in the $where: the cursor shown" test "$(in_flag "$s" cursor_flag)" = 1
      tried=$((tried + 1))
    done
  done
  for sig in "${batch[@]}"; do
    for where in menu entry; do tmux -L "$(sock "$where-$sig")" kill-server 2>/dev/null; done
  done
done
echo "signal cases: $tried"
finish
