#!/usr/bin/env bash
# The companions as writers beside each other and beside wellwerk: 40
# wellwerk-tle side by side, each with its own satellite, all in
# satname.dat; wellwerk-tle waiting for the directory's lock and refusing
# while wellwerk holds it; wellwerk-tle and an ADIF import under a file-size
# limit (a message, status 2, nothing torn, no stray file); the export into
# each kind of target; element files that are links written through.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
TLE=$(dirname "$WELLWERK")/wellwerk-tle
ADIF=$(dirname "$WELLWERK")/wellwerk-adif
export ASAN_OPTIONS=detect_leaks=0

# A published set under another name line, so that each run has its own
# satellite: tle_for NAME.
tle_for() {
  printf '%s\n%s\n%s\n' "$1" \
    "1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996" \
    "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382"
}
expect() {
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else
    echo "FAIL: $name"
    E2E_FAILED=1
  fi
}
names_in_register() {
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
for i in range(0, len(data) - 255, 256):
    print(data[i + 1:i + 1 + data[i]].decode("latin-1"))
PY
}
stray_files() { ls -A "$1" | grep -E 'new~' || true; }

# --- 40 wellwerk-tle side by side ---
SIDE="$E2E_DIR/side"
mkdir -p "$SIDE"
for n in $(seq -w 1 40); do tle_for "SAT$n" >"$SIDE/sat$n.txt"; done
for n in $(seq -w 1 40); do
  (cd "$SIDE" && "$TLE" "sat$n.txt" >"out$n" 2>"err$n"; echo $? >"status$n") &
done
wait
ok=0
for n in $(seq -w 1 40); do
  if [ "$(cat "$SIDE/status$n")" = 0 ]; then
    ok=$((ok + 1))
    expect "side by side: SAT$n reported stored and registered" \
      grep -qx "SAT$n" <(names_in_register "$SIDE/satname.dat")
  else
    expect "side by side: SAT$n refused with a reason" test -s "$SIDE/err$n"
  fi
done
echo "side by side: $ok of 40 stored"
expect "side by side: every run stored (the lock waits its turn)" test "$ok" = 40
expect "side by side: 40 whole names, none twice" \
  test "$(names_in_register "$SIDE/satname.dat" | sort -u | wc -l),$(stat -c %s "$SIDE/satname.dat")" = "40,10240"
expect "side by side: no stray file" test -z "$(stray_files "$SIDE")"

# --- refused while wellwerk holds the lock ---
start 80 25 X S
check "wellwerk runs" wait_for "Bitte Ihre Wahl ?" 15
tle_for LOCKED >"$E2E_DIR/locked.txt"
began=$(date +%s)
(cd "$E2E_DIR" && "$TLE" locked.txt >"$E2E_DIR/out.txt" 2>"$E2E_DIR/err.txt")
status=$?
waited=$(($(date +%s) - began))
expect "locked: status 2 after waiting ($waited s)" test "$status,$((waited >= 9))" = "2,1"
expect "locked: the message says why" grep -q "das Datenverzeichnis ist belegt" "$E2E_DIR/err.txt"
expect "locked: nothing written" test ! -e "$E2E_DIR/LOCKED.DAT" -a ! -e "$E2E_DIR/satname.dat"
keys X
check "wellwerk ends" wait_for "EXIT=0" 10
run_tle_released() { (cd "$E2E_DIR" && "$TLE" locked.txt >/dev/null 2>&1); }
expect "released: the same import then goes through" run_tle_released

# --- under a file-size limit ---
LIMIT="$E2E_DIR/limit"
mkdir -p "$LIMIT"
tle_for FIRST >"$LIMIT/first.txt"
(cd "$LIMIT" && "$TLE" first.txt >/dev/null 2>&1)
# A day newer: the epoch's digit and the line's checksum one more.
tle_for FIRST | sed 's/26314.17503267\(.*\)9996$/26315.17503267\19997/' >"$LIMIT/newer.txt"
tle_for SECOND >"$LIMIT/second.txt"
sums() { (cd "$LIMIT" && md5sum FIRST.DAT FIRST.TLE satname.dat logfile.dat log.idx 2>/dev/null); }
before=$(sums)
# 100 bytes: neither the new two lines (written first) nor a new element
# file fit.
(cd "$LIMIT" && prlimit --fsize=100 "$TLE" newer.txt >out.txt 2>err.txt)
expect "limit, element file: status 2" test $? = 2
expect "limit, element file: a message" grep -qE "FIRST\.(TLE|DAT): nicht geschrieben" "$LIMIT/err.txt"
expect "limit, element file: the old file kept" test "$(sums)" = "$before"
expect "limit, element file: no stray file" test -z "$(stray_files "$LIMIT")"
# 300 bytes: the element file fits, the second name in satname.dat not.
(cd "$LIMIT" && prlimit --fsize=300 "$TLE" second.txt >out.txt 2>err.txt)
expect "limit, register: status 2" test $? = 2
expect "limit, register: a message" grep -q "satname.dat: SECOND nicht eingetragen" "$LIMIT/err.txt"
expect "limit, register: satname.dat not torn" \
  test "$(stat -c %s "$LIMIT/satname.dat"):$(names_in_register "$LIMIT/satname.dat")" = "256:FIRST"
expect "limit, register: no stray file" test -z "$(stray_files "$LIMIT")"

# An ADIF import of 200 QSOs onto a log of one, the limit reached after a
# few dozen: nothing stored.
python3 - "$LIMIT" <<'PY'
import sys
d = sys.argv[1]
def qso(n):
    call = "QQ%dAB" % n
    return "<CALL:%d>%s<QSO_DATE:8>20261222<TIME_ON:4>%02d%02d<BAND:2>2m<MODE:3>SSB<EOR>\n" % (
        len(call), call, n // 60, n % 60)
open(d + "/one.adi", "w").write(qso(0))
open(d + "/many.adi", "w").write("".join(qso(n) for n in range(1, 201)))
PY
(cd "$LIMIT" && "$ADIF" import one.adi >/dev/null 2>&1)
expect "import: the log holds one QSO" test "$(stat -c %s "$LIMIT/logfile.dat")" = 73
before=$(sums)
(cd "$LIMIT" && prlimit --fsize=3000 "$ADIF" import many.adi >out.txt 2>err.txt)
expect "limit, import: status 2" test $? = 2
expect "limit, import: a message" test -s "$LIMIT/err.txt"
expect "limit, import: nothing stored, nothing torn" test "$(sums)" = "$before"
expect "limit, import: no stray file" test -z "$(stray_files "$LIMIT")"
(cd "$LIMIT" && "$ADIF" import many.adi >/dev/null 2>&1)
expect "without the limit the import stores all 200" \
  test "$(stat -c %s "$LIMIT/logfile.dat"),$(stat -c %s "$LIMIT/log.idx")" = "$((201 * 73)),$((201 * 9))"

# --- the export's targets ---
(cd "$LIMIT" && "$ADIF" export - >"$E2E_DIR/expected.adi" 2>/dev/null)
no_stamp() { grep -v '^<CREATED_TIMESTAMP:' "$1"; }
same_export() { [ "$(no_stamp "$1")" = "$(no_stamp "$E2E_DIR/expected.adi")" ]; }
expect "export -: the log as ADIF" test "$(grep -c '<EOR>' "$E2E_DIR/expected.adi")" = 201
(cd "$LIMIT" && "$ADIF" export /dev/null 2>/dev/null)
expect "export to a character device: written into, status 0" test $? = 0
expect "export to a character device: /dev/null still one" test -c /dev/null
mkfifo "$LIMIT/pipe.adi"
cat "$LIMIT/pipe.adi" >"$E2E_DIR/from_pipe.adi" &
reader=$!
(cd "$LIMIT" && timeout 20 "$ADIF" export pipe.adi 2>/dev/null)
expect "export to a FIFO: status 0" test $? = 0
wait "$reader"
expect "export to a FIFO: the reader got the log" same_export "$E2E_DIR/from_pipe.adi"
expect "export to a FIFO: still a FIFO" test -p "$LIMIT/pipe.adi"
echo old >"$LIMIT/real.adi"
ln -s real.adi "$LIMIT/link.adi"
(cd "$LIMIT" && "$ADIF" export link.adi 2>/dev/null)
expect "export to a link to a file: its target replaced" same_export "$LIMIT/real.adi"
expect "export to a link to a file: the link stays" test -L "$LIMIT/link.adi"
ln -s /dev/stdout "$LIMIT/out.adi"
(cd "$LIMIT" && "$ADIF" export out.adi 2>/dev/null >"$E2E_DIR/redirected.adi")
expect "export to a link to /dev/stdout, a file: written" same_export "$E2E_DIR/redirected.adi"
(cd "$LIMIT" && "$ADIF" export out.adi 2>/dev/null | cat >"$E2E_DIR/piped.adi")
expect "export to a link to /dev/stdout, a pipe: written" same_export "$E2E_DIR/piped.adi"
expect "export to a link to /dev/stdout: the link and /dev/stdout stay" \
  test -L "$LIMIT/out.adi" -a -L /dev/stdout
expect "export: no stray file" test -z "$(stray_files "$LIMIT")"

# --- an element file that is a link, shared with another directory ---
SHARED="$E2E_DIR/shared"
mkdir -p "$SHARED" "$E2E_DIR/station"
(cd "$SHARED" && "$TLE" "$LIMIT/first.txt" >/dev/null 2>&1)
ln -s ../shared/FIRST.DAT "$E2E_DIR/station/FIRST.DAT"
(cd "$E2E_DIR/station" && "$TLE" "$LIMIT/newer.txt" >/dev/null 2>&1)
expect "linked element file: status 0" test $? = 0
expect "linked element file: still a link" test -L "$E2E_DIR/station/FIRST.DAT"
mkdir -p "$E2E_DIR/reference"
(cd "$E2E_DIR/reference" && "$TLE" "$LIMIT/newer.txt" >/dev/null 2>&1)
expect "linked element file: the shared file holds the newer set" \
  cmp -s "$SHARED/FIRST.DAT" "$E2E_DIR/reference/FIRST.DAT"
expect "linked element file: which is not the old one" \
  bash -c '! cmp -s "$1" "$2"' _ "$SHARED/FIRST.DAT" "$LIMIT/FIRST.DAT"
expect "linked element file: no stray file in either" \
  test -z "$(stray_files "$SHARED")$(stray_files "$E2E_DIR/station")"
finish
