#!/usr/bin/env bash
# The real wellwerk in tmux: station data and one QSO through the logbook
# menu, the QSO listed on screen, the log sheet into a file of its own and
# onto the printer that WELLWERK_PRINTER names; the bytes of both.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
export WELLWERK_PRINTER="$E2E_DIR/printer.prn"

answer() {
  [ -n "$1" ] && keys -l "$1"
  keys Enter
}

count_line() { printf 'Bisher gespeicherte QSO`s.......................:  %s' "$1"; }

# expected_sheet file|printer: the log sheet of the one QSO, as hex.
expected_sheet() {
  python3 - "$1" <<'PY'
import sys
own = dict(name="HANS MUSTER", street="HAUPTSTR 1", town="12345 BERLIN", power="100 W",
           call="QQ0QQ", locator="JO62QM")
l2 = "        " + own["name"] + "         " + own["street"] + "         " + own["town"]
l3 = ("        QTH-Kenner : " + own["locator"] + "   Sendeleistung :  " + own["power"]
      + "    Unterschrift....")
l4 = "QSO    Call     UTC     Datum     RSi RSa   Name     QTH      QRG   Mode  QSL"
# QSO 1: DL1ABC 0815 22.12.26 given 59 received 55, name blank, PARIS, 70CM, FM, J, empty
line = ("1    " + " " + "DL1ABC  " + "  " + "0815  " + "  " + "22.12.26" + "  " + "55 " + " "
        + "59 " + " " + "        " + "  " + "PARIS   " + "  " + "70CM" + "  " + "FM  " + "  "
        + "J " + " " + "  ")
assert len(line) == 79
if sys.argv[1] == "file":
    lines = ["                         Logbuch der Amateurfunkstation " + own["call"], "", l2, "",
             l3, "", l4, "", line]
else:
    lines = ["\x0e       Logbuch der Station " + own["call"], "", "", l2, "", l3, "", "", l4, "",
             line]
print("".join(l + "\r\n" for l in lines).encode("cp437").hex())
PY
}
file_hex() { python3 -c 'import sys; print(open(sys.argv[1],"rb").read().hex())' "$E2E_DIR/$1"; }

start 80 25 X
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
keys 2
check "logbook menu" wait_for "$(count_line 0)" 5

keys 8
check "station data screen" wait_for "Eigene Stationsdaten eingeben zum Druck der Logbuchblätter" 5
for a in "Hans Muster" "Hauptstr 1" "12345 Berlin" "100 W" qq0qq jo62qm; do answer "$a"; done
check "back in the logbook menu" wait_for "$(count_line 0)" 5

keys 1
check "entry screen" wait_for "* Dateneingabe Logbuchverwaltung *" 5
for a in dl1abc 0815 22.12.26 59 55 "" paris 70cm fm j ""; do answer "$a"; done
check "prompt after the QSO" wait_for "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC" 5
keys Escape
check "one QSO counted" wait_for "$(count_line 1)" 5

keys 2
check "listing: from" wait_for "Ab welcher QSO Nr soll aufgelistet werden ?" 5
answer 1
check "listing: to" wait_for "Bis zu welcher QSO Nr.....................?" 5
answer 1
check "listing shows the QSO" wait_for "Ins Hauptmenue mit RETURN" 5
check "the listed line" row_is 4 \
  "║ 1     DL1ABC   0815   22.12.26  55    59             PARIS    70CM  FM   J   ║"
keys Enter
check "logbook menu after the listing" wait_for "$(count_line 1)" 5

keys 3
check "log sheets: from" wait_for "Ab welcher QSO Nr soll ausgedruckt werden" 5
answer 1
answer 1
check "redirect question" wait_for "Druckausgabe in eine Datei umleiten J/N.:" 5
keys j
check "file name prompt" wait_for "Es wird eine neue Datei angelegt. Bitte Namen eingeben mit Endung !" 5
answer logfile.dat
check "the logbook's own file is refused" wait_for "Datei LOGFILE.DAT gehört zum Programm." 5
answer sheet
check "logbook menu after the sheet" wait_for "$(count_line 1)" 5
check "SHEET.prt holds the sheet" test "$(file_hex SHEET.prt)" = "$(expected_sheet file)"
check "logfile.dat untouched (73 bytes)" test "$(stat -c %s "$E2E_DIR/logfile.dat")" = 73
check "nothing printed yet" test ! -e "$E2E_DIR/printer.prn"

keys 3
check "log sheets again" wait_for "Ab welcher QSO Nr soll ausgedruckt werden" 5
answer 1
answer 1
check "redirect question again" wait_for "Druckausgabe in eine Datei umleiten J/N.:" 5
keys n
check "printer ready prompt" wait_for "Wenn Drucker fertig RETURN" 5
keys Enter
check "logbook menu after printing" wait_for "$(count_line 1)" 5
check "the printer got the sheet" test "$(file_hex printer.prn)" = "$(expected_sheet printer)"

keys 0
check "main menu" wait_for "Bitte Ihre Wahl ?" 5
keys X
check "program ends" wait_for "EXIT=0" 5
finish
