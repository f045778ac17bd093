#!/usr/bin/env bash
# Hostile input for wellwerk-adif import, in 200 MB of address space: a
# device of zeros, random bytes, a declared length of 999999999 from a file
# and from a pipe, and a valid file of 200 MB (written to the scratch
# directory on disk, removed at the end). Each ends with a message and
# status 2, or with a complete import; never with an abort. A build with
# AddressSanitizer cannot run under ulimit -v (its shadow memory alone
# passes it); there the peak resident memory is held to the same bound.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"
LIMIT_KB=200000
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16

if (bash -c 'ulimit -v "$1" && exec "$2" --version' _ $LIMIT_KB "$ADIF" >/dev/null 2>&1; exit) 2>/dev/null; then
  LIMITED=1
  echo "under ulimit -v $LIMIT_KB"
else
  LIMITED=0
  echo "sanitizer build: peak resident memory held to $LIMIT_KB KB instead of ulimit -v"
fi

# hostile NAME INPUT|- [stdin source]: the import in a fresh directory;
# sets RC, PEAK (KB) and ERR.
hostile() {
  local name=$1 input=$2 dir="$E2E_DIR/$1"
  mkdir -p "$dir"
  ERR="$dir/err.txt"
  (
    cd "$dir" || exit 99
    ((LIMITED)) && ulimit -v $LIMIT_KB
    if [ "$input" = - ]; then
      /usr/bin/time -o "$dir/peak" -f %M "$ADIF" import - <&3 2>"$ERR"
    else
      /usr/bin/time -o "$dir/peak" -f %M "$ADIF" import "$input" 2>"$ERR"
    fi
  ) 3<&0
  RC=$?
  PEAK=$(tail -1 "$dir/peak" 2>/dev/null)
  echo "$name: status $RC, peak $PEAK KB"
}
bounded() { ((LIMITED)) || [ "${PEAK:-999999999}" -lt $LIMIT_KB ]; }

hostile zero /dev/zero
check "/dev/zero: status 2" test "$RC" = 2
check "/dev/zero: refused at the first byte" grep -qF \
  "Keine ADIF-Textdatei, nichts übernommen: NUL-Byte an Byte 0 (Binärdatei oder UTF-16?)." "$ERR"
check "/dev/zero: memory bounded" bounded

hostile random - < <(head -c 50000000 /dev/urandom)
check "random bytes: status 2" test "$RC" = 2
check "random bytes: a message" grep -qE "Keine ADIF-(Text)?[Dd]atei|Datei fehlerhaft" "$ERR"
check "random bytes: memory bounded" bounded
check "random bytes: nothing left behind" test -z "$(ls "$E2E_DIR/random" | grep -v -e err.txt -e peak)"

printf '<ADIF_VER:5>3.1.4<EOH>\n<CALL:999999999>QQ1AB<EOR>\n' >"$E2E_DIR/length.adi"
hostile length "$E2E_DIR/length.adi"
check "declared 999999999 in a file: status 2" test "$RC" = 2
check "declared 999999999 in a file: checked against what is left" grep -qF \
  "Zeile 2, Spalte 1 (Byte 23): Feld CALL: Länge 999999999 reicht über das Dateiende hinaus" "$ERR"
hostile piped - < <(printf '<CALL:999999999>'; head -c 5000000 /dev/zero | tr '\0' x)
check "declared 999999999 on a pipe: status 2" test "$RC" = 2
check "declared 999999999 on a pipe: refused before it is read" grep -qF \
  "Feld CALL: Länge 999999999, der Datensatz wäre länger als 1 MiB" "$ERR"
check "declared 999999999 on a pipe: memory bounded" bounded

# 200 MB of valid QSOs, each with a comment of 1,900 characters.
python3 - "$E2E_DIR/big.adi" <<'PY'
import sys
comment = "x" * 1900
with open(sys.argv[1], "w") as f:
    f.write("<ADIF_VER:5>3.1.4<EOH>\n")
    n = size = 0
    while size < 200 * 1024 * 1024:
        call = "Q%dBIG" % n
        line = ("<CALL:%d>%s<QSO_DATE:8>20260101<TIME_ON:4>1200<BAND:3>20m<MODE:2>CW<COMMENT:%d>%s<EOR>\n"
                % (len(call), call, len(comment), comment))
        f.write(line)
        size += len(line)
        n += 1
PY
hostile big "$E2E_DIR/big.adi"
rm -f "$E2E_DIR/big.adi"
check "200 MB: the logbook's capacity taken, the rest refused (status 1)" test "$RC" = 1
check "200 MB: one message naming the limit" grep -qxF \
  "wellwerk-adif: Das Logbuch fasst 10.000 QSOs: 95227 QSOs der Datei ab QSO 10001 abgewiesen." "$ERR"
check "200 MB: 10,000 records and keys" test \
  "$(stat -c %s "$E2E_DIR/big/logfile.dat"):$(stat -c %s "$E2E_DIR/big/log.idx")" = "730000:90000"
check "200 MB: the comments kept" test "$(grep -c '^F [0-9]* COMMENT ' "$E2E_DIR/big/logfile.ext")" = 10000
check "200 MB: memory bounded" bounded
check "200 MB: no marker left" test ! -e "$E2E_DIR/big/logfile.imp"

for d in zero random length piped big; do
  check "$d: no abort" bash -c '! grep -qE "AddressSanitizer|runtime error|terminate|bad_alloc" "$1"' _ "$E2E_DIR/$d/err.txt"
done
finish
