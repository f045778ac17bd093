#!/usr/bin/env bash
# QSOs typed on the entry screen, umlauts and ß included, exported and
# imported into an empty directory: the same records and keys, byte for
# byte, and nothing that needed keeping beside them.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"

# call, time, date, reports, name, QTH, frequency, mode, QSL sent and received
QSOS=(
  "qq1ab|1130|22.12.26|59|57|jörg|nürnberg|14.2|usb|j|n"
  "qq2cd|9:05|3.1.26|599|579|groß|lüneburg|ao10|cw||j"
  "qq3ef/p|2359|20261231|55|44|müller|köln|2m|fm|n|"
  "qq4gh|0001|1/2/27|57|55||gießen|3,65|ft4||"
)
start 80 25 X S
check "main menu" wait_for "Bitte Ihre Wahl ?" 15
keys 2
check "logbook menu" wait_for "Bisher gespeicherte QSO" 5
keys 1
for n in "${!QSOS[@]}"; do
  check "entry screen for QSO $((n + 1))" wait_for "* Dateneingabe Logbuchverwaltung *" 5
  IFS="|" read -ra f <<<"${QSOS[$n]}|"  # the last answer may be empty
  for a in "${f[@]}"; do answer "$a"; done
  check "QSO $((n + 1)) stored" wait_for "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC" 5
  if ((n + 1 < ${#QSOS[@]})); then keys 0; else keys Escape; fi
done
check "logbook menu counts 4" wait_for 'Bisher gespeicherte QSO`s.......................:  4' 5
keys 0
check "main menu again" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "wellwerk ends" wait_for "EXIT=0" 10

check "the records hold the umlauts as typed (CP437)" python3 - "$E2E_DIR/logfile.dat" <<'PY'
import sys
log = open(sys.argv[1], "rb").read()
def field(r, off):
    return r[off + 1:off + 1 + r[off]].decode("cp437")
names = [(field(log[i:i + 73], 35), field(log[i:i + 73], 44)) for i in range(0, len(log), 73)]
assert names == [("JÖRG", "NÜRNBERG"), ("GROß", "LÜNEBURG"), ("MÜLLER", "KÖLN"), (" ", "GIEßEN")], names
PY
(cd "$E2E_DIR" && "$ADIF" export typed.adi 2>"$E2E_DIR/export.txt")
check "export: status 0" test $? = 0
check "umlauts transliterated in the standard fields" grep -qF \
  "<NAME:5>JOERG <QTH:9>NUERNBERG" "$E2E_DIR/typed.adi"
check "ß as SS" grep -qF "<NAME:5>GROSS <QTH:9>LUENEBURG" "$E2E_DIR/typed.adi"
check "the exact text in application fields" grep -qF \
  "<APP_WELLWERK_NAME:6>J=99RG <APP_WELLWERK_QTH:10>N=9ARNBERG" "$E2E_DIR/typed.adi"
check "the file is ASCII" bash -c '! LC_ALL=C grep -q "[^ -~]" "$1"' _ "$E2E_DIR/typed.adi"

mkdir "$E2E_DIR/empty"
(cd "$E2E_DIR/empty" && "$ADIF" import ../typed.adi 2>"$E2E_DIR/import.txt")
check "import into the empty directory: status 0" test $? = 0
check "nothing shortened or refused" grep -qxF \
  "wellwerk-adif: 4 QSOs übernommen (Nr. 1 bis 4), 0 schon vorhanden, 0 abgewiesen." "$E2E_DIR/import.txt"
check "logfile.dat byte-identical" cmp "$E2E_DIR/logfile.dat" "$E2E_DIR/empty/logfile.dat"
check "log.idx byte-identical" cmp "$E2E_DIR/log.idx" "$E2E_DIR/empty/log.idx"
check "nothing needed keeping" test ! -e "$E2E_DIR/empty/logfile.ext"

finish
