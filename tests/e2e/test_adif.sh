#!/usr/bin/env bash
# wellwerk-adif beside the real wellwerk: the command line, a round trip of
# a varied log through an empty directory, an import with duplicates and a
# refusal, the count after a restart of wellwerk, and the lock that keeps an
# import out while wellwerk runs.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"

# run_adif DIR ARGS...: wellwerk-adif in DIR; sets RC, OUT and ERR.
run_adif() {
  local dir=$1
  shift
  (cd "$dir" && "$ADIF" "$@" >"$E2E_DIR/out.txt" 2>"$E2E_DIR/err.txt")
  RC=$?
  OUT=$(cat "$E2E_DIR/out.txt")
  ERR=$(cat "$E2E_DIR/err.txt")
}
has() { grep -qF -- "$2" <<<"$1"; }
no_stamp() { grep -v '^<CREATED_TIMESTAMP:' "$1"; }

# A log of varied QSOs as typed, written byte for byte.
ORIG="$E2E_DIR/orig"
mkdir -p "$ORIG"
python3 "$(dirname "$0")/adif_sample_log.py" "$ORIG"

# --- the command line ---
run_adif "$E2E_DIR" --help
check "--help: usage on standard output, status 0" \
  bash -c '[ "$1" = 0 ] && grep -q "^Aufruf: wellwerk-adif export" <<<"$2"' _ "$RC" "$OUT"
run_adif "$E2E_DIR"
check "no command: usage on standard error, status 2" bash -c '[ "$1" = 2 ] && grep -q Aufruf <<<"$2"' _ "$RC" "$ERR"
run_adif "$E2E_DIR" upload x.adi
check "unknown command: status 2" bash -c '[ "$1" = 2 ] && grep -qF "unbekannter Befehl „upload“" <<<"$2"' _ "$RC" "$ERR"
run_adif "$E2E_DIR" export --from 0
check "--from 0 refused" bash -c '[ "$1" = 2 ] && grep -qF "QSO-Nummer ab 1" <<<"$2"' _ "$RC" "$ERR"
run_adif "$E2E_DIR" export
check "export of an empty log: status 2, nothing written" \
  bash -c '[ "$1" = 2 ] && [ -z "$2" ] && grep -qF "Das Logbuch ist leer." <<<"$3"' _ "$RC" "$OUT" "$ERR"
run_adif "$E2E_DIR" import missing.adi
check "import of a missing file: status 2" bash -c '[ "$1" = 2 ] && grep -qF "missing.adi gibt es nicht" <<<"$2"' _ "$RC" "$ERR"
check "the failed import created no logbook" test ! -e "$E2E_DIR/logfile.dat"

# --- export of the varied log ---
run_adif "$ORIG" export first.adi
check "export: status 0" test "$RC" = 0
check "export summary" has "$ERR" "wellwerk-adif: 8 QSOs geschrieben, davon 1 unvollständig."
check "incomplete QSO listed with its number" has "$ERR" "QSO 7 unvollständig: Datum „32.13.26“ nicht lesbar"
check "first QSO as ADIF" grep -qF \
  "<CALL:8>QQ1ABC/P <QSO_DATE:8>20260201 <TIME_ON:4>0905 <BAND:3>20m <FREQ:4>14.2 <MODE:3>SSB <SUBMODE:3>USB <RST_SENT:2>59 <RST_RCVD:2>57 <NAME:7>MUELLER <QTH:5>KOELN <QSL_SENT:1>Y <QSL_RCVD:1>N <STATION_CALLSIGN:5>QQ0QQ <MY_GRIDSQUARE:6>JO40AA <APP_WELLWERK_NAME:8>M=9ALLER <APP_WELLWERK_QTH:6>K=99LN <APP_WELLWERK_TIME:4>9:05 <APP_WELLWERK_DATE:6>1.2.26 <EOR>" \
  "$ORIG/first.adi"
check "satellite QSO in the LoTW form, with its bands" \
  grep -qF "<SAT_NAME:5>AO-10 <PROP_MODE:3>SAT <BAND:4>70cm <BAND_RX:2>2m" "$ORIG/first.adi"
check "the file is ASCII" bash -c '! LC_ALL=C grep -q "[^ -~]" "$1"' _ "$ORIG/first.adi"
before=$(md5sum "$ORIG/logfile.dat" "$ORIG/log.idx" "$ORIG/stations.dat")
for name in logfile.dat LOG.IDX Stations.Dat; do
  run_adif "$ORIG" export "$name"
  check "export onto $name refused: status 2" bash -c \
    '[ "$1" = 2 ] && grep -qF "ist eine Datendatei von wellwerk" <<<"$2"' _ "$RC" "$ERR"
done
check "the logbook files are untouched" \
  test "$before" = "$(md5sum "$ORIG/logfile.dat" "$ORIG/log.idx" "$ORIG/stations.dat")"
run_adif "$ORIG" export --from 2 --to 3 -
check "a range to standard output" bash -c \
  '[ "$1" = 0 ] && [ "$(grep -c "<EOR>" <<<"$2")" = 2 ] && grep -qF "<CALL:5>QQ2XY" <<<"$2"' _ "$RC" "$OUT"

# --- import into an empty directory and export again ---
cp "$ORIG/stations.dat" "$E2E_DIR/"
cp "$ORIG/first.adi" "$E2E_DIR/"
run_adif "$E2E_DIR" import first.adi
check "import into the empty directory: status 0" test "$RC" = 0
check "import summary" has "$ERR" "8 QSOs übernommen (Nr. 1 bis 8), 0 schon vorhanden, 0 abgewiesen."
check "logfile.dat holds 8 records" test "$(stat -c %s "$E2E_DIR/logfile.dat")" = $((8 * 73))
check "log.idx holds 8 keys" test "$(stat -c %s "$E2E_DIR/log.idx")" = $((8 * 9))
run_adif "$E2E_DIR" export second.adi
check "second export: status 0" test "$RC" = 0
check "the two exports differ only in the creation timestamp" \
  diff <(no_stamp "$ORIG/first.adi") <(no_stamp "$E2E_DIR/second.adi")
check "each export has its creation timestamp" bash -c \
  '[ "$(grep -c "^<CREATED_TIMESTAMP:15>2[0-9]\{7\} [0-9]\{6\}$" "$1")" = 1 ] &&
   [ "$(grep -c "^<CREATED_TIMESTAMP:15>2[0-9]\{7\} [0-9]\{6\}$" "$2")" = 1 ]' _ "$ORIG/first.adi" "$E2E_DIR/second.adi"

# --- an import with duplicates, new QSOs, one too long and one without date ---
cat >"$E2E_DIR/more.adi" <<'ADI'
From another logger
<ADIF_VER:5>3.1.4 <EOH>
<CALL:5>qq2xy <QSO_DATE:8>20261222 <TIME_ON:6>235900 <FREQ:7>145.500 <MODE:2>FM <EOR>
<CALL:5>QQ9NE <QSO_DATE:8>20261223 <TIME_ON:4>0815 <FREQ:6>7.0300 <MODE:2>CW <NAME:5>Jörg <COMMENT:3>tnx <EOR>
<CALL:4>QQ3Z <QSO_DATE:8>20261222 <TIME_ON:4>0000 <SAT_NAME:4>AO10 <PROP_MODE:3>SAT <MODE:2>CW <EOR>
<CALL:10>QQ1TOOLONG <QSO_DATE:8>20261223 <TIME_ON:4>0900 <BAND:3>20m <MODE:3>SSB <EOR>
<CALL:5>QQ9XX <TIME_ON:4>0900 <BAND:3>20m <MODE:3>SSB <EOR>
ADI
run_adif "$E2E_DIR" import more.adi
check "something refused: status 1" test "$RC" = 1
check "first duplicate reported" has "$ERR" "QSO 1 der Datei (qq2xy 20261222 235900) steht schon im Logbuch als QSO 2, übersprungen."
check "second duplicate reported" has "$ERR" "QSO 3 der Datei (QQ3Z 20261222 0000) steht schon im Logbuch als QSO 3, übersprungen."
check "long call shortened" has "$ERR" "QSO 4 der Datei (QQ1TOOLONG 20261223 0900): im Datensatz gekürzt: Rufzeichen „QQ1TOOLONG“ als „QQ1TOOLO“; vollständig in logfile.ext."
check "QSO without a date refused" has "$ERR" "QSO 5 der Datei (QQ9XX 0900) abgewiesen: kein Datum (QSO_DATE)."
check "fields without room named" has "$ERR" "Felder ohne Platz im Datensatz, in logfile.ext aufbewahrt: COMMENT (1×)."
check "summary of the import" has "$ERR" "2 QSOs übernommen (Nr. 9 bis 10), 2 schon vorhanden, 1 abgewiesen; 1 QSO mit gekürzten Feldern."
check "QSO 9 stored as the entry screen would" python3 - "$E2E_DIR" <<'PY'
import sys, os
d = sys.argv[1]
log = open(os.path.join(d, "logfile.dat"), "rb").read()
idx = open(os.path.join(d, "log.idx"), "rb").read()
assert len(log) == 10 * 73 and len(idx) == 10 * 9, (len(log), len(idx))
r = log[8 * 73:9 * 73]
def field(off, cap):
    return r[off + 1:off + 1 + r[off]].decode("cp437")
assert field(0, 8) == "QQ9NE"
assert field(9, 8) == "0815"
assert field(18, 8) == "23.12.26"
assert field(35, 8) == "JÖRG", field(35, 8)
assert field(53, 4) == "CW"
assert field(58, 4) == "7.03"
assert idx[8 * 9:9 * 9] == bytes([5]) + b"QQ9NE" + bytes(3)
assert log[9 * 73:9 * 73 + 9] == bytes([8]) + b"QQ1TOOLO"
PY

# --- wellwerk sees the imported QSOs after a restart, and holds the lock ---
count_line() { printf 'Bisher gespeicherte QSO`s.......................:  %s' "$1"; }
index_before=$(stat -c '%i %s %Y' "$E2E_DIR/log.idx")
start 80 25 X
check "wellwerk starts on the imported log" wait_for "Bitte Ihre Wahl ?" 10
# A rebuilt index would be a new file (written beside and renamed).
check "log.idx matched: not rebuilt" test "$index_before" = "$(stat -c '%i %s %Y' "$E2E_DIR/log.idx")"
keys 2
check "logbook menu counts 10" wait_for "$(count_line 10)" 5
keys 1
check "entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
keys -l qq9ne
keys Enter
check "duplicate warning for the imported call" \
  wait_for "Station QQ9NE bereits gearbeitet. Letzter Eintrag unter QSO Nr 9" 5

before=$(md5sum "$E2E_DIR/logfile.dat" "$E2E_DIR/log.idx")
cp "$E2E_DIR/more.adi" "$E2E_DIR/again.adi"
sed -i 's/QQ9NE/QQ9NF/' "$E2E_DIR/again.adi"
run_adif "$E2E_DIR" import again.adi
check "import refused while wellwerk runs: status 2" test "$RC" = 2
check "the refusal says why" has "$ERR" "Das Logbuch in diesem Verzeichnis ist gerade geöffnet"
check "the refused import touched nothing" test "$before" = "$(md5sum "$E2E_DIR/logfile.dat" "$E2E_DIR/log.idx")"
# On a terminal of its own (script's pseudo-terminal): without one wellwerk
# would end before it looks at the lock.
second=$(cd "$E2E_DIR" && script -qec "'$WELLWERK' X" /dev/null 2>&1 </dev/null)
rc=$?
second=${second//$'\r'/}
check "a second wellwerk ends with status 1" test "$rc" = 1
check "in one line" test "$second" = \
  "wellwerk: Das Logbuch in diesem Verzeichnis ist schon geöffnet (wellwerk oder wellwerk-adif import läuft)."

# Finish the QSO, leave wellwerk; then the import goes through.
for a in 1234 23.12.26 59 57 "" "" 2m ssb n ""; do
  [ -n "$a" ] && keys -l "$a"
  keys Enter
done
check "prompt after the QSO" wait_for "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC" 5
keys Escape
check "logbook menu counts 11" wait_for "$(count_line 11)" 5
keys 0
check "main menu" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "wellwerk ends" wait_for "EXIT=0" 5
run_adif "$E2E_DIR" import again.adi
check "after wellwerk the import runs" has "$ERR" "1 QSO übernommen (Nr. 12 bis 12), 3 schon vorhanden, 1 abgewiesen."

# Two imports cannot interleave: while one holds the lock (here flock(1)
# holds it as an import does), another is refused.
flock "$E2E_DIR/logfile.dat" bash -c 'cd "$1" && "$2" import more.adi >/dev/null 2>"$1/held.txt"; echo $? >"$1/held.rc"' _ "$E2E_DIR" "$ADIF"
check "an import while another holds the lock: status 2" test "$(cat "$E2E_DIR/held.rc")" = 2
check "and says so" grep -qF "gerade geöffnet" "$E2E_DIR/held.txt"

finish
