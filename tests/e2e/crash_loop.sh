# The crash loop, sourced by test_crash_*.sh after lib.sh: the real wellwerk
# under strace, killed (SIGKILL) at the k-th write system call on the two
# data files of one entry, for k = 1, 2, ... until the entry completes
# without the kill. After each kill both files hold their old bytes or their
# new ones, and a restart shows a count that agrees with the data and the
# index (the start's index check may rebuild the index).
#
# The test script defines:
#   CRASH_FILES        the two files, data first ("logfile.dat log.idx")
#   CRASH_RECORD_SIZE  and CRASH_KEY_SIZE: bytes per record and per key
#   enter_one NAME     from the main menu, enter one entry up to its stored prompt
#   stored_prompt      the text shown once the entry is stored
#   leave_entry        from that prompt back to the main menu
#   show_count         from the main menu, open the menu that shows the count
#   count_text N       that menu's count line for N
#   leave_count_menu   from that menu back to the main menu
#   CRASH_KEY_OFFSET, CRASH_KEY_CAPACITY, CRASH_KEY_LENGTH: where a record's
#                      key stands (a ShortString of that capacity, its first
#                      LENGTH characters), so that every key is compared with
#                      its record after each restart, by content
# and, for a change of a stored entry instead of a new one:
#   crash_step NAME    from the main menu, the change up to done_prompt
#                      (default: enter_one NAME)
#   done_prompt        the text shown once the change is stored (default:
#                      stored_prompt)
#   leave_step         from there back to the main menu (default: leave_entry)
#   search_finds KEY   from the count menu, a search by KEY finds its entry,
#                      back in the count menu; run after each restart with
#                      the key record CRASH_SEARCH_RECORD holds on disk

# Without ptrace (a container that refuses it) there is nothing to test.
if ! command -v strace >/dev/null || ! strace -qq -o /dev/null true 2>/dev/null; then
  echo "SKIP: strace cannot trace here"
  exit 77
fi

declare -F crash_step >/dev/null || crash_step() { enter_one "$@"; }
declare -F done_prompt >/dev/null || done_prompt() { stored_prompt; }
declare -F leave_step >/dev/null || leave_step() { leave_entry; }

CRASH_TOOLS="$E2E_DIR/.crash"
mkdir -p "$CRASH_TOOLS/old" "$CRASH_TOOLS/new"
CRASH_POINTS=0

# wait_either TEXT1 TEXT2 SECONDS: prints 1 or 2 for the text that appeared
# first, nothing after the timeout.
wait_either() {
  local i=0 now
  while ((i < $3 * 10)); do
    now=$(screen)
    if grep -qF -- "$1" <<<"$now"; then echo 1; return; fi
    if grep -qF -- "$2" <<<"$now"; then echo 2; return; fi
    sleep 0.1
    ((i++))
  done
}

# snapshot DIR: the scratch directory's files into DIR.
snapshot() {
  rm -f "$1"/*
  find "$E2E_DIR" -maxdepth 1 -type f -exec cp -p {} "$1"/ \;
}
# restore DIR: the scratch directory holds exactly DIR's files again.
restore() {
  find "$E2E_DIR" -maxdepth 1 -type f -delete
  cp -p "$1"/* "$E2E_DIR"/
}

# traced SYSCALL K: a wrapper that runs wellwerk under strace, killing it at
# the K-th SYSCALL on the data files (K = 0: trace the write calls only).
traced() {
  local paths="" f inject
  for f in $CRASH_FILES; do paths+=" -P $E2E_DIR/$f"; done
  if (($2 > 0)); then
    inject="-e inject=$1:signal=KILL:when=$2"
  else
    inject="-e trace=write,pwrite64,writev,pwritev,pwritev2,ftruncate,fdatasync,fsync,sync_file_range"
  fi
  cat >"$CRASH_TOOLS/traced" <<EOF
#!/bin/sh
ASAN_OPTIONS=detect_leaks=0 exec strace -f -qq -o '$CRASH_TOOLS/trace.log' $paths $inject '$WELLWERK' "\$@"
EOF
  chmod +x "$CRASH_TOOLS/traced"
}

# start_under_strace SYSCALL K: wellwerk under strace in a fresh tmux session.
start_under_strace() {
  traced "$1" "$2"
  WELLWERK="$CRASH_TOOLS/traced" start 80 25 X S
}

# keys_agree: the index holds one key per record, each equal to its
# record's key by content (bytes after a length are not compared).
keys_agree() {
  python3 - "$E2E_DIR/${CRASH_FILES%% *}" "$E2E_DIR/${CRASH_FILES##* }" "$CRASH_RECORD_SIZE" \
    "$CRASH_KEY_SIZE" "$CRASH_KEY_OFFSET" "$CRASH_KEY_CAPACITY" "$CRASH_KEY_LENGTH" <<'PY'
import sys
data, index = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
rs, ks, off, cap, length = map(int, sys.argv[3:])
def short(b, at, capacity): return b[at + 1: at + 1 + min(b[at], capacity)]
n = len(data) // rs
bad = [i + 1 for i in range(n)
       if short(data, i * rs + off, cap)[:length] != short(index, i * ks, ks - 1)]
sys.exit(1 if bad or len(index) // ks != n else 0)
PY
}

# key_of N: the key record N holds in the data file.
key_of() {
  python3 - "$E2E_DIR/${CRASH_FILES%% *}" "$1" "$CRASH_RECORD_SIZE" "$CRASH_KEY_OFFSET" \
    "$CRASH_KEY_CAPACITY" "$CRASH_KEY_LENGTH" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
n, rs, off, cap, length = map(int, sys.argv[2:])
at = (n - 1) * rs + off
print(data[at + 1: at + 1 + min(data[at], cap)][:length].decode("latin-1"))
PY
}

# consistent_after_restart LABEL: each data file old or new; a restart shows
# a count equal to the records and to the keys, every key its record's.
consistent_after_restart() {
  local label=$1 data index records keys
  read -r data index <<<"$CRASH_FILES"
  for f in $data $index; do
    check "$label: $f holds the old or the new bytes" \
      bash -c 'cmp -s "$1" "$2" || cmp -s "$1" "$3"' _ "$E2E_DIR/$f" "$CRASH_TOOLS/old/$f" \
      "$CRASH_TOOLS/new/$f"
  done
  for f in "$CRASH_TOOLS"/old/*; do
    case " $CRASH_FILES " in *" $(basename "$f") "*) continue ;; esac
    check "$label: $(basename "$f") untouched" cmp -s "$f" "$E2E_DIR/$(basename "$f")"
  done
  start 80 25 X S
  wait_for "Bitte Ihre Wahl ?" 15 || return
  show_count
  records=$(($(stat -c %s "$E2E_DIR/$data") / CRASH_RECORD_SIZE))
  check "$label: the restart counts $records" wait_for "$(count_text "$records")" 10
  keys=$(($(stat -c %s "$E2E_DIR/$index") / CRASH_KEY_SIZE))
  check "$label: $index holds $records keys ($keys)" test "$keys" = "$records"
  check "$label: $index whole keys only" test "$(($(stat -c %s "$E2E_DIR/$index") % CRASH_KEY_SIZE))" = 0
  check "$label: $data whole records only" \
    test "$(($(stat -c %s "$E2E_DIR/$data") % CRASH_RECORD_SIZE))" = 0
  check "$label: $index is the new or the old one after the restart" \
    bash -c 'cmp -s "$1" "$2" || cmp -s "$1" "$3"' _ "$E2E_DIR/$index" "$CRASH_TOOLS/old/$index" \
    "$CRASH_TOOLS/new/$index"
  check "$label: every key in $index is its record's" keys_agree
  if [ -n "${CRASH_SEARCH_RECORD:-}" ]; then
    local key
    key=$(key_of "$CRASH_SEARCH_RECORD")
    check "$label: a search by $key finds it" search_finds "$key"
  fi
  leave_count_menu
  keys X
  check "$label: the restart ends cleanly" wait_for "EXIT=0" 10
}

# crash_loop FIRST SECOND: FIRST entered and stored normally (the old
# state), SECOND entered under the crash loop.
crash_loop() {
  local first=$1 second=$2 syscall k outcome calls
  start 80 25 X S
  check "setup: main menu" wait_for "Bitte Ihre Wahl ?" 15
  enter_one "$first"
  check "setup: $first stored" wait_for "$(stored_prompt)" 10
  leave_entry
  keys X
  check "setup: ends" wait_for "EXIT=0" 10
  snapshot "$CRASH_TOOLS/old"

  # The reference run: the new state, and the calls the write path makes.
  start_under_strace trace 0
  check "reference: main menu" wait_for "Bitte Ihre Wahl ?" 15
  crash_step "$second"
  check "reference: $second stored" wait_for "$(done_prompt)" 10
  leave_step
  keys X
  check "reference: ends" wait_for "EXIT=0" 10
  snapshot "$CRASH_TOOLS/new"
  calls=$(sed -n 's/^[0-9 ]*\([a-z0-9_]*\)(.*/\1/p' "$CRASH_TOOLS/trace.log" | sort -u | tr '\n' ' ')
  echo "write path: $calls"
  check "the write path uses write and fdatasync only ($calls)" \
    bash -c '[ -n "$1" ] && ! grep -qvE "^(write|fdatasync)$" <<<"$(tr " " "\n" <<<"$1" | sed "/^$/d")"' \
    _ "$calls"
  check "the new state differs from the old" bash -c '! cmp -s "$1" "$2"' _ \
    "$CRASH_TOOLS/old/${CRASH_FILES%% *}" "$CRASH_TOOLS/new/${CRASH_FILES%% *}"

  for syscall in write fdatasync; do
    for ((k = 1; k < 50; k++)); do
      restore "$CRASH_TOOLS/old"
      start_under_strace "$syscall" "$k"
      if ! wait_for "Bitte Ihre Wahl ?" 15; then break; fi
      crash_step "$second"
      outcome=$(wait_either "$(done_prompt)" "EXIT=137" 10)
      if [ "$outcome" = 1 ]; then
        # No kill: the entry is complete, and nothing more to try.
        leave_step
        keys X
        check "$syscall $k: ends" wait_for "EXIT=0" 10
        for f in $CRASH_FILES; do
          check "$syscall $k: no kill, $f holds the new bytes" cmp -s "$E2E_DIR/$f" "$CRASH_TOOLS/new/$f"
        done
        echo "$syscall: entry completes at k = $k ($((k - 1)) crash points)"
        break
      fi
      check "$syscall $k: killed" test "$outcome" = 2 || break
      CRASH_POINTS=$((CRASH_POINTS + 1))
      consistent_after_restart "$syscall $k"
    done
    check "$syscall: the loop reached a run without a kill" test "$outcome" = 1
  done
  echo "crash points tried: $CRASH_POINTS"
}
