#!/usr/bin/env bash
# wellwerk-adif import deciding once: files without an ADIF record refused
# whole and the directory left as it was, --dry-run reporting all and
# writing nothing, --rejects keeping every refused record as it stood, the
# logbook's capacity, messages free of the input's control characters,
# directories and files that cannot be written named as such, and export
# --since.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"

# run_adif DIR ARGS...: wellwerk-adif in DIR; sets RC and ERR (stderr file).
ERR="$E2E_DIR/err.txt"
run_adif() {
  local dir=$1
  shift
  (cd "$dir" && "$ADIF" "$@" >"$E2E_DIR/out.txt" 2>"$ERR")
  RC=$?
}
says() { grep -qF -- "$1" "$ERR"; }

# --- files in which no ADIF record can be found, and binary ones ---
IN="$E2E_DIR/in"
mkdir -p "$IN"
python3 - "$IN" <<'PY'
import os, sys
d = sys.argv[1]
rec = "<CALL:5>QQ1AB<QSO_DATE:8>20261222<TIME_ON:4>1130<BAND:3>20m<MODE:3>SSB<EOR>\n"
files = {
    "empty.adi": b"",
    "log.csv": b"call,date,time,band,mode\nQQ1AB,2026-12-22,11:30,20m,SSB\n",
    "contest.cbr": b"START-OF-LOG: 3.0\nCONTEST: CQ-WW-SSB\nQSO: 14200 PH 2026-12-22 1130 QQ0QQ 59 14 QQ1AB 59 14\nEND-OF-LOG:\n",
    "utf16bom.adi": b"\xff\xfe" + rec.encode("utf-16-le"),
    "utf16.adi": rec.encode("utf-16-le"),
    "header.adi": b"Only a header\n<ADIF_VER:5>3.1.4\n<EOH>\n",
    "nul-late.adi": (rec * 3).encode() + b"<CALL:2>\x00\x00<EOR>\n" + (rec * 3).encode(),
    "cut.adi": (rec * 2).encode() + b"<CALL:5>QQ9ZZ<QSO_DATE:8>2026",
}
for name, data in files.items():
    open(os.path.join(d, name), "wb").write(data)
PY
# file | what the message says
CASES=(
  "empty.adi|Die Datei ist leer: kein ADIF-Datensatz, nichts übernommen."
  "log.csv|Kein ADIF-Datensatz in der Datei (kein Feld der Form <NAME:Länge>, keine ADIF-Datei, etwa Cabrillo oder CSV?); nichts übernommen."
  "contest.cbr|Kein ADIF-Datensatz in der Datei (kein Feld der Form <NAME:Länge>"
  "utf16bom.adi|Keine ADIF-Textdatei, nichts übernommen: UTF-16-Text; ADIF-Dateien sind ASCII oder UTF-8."
  "utf16.adi|Keine ADIF-Textdatei, nichts übernommen: NUL-Byte an Byte 1 (Binärdatei oder UTF-16?)."
  "header.adi|Kein ADIF-Datensatz in der Datei (kein Feld vor einem <EOR>); nichts übernommen."
  "nul-late.adi|Keine ADIF-Textdatei, nichts übernommen: NUL-Byte an Byte 236 (Binärdatei oder UTF-16?)."
  "cut.adi|Datei fehlerhaft, nichts übernommen: Zeile 3, Spalte 14 (Byte 165): Feld QSO_DATE: Länge 8 reicht über das Dateiende hinaus"
)
python3 "$(dirname "$0")/adif_sample_log.py" "$E2E_DIR"
for c in "${CASES[@]}"; do
  file=${c%%|*}
  message=${c#*|}
  for where in empty logbook; do
    dir=$E2E_DIR/$where
    mkdir -p "$dir"
    [ $where = logbook ] && cp "$E2E_DIR"/logfile.dat "$E2E_DIR"/log.idx "$dir/"
    before=$(files_state "$dir")
    run_adif "$dir" import "$IN/$file"
    check "$file into the $where directory: status 2" test "$RC" = 2
    check "$file into the $where directory: says so" says "wellwerk-adif: $message"
    check "$file into the $where directory: the directory as it was" test "$before" = "$(files_state "$dir")"
  done
done
run_adif "$E2E_DIR/empty" import - <"$IN/utf16.adi"
check "UTF-16 on standard input: status 2" test "$RC" = 2

# --- --dry-run: everything reported, nothing written ---
cat >"$IN/mixed.adi" <<'ADI'
<ADIF_VER:5>3.1.4 <EOH>
<CALL:5>QQ2XY <QSO_DATE:8>20261222 <TIME_ON:4>2359 <BAND:2>2m <MODE:2>FM <EOR>
<CALL:13>QQ9/QQ1LONG/P <QSO_DATE:8>20261223 <TIME_ON:4>0815 <FREQ:6>7.0300 <MODE:6>OLIVIA <NAME:12>Hans-Joachim <EOR>
<CALL:5>QQ9NA <TIME_ON:4>0900 <BAND:3>20m <MODE:3>SSB <EOR>
<CALL:5>QQ9NB <QSO_DATE:8>20261223 <TIME_ON:4>2561 <BAND:3>20m <MODE:3>SSB <COMMENT:3>bad <EOR>
<CALL:5>QQ9NC <QSO_DATE:8>20261223 <TIME_ON:6>091530 <BAND:3>20m <MODE:3>SSB <COMMENT:4>nice <EOR>
ADI
dir=$E2E_DIR/logbook
before=$(files_state "$dir")
run_adif "$dir" import --dry-run "$IN/mixed.adi"
cp "$ERR" "$E2E_DIR/dry.txt"
check "dry run: status 1 (two refused)" test "$RC" = 1
check "dry run: the directory as it was" test "$before" = "$(files_state "$dir")"
# what the dry run says | what the import says
TABLE=(
  "QSO 1 der Datei (QQ2XY 20261222 2359) steht schon im Logbuch als QSO 2, übersprungen.|same"
  "QSO 2 der Datei (QQ9/QQ1LONG/P 20261223 0815): im Datensatz gekürzt: Rufzeichen „QQ9/QQ1LONG/P“ als „QQ9/QQ1L“, Name „Hans-Joachim“ als „HANS-JOA“, Betriebsart „OLIVIA“ als „OLIV“; vollständig in logfile.ext.|same"
  "QSO 3 der Datei (QQ9NA 0900) abgewiesen: kein Datum (QSO_DATE).|same"
  "QSO 4 der Datei (QQ9NB 20261223 2561) abgewiesen: TIME_ON „2561“ ist keine Uhrzeit.|same"
  "Felder ohne Platz im Datensatz, würden in logfile.ext aufbewahrt: COMMENT (1×).|Felder ohne Platz im Datensatz, in logfile.ext aufbewahrt: COMMENT (1×)."
  "2 QSOs würden übernommen (Nr. 9 bis 10), 1 schon vorhanden, 2 abgewiesen; 1 QSO mit gekürzten Feldern. Probelauf: nichts geschrieben.|2 QSOs übernommen (Nr. 9 bis 10), 1 schon vorhanden, 2 abgewiesen; 1 QSO mit gekürzten Feldern."
)
run_adif "$dir" import --rejects "$E2E_DIR/rejected.adi" "$IN/mixed.adi"
check "import: status 1" test "$RC" = 1
for row in "${TABLE[@]}"; do
  dry=${row%%|*}
  real=${row#*|}
  [ "$real" = same ] && real=$dry
  check "dry run says: $dry" grep -qxF "wellwerk-adif: $dry" "$E2E_DIR/dry.txt"
  check "import says: $real" grep -qxF "wellwerk-adif: $real" "$ERR"
done
check "dry run and import: as many lines" test "$(wc -l <"$E2E_DIR/dry.txt")" = "$(($(wc -l <"$ERR") - 1))"
check "the import names its rejects file" says "2 abgewiesene QSOs in $E2E_DIR/rejected.adi."
check "logfile.dat: 10 QSOs" test "$(stat -c %s "$dir/logfile.dat")" = 730

# --- --rejects: each refused record as it stood ---
check "the rejects file holds the refused records unchanged" python3 - "$IN/mixed.adi" "$E2E_DIR/rejected.adi" <<'PY'
import sys
source = open(sys.argv[1], "rb").read().split(b"\n")
rejects = open(sys.argv[2], "rb").read()
wanted = [l for l in source if l.startswith(b"<CALL:5>QQ9NA") or l.startswith(b"<CALL:5>QQ9NB")]
head, _, body = rejects.partition(b"<EOH>\n")
assert b"abgewiesene QSOs aus" in head, head
assert body.split(b"\n")[:-1] == wanted, body
PY
run_adif "$E2E_DIR/empty" import --dry-run "$E2E_DIR/rejected.adi"
check "the rejects file reads as ADIF" says "0 QSOs würden übernommen, 0 schon vorhanden, 2 abgewiesen."
OPTIONS=(
  "import --rejects logfile.dat $IN/mixed.adi|ist eine Datendatei von wellwerk oder die Eingabe"
  "import --rejects $IN/mixed.adi $IN/mixed.adi|ist eine Datendatei von wellwerk oder die Eingabe"
  "import --dry-run --rejects r.adi $IN/mixed.adi|--dry-run schreibt nichts, auch keine --rejects-Datei"
  "import --rejects|--rejects braucht einen Dateinamen"
  "import $IN/mixed.adi $IN/log.csv|import nimmt eine ADIF-Datei, nicht auch"
  "import --force $IN/mixed.adi|unbekannte Option „--force“"
  "export --since 2026-02-30|--since braucht ein Datum JJJJ-MM-TT, nicht „2026-02-30“"
)
before=$(files_state "$dir")
for row in "${OPTIONS[@]}"; do
  read -ra args <<<"${row%%|*}"
  run_adif "$dir" "${args[@]}"
  check "${row%%|*}: status 2 and why" bash -c '[ "$1" = 2 ] && grep -qF -- "$2" "$3"' _ "$RC" "${row#*|}" "$ERR"
done
check "the refused commands touched nothing" test "$before" = "$(files_state "$dir")"

# --- export --since, by QSO date ---
SINCE=("2026-12-22|6" "2026-12-23|3" "2050-01-01|0")  # one QSO of 2049 in the sample log
for row in "${SINCE[@]}"; do
  run_adif "$dir" export --since "${row%%|*}" -
  n=${row#*|}
  if [ "$n" = 0 ]; then
    check "--since ${row%%|*}: nothing, status 2" bash -c '[ "$1" = 2 ] && grep -qF "Keine QSOs ab 2050-01-01" "$2"' _ "$RC" "$ERR"
  else
    check "--since ${row%%|*}: $n QSOs" test "$(grep -c '<EOR>' "$E2E_DIR/out.txt")" = "$n"
  fi
done

# --- the capacity of 10,000 QSOs ---
cap=$E2E_DIR/full
mkdir -p "$cap"
python3 - "$cap" "$IN/ten.adi" <<'PY'
import sys
def f(t, n): return bytes([len(t)]) + t.encode() + bytes(n - len(t))
d, adi = sys.argv[1], sys.argv[2]
with open(d + "/logfile.dat", "wb") as log, open(d + "/log.idx", "wb") as idx:
    for n in range(9995):
        call = "Q%dA" % n
        log.write(f(call, 8) + f("1234", 8) + f("22.12.26", 8) + f("59", 3) + f("57", 3) + f(" ", 8)
                  + f(" ", 8) + f("SSB", 4) + f("2M", 4) + f("", 4) + f("", 4))
        idx.write(f(call, 8))
with open(adi, "w") as out:
    for n in range(10):
        call = "QQ%dNEW" % n
        out.write("<CALL:%d>%s<QSO_DATE:8>20261224<TIME_ON:4>1200<BAND:3>40m<MODE:2>CW<EOR>\n" % (len(call), call))
PY
run_adif "$cap" import --rejects "$E2E_DIR/over.adi" "$IN/ten.adi"
check "capacity: status 1" test "$RC" = 1
check "capacity: one message naming the limit" bash -c \
  '[ "$(grep -c "Das Logbuch fasst" "$1")" = 1 ] && grep -qxF "wellwerk-adif: Das Logbuch fasst 10.000 QSOs: 5 QSOs der Datei ab QSO 6 abgewiesen." "$1"' _ "$ERR"
check "capacity: the logbook holds 10,000" test "$(stat -c %s "$cap/logfile.dat")" = 730000
check "capacity: the five refused in the rejects file" test "$(grep -c '<EOR>' "$E2E_DIR/over.adi")" = 5

# --- no control character of the input reaches standard error ---
printf '<CALL:9>QQ\033[31m1\aB<QSO_DATE:8>20261222<TIME_ON:6>12\r\n0\0<EOR>\n' >"$IN/ctrl.adi"
printf '<CALL:9>QQ\033[31m1\aB<QSO_DATE:8>20261225<TIME_ON:4>1200<NAME:4>A\tB\bC<BAND:2>2m<EOR>\n' >"$IN/ctrl2.adi"
for file in ctrl.adi ctrl2.adi; do
  run_adif "$E2E_DIR/empty" import "$IN/$file"
  check "$file: no control character in the messages" \
    bash -c '! LC_ALL=C grep -q "[[:cntrl:]]" <(tr -d "\n" <"$1")' _ "$ERR"
done
check "control characters reported as blanks" says "Steuerzeichen durch Leerzeichen ersetzt in CALL, NAME"

# --- a directory or logfile.dat that cannot be written ---
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  chmod 755 "$E2E_DIR" "$IN"
  chmod 644 "$IN"/*
  mkdir -m 755 "$E2E_DIR/locked"
  (cd "$E2E_DIR/locked" && as_nobody "$ADIF" import "$IN/mixed.adi" 2>"$ERR")
  check "a directory that cannot be written: status 2" test $? = 2
  check "named as such" says "In das Verzeichnis darf nicht geschrieben werden (keine Schreibrechte); nichts übernommen."
  check "nothing created there" test -z "$(ls -A "$E2E_DIR/locked")"
  mkdir -m 777 "$E2E_DIR/ro"
  cp "$E2E_DIR/logfile.dat" "$E2E_DIR/log.idx" "$E2E_DIR/ro/"
  chmod 444 "$E2E_DIR/ro/logfile.dat"
  (cd "$E2E_DIR/ro" && as_nobody "$ADIF" import "$IN/mixed.adi" 2>"$ERR")
  check "a read-only logfile.dat: status 2" test $? = 2
  check "named as such" says "logfile.dat ist schreibgeschützt (nur Lesen erlaubt); nichts übernommen."
else
  echo "skipped: the permission checks need root and setpriv"
fi

finish
