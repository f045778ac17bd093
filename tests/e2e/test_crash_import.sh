#!/usr/bin/env bash
# The crash loop over an ADIF import: wellwerk-adif killed (SIGKILL) at the
# k-th write, flush, rename or removal on the logbook's files and the
# import marker, for k = 1, 2, ... until the import completes. After each
# kill the next start of wellwerk undoes what the import had begun and
# says so: the logbook holds the old QSOs or all the new ones, nothing
# between.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"
CRASH_FILES="logfile.dat log.idx logfile.ext logfile.imp"
source "$(dirname "$0")/crash_loop.sh"

# The old logbook: the sample log, a QSO of it with kept values.
python3 "$(dirname "$0")/adif_sample_log.py" "$E2E_DIR"
cat >"$CRASH_TOOLS/first.adi" <<'ADI'
<CALL:11>DL/QQ1ABC/P<QSO_DATE:8>20261201<TIME_ON:4>1000<BAND:3>20m<MODE:3>SSB<COMMENT:3>old<EOR>
ADI
cat >"$CRASH_TOOLS/new.adi" <<'ADI'
<CALL:12>QQ9/QQ2ABC/P<QSO_DATE:8>20261224<TIME_ON:4>1200<BAND:3>40m<MODE:6>OLIVIA<NAME:12>Hans-Joachim<EOR>
<CALL:5>QQ3CD<QSO_DATE:8>20261224<TIME_ON:4>1201<BAND:3>40m<MODE:2>CW<EOR>
<CALL:5>QQ4EF<QSO_DATE:8>20261224<TIME_ON:6>120230<FREQ:7>7.03125<MODE:2>CW<COMMENT:4>tnx!<EOR>
ADI
(cd "$E2E_DIR" && "$ADIF" import "$CRASH_TOOLS/first.adi" 2>/dev/null)
check "setup: the old logbook with kept values" test -s "$E2E_DIR/logfile.ext"
rm -f "$E2E_DIR/color.dat"
snapshot "$CRASH_TOOLS/old"

# run_import SYSCALL K: the import under strace, killed at the K-th SYSCALL
# (K = 0: traced only); the exit status. strace matches the files by their
# descriptors; a rename or removal names the marker by a relative path,
# which it does not match, so those two are counted over all files: the
# import renames and removes nothing else.
run_import() {
  local keep=$WELLWERK files=$CRASH_FILES
  case $1 in rename | unlink) CRASH_FILES="" ;; esac
  WELLWERK=$ADIF traced "$1" "$2"
  WELLWERK=$keep
  CRASH_FILES=$files
  # (The shell's own word on the kill goes nowhere.)
  (cd "$E2E_DIR" && "$CRASH_TOOLS/traced" import "$CRASH_TOOLS/new.adi" >/dev/null \
    2>"$CRASH_TOOLS/err.txt"; exit) 2>/dev/null
}

run_import trace 0
check "reference: the import completes" test $? = 0
snapshot "$CRASH_TOOLS/new"
calls=$(sed -n 's/^[0-9 ]*\([a-z0-9_]*\)(.*/\1/p' "$CRASH_TOOLS/trace.log" | sort -u | tr '\n' ' ')
echo "write path: $calls"
check "reference: three new QSOs" test \
  "$(($(stat -c %s "$CRASH_TOOLS/new/logfile.dat") - $(stat -c %s "$CRASH_TOOLS/old/logfile.dat")))" = 219
check "reference: no marker left" test ! -e "$CRASH_TOOLS/new/logfile.imp"

# The import's files are written through their descriptors only (and the
# marker renamed into place and removed).
check "reference: write and fdatasync only" bash -c \
  '! grep -qvE "^(write|fdatasync)$" <<<"$(tr " " "\n" <<<"$1" | sed "/^$/d")"' _ "$calls"

same_as() { cmp -s "$E2E_DIR/$2" "$CRASH_TOOLS/$1/$2" || { [ ! -e "$E2E_DIR/$2" ] && [ ! -e "$CRASH_TOOLS/$1/$2" ]; }; }
# whole STATE: the logbook's three files all as in STATE.
whole() { same_as "$1" logfile.dat && same_as "$1" log.idx && same_as "$1" logfile.ext; }
old_or_new() { whole old || whole new; }
# The count of QSOs removed: none when the kill came before the records.
count_said() { screen | grep -qE "\((0|3) QSOs entfernt\)"; }

for syscall in write fdatasync rename unlink; do
  for ((k = 1; k < 30; k++)); do
    restore "$CRASH_TOOLS/old"
    run_import "$syscall" "$k"
    rc=$?
    if [ "$rc" = 0 ]; then
      check "$syscall $k: no kill, the new logbook" whole new
      echo "$syscall: the import completes at k = $k ($((k - 1)) crash points)"
      break
    fi
    check "$syscall $k: killed" test "$rc" = 137 || break
    CRASH_POINTS=$((CRASH_POINTS + 1))
    had_marker=0
    [ -e "$E2E_DIR/logfile.imp" ] && had_marker=1
    start 80 25 X S
    if ((had_marker)); then
      check "$syscall $k: the start undoes the import and says so" \
        wait_for "Ein abgebrochener ADIF-Import wurde zurückgenommen:" 15
      check "$syscall $k: with the count" wait_until 3 count_said
    fi
    check "$syscall $k: main menu" wait_for "Bitte Ihre Wahl ?" 15
    keys X
    check "$syscall $k: ends" wait_for "EXIT=0" 10
    check "$syscall $k: the old logbook or all of the new one" old_or_new
    check "$syscall $k: no marker" test ! -e "$E2E_DIR/logfile.imp"
  done
  check "$syscall: the loop reached a run without a kill" test "$rc" = 0
done
echo "crash points tried: $CRASH_POINTS"
check "a kill at each block write, flush, rename and removal" test "$CRASH_POINTS" -ge 8
finish
