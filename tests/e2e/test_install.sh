#!/usr/bin/env bash
# The real install in tmux: display type 1, background 4, text colour 14, j;
# color.dat then holds 4, 14, 1 and wellwerk shows its main menu yellow on
# red. A color.dat that cannot be written ends install with its code.
source "$(dirname "$0")/lib.sh"
INSTALL=$(dirname "$WELLWERK")/install  # built beside wellwerk

# start_install: install instead of wellwerk, in the same folder.
start_install() {
  local program=$WELLWERK
  WELLWERK=$INSTALL
  start 80 25
  WELLWERK=$program
}

# colours_at TEXT: "foreground background" (SGR numbers, bold as "+bold") in
# force where TEXT first appears on the screen with colour escapes.
colours_at() {
  local capture before fg=39 bg=49 bold= p
  capture=$(screen_e)
  [[ "$capture" == *"$1"* ]] || return 1
  before=${capture%%"$1"*}
  for p in $(grep -o $'\e\\[[0-9;]*m' <<<"$before" | sed $'s/^\e\\[//; s/m$//; s/^$/0/' | tr ';' ' '); do
    case $p in
      0) fg=39 bg=49 bold= ;;
      1) bold=+bold ;;
      22) bold= ;;
      3[0-7] | 39 | 9[0-7]) fg=$p ;;
      4[0-7] | 49 | 10[0-7]) bg=$p ;;
    esac
  done
  echo "$fg$bold $bg"
}

# yellow_on_red TEXT: TEXT is bright yellow on red.
yellow_on_red() {
  local got
  got=$(colours_at "$1")
  [[ "$got" == "93 41" || "$got" == "93+bold 41" || "$got" == "33+bold 41" ]] || {
    echo "    colours at [$1]: $got"
    return 1
  }
}

start_install
check "display-type question" wait_for "   Bitte Ihre Wahl als Zahl" 10
check "title on row 4" row_is 4 "           Installierung für WELLWERK-Programm QQ0QQ"
check "CGA line on row 11" row_is 11 "CGA....................(1)"
check "no color.dat before" [ ! -e "$E2E_DIR/color.dat" ]

keys 1 Enter
check "background question" wait_for "1. Für den Bildschirmhintergrund:" 5
check "red on row 14" row_is 14 "   4   rot"
keys 4 Enter
check "text-colour question" wait_for "2. Für die Textfarbe......:" 5
check "yellow on row 19" row_is 19 "   14  gelb"
keys 1 4 Enter
check "confirmation" wait_for "Ist diese Farbe in Ordnung J/N ????" 5
check "confirmation yellow on red" yellow_on_red "Ist diese Farbe in Ordnung"
check "still no color.dat" [ ! -e "$E2E_DIR/color.dat" ]

keys j
check "install ends with exit code 0" wait_for "EXIT=0" 5
check "closing message stays after the end" row_is 4 \
  ' Daten sind in Datei "Color.dat" eingetragen, zum Ändern Install aufrufen.'
check "its last line too" row_is 10 \
  "Die Datei COLOR.DAT muß beim Start des Programms auf der Programmdiskette sein."
check "closing message yellow on red" yellow_on_red "Daten sind in Datei"
check "the shell goes on below it" row_is 11 "EXIT=0"
check "color.dat holds 4, 14, 1" [ "$(od -An -tu1 "$E2E_DIR/color.dat" | xargs)" = "4 14 1" ]

# wellwerk in the same folder takes the colours.
start 80 25 X
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
check "menu item yellow on red" yellow_on_red "Satelliten berechnen"
check "prompt yellow on red" yellow_on_red "Bitte Ihre Wahl ?"
keys X
check "wellwerk ends with exit code 0" wait_for "EXIT=0" 5

# A color.dat that cannot be read or written (here a folder of that name).
rm -f "$E2E_DIR/color.dat"
mkdir "$E2E_DIR/color.dat"
start_install
wait_for "   Bitte Ihre Wahl als Zahl" 10
keys 3 Enter
check "normal/inverse question" wait_for "Bildschirm normal (1) oder invers schalten (0)" 5
keys 1 Enter
check "install ends with the error code" wait_for "EXIT=" 5
code=$(screen | sed -n 's/^EXIT=//p')
check "the code is not 0 ($code)" bash -c '[ -n "$1" ] && [ "$1" != 0 ]' _ "$code"
check "the error stays on the screen" row_is 4 \
  " Fehler beim Schreiben der Datei \"Color.dat\", Fehlercode $code"
check "and says the setting is not stored" row_is 7 " Die Farbeinstellung ist nicht gespeichert."
check "the folder is left as it was" [ -d "$E2E_DIR/color.dat" ]

finish
