#!/usr/bin/env bash
# Real logs in and out: files shaped like a QSL service's download, a LoTW
# report of satellite QSOs, a digital-mode log and a portable activation
# (adif_fixtures.py). Every QSO is stored, what the record cannot hold is
# reported and kept, and the export gives back every field of the file, as
# the independent reader adif-parser-ts reads both. A QSO edited on the
# screen goes out from its record; deleting the logbook clears logfile.ext.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"
source "$(dirname "$0")/adif_reader.sh"

has() { grep -qF -- "$2" "$1"; }
FIX="$E2E_DIR/fixtures"
mkdir -p "$FIX"
python3 "$(dirname "$0")/adif_fixtures.py" "$FIX"
# The home station (QQ0QQ in JO40AA) for the QSOs that name none.
python3 "$(dirname "$0")/adif_sample_log.py" "$FIX"
rm "$FIX/logfile.dat" "$FIX/log.idx"

# name, QSOs, lines the import must report
declare -A QSOS=([service]=4 [lotw]=7 [digital]=6 [portable]=3)
declare -A SAYS=(
  [service]="Rufzeichen „DL/QQ1ABC/P“ als „DL/QQ1AB“, Name „Hans-Joachim Schröder“ als „HANS-JOA“, QTH „Garmisch-Partenkirchen“ als „GARMISCH“|Rufzeichen „QQ3/QQ1ABCDE/MM“ als „QQ3/QQ1A“|FREQ „14230“ passt nicht zu BAND „20m“ (kHz statt MHz?), BAND übernommen|4 QSOs übernommen (Nr. 1 bis 4), 0 schon vorhanden, 0 abgewiesen; 3 QSOs mit gekürzten Feldern."
  [lotw]="in logfile.ext aufbewahrt: APP_LOTW_MODEGROUP (7×), APP_LOTW_OWNCALL (7×), APP_LOTW_QSO_TIMESTAMP (7×), BAND_RX (1×), FREQ_RX (7×)|7 QSOs übernommen (Nr. 1 bis 7), 0 schon vorhanden, 0 abgewiesen."
  [digital]="Betriebsart „OLIVIA 8/500“ als „OLIV“|Betriebsart „PSK31“ als „PSK3“|Betriebsart „MFSK16“ als „MFSK“|6 QSOs übernommen (Nr. 1 bis 6), 0 schon vorhanden, 0 abgewiesen; 6 QSOs mit gekürzten Feldern."
  [portable]="in logfile.ext aufbewahrt: MY_GRIDSQUARE (3×), MY_SOTA_REF (2×), OPERATOR (2×), SOTA_REF (1×), STATION_CALLSIGN (3×).|3 QSOs übernommen (Nr. 1 bis 3)"
)

for name in service lotw digital portable; do
  # The service's log lives in the directory the screens run in.
  if [ "$name" = service ]; then dir=$E2E_DIR; else dir=$E2E_DIR/$name; fi
  mkdir -p "$dir" "$dir/again"
  cp "$FIX/stations.dat" "$dir/"
  (cd "$dir" && "$ADIF" import "$FIX/$name.adi" 2>"$dir/import.txt")
  check "$name: imported, status 0" test $? = 0
  IFS='|' read -ra lines <<<"${SAYS[$name]}"
  for line in "${lines[@]}"; do check "$name: reports: $line" has "$dir/import.txt" "$line"; done
  check "$name: ${QSOS[$name]} records and keys" test \
    "$(stat -c %s "$dir/logfile.dat"):$(stat -c %s "$dir/log.idx")" = "$((QSOS[$name] * 73)):$((QSOS[$name] * 9))"
  (cd "$dir" && "$ADIF" export out.adi 2>"$dir/export.txt")
  check "$name: exported, status 0" test $? = 0
  read_adif "$FIX/$name.adi" >"$dir/source.json"
  read_adif "$dir/out.adi" >"$dir/export.json"
  check "$name: every field of the file comes back, as adif-parser-ts reads both" \
    python3 - "$dir/source.json" "$dir/export.json" <<'PY'
import json, sys
source = json.load(open(sys.argv[1]))["records"]
export = json.load(open(sys.argv[2]))["records"]
assert len(source) == len(export), (len(source), len(export))
for n, (s, e) in enumerate(zip(source, export), 1):
    for key, value in s.items():
        if value == "":
            continue
        assert e.get(key) == value, f"QSO {n} {key}: {e.get(key)!r}, file {value!r}"
PY
  # The export imported into an empty directory: the same records and
  # keys, every kept value again (and the own station's data of
  # stations.dat, which the export gave the QSOs that had none).
  (cd "$dir/again" && "$ADIF" import ../out.adi 2>/dev/null)
  check "$name: the export imports back to the same records and kept values" bash -c \
    'cmp -s "$1/logfile.dat" "$1/again/logfile.dat" && cmp -s "$1/log.idx" "$1/again/log.idx" &&
     ! grep -vxF -f "$1/again/logfile.ext" "$1/logfile.ext"' _ "$dir"
done

check "the record forms of the satellites" python3 - "$E2E_DIR/lotw/logfile.dat" <<'PY'
import sys
log = open(sys.argv[1], "rb").read()
frequencies = [log[r + 58 + 1:r + 58 + 1 + log[r + 58]].decode() for r in range(0, len(log), 73)]
assert frequencies == ["Q100", "Q100", "SO50", "RS44", "AO7", "ISS", "FO29"], frequencies
PY
check "own call and locator per QSO, stations.dat where the QSO has none" \
  python3 - "$E2E_DIR/portable/export.json" "$E2E_DIR/export.json" <<'PY'
import json, sys
portable = json.load(open(sys.argv[1]))["records"]
service = json.load(open(sys.argv[2]))["records"]
own = [(r["station_callsign"], r["my_gridsquare"]) for r in portable]
assert own == [("QQ0NOM/P", "JN58TD"), ("QQ0NOM/P", "JN58TD"), ("QQ0QQ", "JO40AA")], own
assert (service[3]["station_callsign"], service[3]["my_gridsquare"]) == ("QQ0QQ", "JO40AA")
PY

# --- QSO 1 edited on the screen goes out from its record ---
start 80 25 X S
check "wellwerk on the imported log" wait_for "Bitte Ihre Wahl ?" 15
keys 2
check "logbook menu" wait_for "Bisher gespeicherte QSO" 5
keys 5
check "which QSO" wait_for "Welcher Datensatz (Nr.) soll aufgelistet werden" 5
keys 1 Enter
check "QSO 1 listed in its shortened form" wait_for "DL/QQ1AB 1835   12.06.25  57    59   HANS-JOA  GARMISCH 20M" 5
keys 1
check "edit screen" wait_for "QSO Daten editieren und neu abspeichern" 5
for _ in 1 2 3 4 5; do keys Enter; done
keys C-y
keys -l PAUL
keys Escape
check "back in the logbook menu" wait_for "Bisher gespeicherte QSO" 5
(cd "$E2E_DIR" && "$ADIF" export edited.adi 2>"$E2E_DIR/edited.txt")
check "the edited QSO from its record alone" grep -qF \
  "<CALL:8>DL/QQ1AB <QSO_DATE:8>20250612 <TIME_ON:4>1835 <BAND:3>20m <MODE:3>SSB <SUBMODE:3>USB <RST_SENT:2>59 <RST_RCVD:2>57 <NAME:4>PAUL <QTH:8>GARMISCH <QSL_SENT:1>Y <QSL_RCVD:1>N <STATION_CALLSIGN:5>QQ0QQ <MY_GRIDSQUARE:6>JO40AA <EOR>" \
  "$E2E_DIR/edited.adi"
check "the others with their kept values" grep -qF "<CALL:15>QQ3/QQ1ABCDE/MM" "$E2E_DIR/edited.adi"
check "the export says so" has "$E2E_DIR/edited.txt" \
  "QSO 1 ist seit dem Import geändert und geht aus dem Datensatz allein hinaus, ohne die Werte aus logfile.ext."

# --- deleting every QSO leaves no kept value ---
keys 7
check "delete question" wait_for "Wollen Sie wirklich alles löschen ???? J/N" 5
keys j Enter
check "the logbook is empty" wait_for 'Bisher gespeicherte QSO`s.......................:  0' 5
check "logfile.ext holds nothing" test "$(stat -c %s "$E2E_DIR/logfile.ext")" = 0
keys 0
check "main menu" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "wellwerk ends" wait_for "EXIT=0" 10
(cd "$E2E_DIR" && "$ADIF" import "$FIX/service.adi" 2>/dev/null)
check "a new import keeps for its own QSOs only" test "$(grep -c '^Q ' "$E2E_DIR/logfile.ext")" = 4
(cd "$E2E_DIR" && "$ADIF" export - 2>/dev/null) >"$E2E_DIR/fresh.adi"
check "and they go out in full again" grep -qF "<CALL:11>DL/QQ1ABC/P" "$E2E_DIR/fresh.adi"

finish
