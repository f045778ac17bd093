#!/usr/bin/env bash
# The real wellwerk in tmux: setting the DOS date and time, storing the own
# locator, the big clock and the DOS command line of the main menu.
source "$(dirname "$0")/lib.sh"

menu_prompt="Bitte Ihre Wahl ?"
shell_prompt="DOS Kommando eingeben oder Ende mit Return"
frame_top="╔══════════════════════════════════════════════════════════════════════════════╗"
frame_bottom="╚════════════════════════════ WELLWERK-PROGRAMM QQ0QQ ═════════════════════════╝"

# type TEXT: the text, then Enter
type_line() {
  keys -l "$1"
  keys Enter
}

start 80 25 X
check "main menu appears" wait_for "$menu_prompt" 10

# --- entry 7: date and time; a month of 13 is asked again ---
keys 7
check "date and time screen" wait_for "MS DOS Systemuhrzeit in UTC stellen." 5
check "day prompt on row 6" wait_for "Bitte das aktuelle Datum eingeben    1.Tag   (TT)" 5
type_line 24
type_line 13
type_line 12
check "year prompt after the month was asked again" wait_for "3.Jahr  (JJJJ)" 5
type_line 2027
type_line 13
type_line 45
type_line 30
check "back in the main menu" wait_for "$menu_prompt" 5
header=$(row 3)
check "the header shows the date set" [ "$(awk '{print $2}' <<<"$header")" = "24.12.27" ]
time_shown=$(awk '{print $3}' <<<"$header")
check "the header shows the time set ($time_shown)" \
  bash -c '[[ "$1" =~ ^13\.45\.3[0-9]$ ]]' _ "$time_shown"

# --- entry 8: the own locator; a 5-character one is asked again ---
keys 8
check "locator screen" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
check "locator title on row 3" wait_for "QTH-Kenner eingeben und auf Diskette speichern" 5
type_line jo40a
check "the 5-character locator is asked again" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben ! jo40a" 5
type_line jn58td
check "back in the main menu after the locator" wait_for "$menu_prompt" 5
check "QTH.dat holds the length 6 and JN58TD, 7 bytes" \
  [ "$(od -An -tx1 "$E2E_DIR/QTH.dat" | tr -d ' \n')" = "064a4e35385444" ]

# --- entry 9: the big clock; other keys do nothing, ESC returns ---
keys 9
check "big clock" wait_for "Ende der Uhr mit ESC" 5
check "big letters on the screen" wait_for "█████" 5
keys a
settle
check "a letter does not end the clock" bash -c '! grep -qF "$1" <<<"$2"' _ "$menu_prompt" "$(screen)"
keys Escape
check "ESC returns to the main menu" wait_for "$menu_prompt" 5
check "menu frame after the clock" row_is 1 "$frame_top"

# --- entry 0: the DOS command line ---
keys 0
check "command prompt on row 24" wait_for "$shell_prompt" 5
check "prompt written over the bottom edge" bash -c '[[ "$1" == "╚═"*" $2  "* ]]' _ "$(row 24)" "$shell_prompt"
type_line "echo hallo grüße"
check "the command's output is shown" wait_for "hallo grüße" 5
check "and waits for a key" wait_for "Weiter mit beliebiger Taste" 5
keys Space
check "the screen comes back with the next prompt" wait_for "$shell_prompt" 5
check "the command stays behind its prompt" bash -c '[[ "$1" == *"$2  echo hallo grüße"* ]]' _ "$(row 22)" "$shell_prompt"
keys Enter
check "an empty line returns to the main menu" wait_for "$menu_prompt" 5
check "menu frame top intact" row_is 1 "$frame_top"
check "menu item 0 intact" row_is 16 "║               Aufrufen von DOS/COMMAND.COM..................(0)              ║"
check "menu frame bottom intact" row_is 24 "$frame_bottom"

keys X
check "program ends with exit code 0" wait_for "EXIT=0" 5
tmux -L "$E2E_SOCKET" kill-server

# --- an interpreter that cannot be started ---
export COMSPEC="$E2E_DIR/COMMAND.COM"
start 80 25 X
unset COMSPEC
check "main menu with a missing COMSPEC" wait_for "$menu_prompt" 10
keys 0
wait_for "$shell_prompt" 5
type_line dir
check "missing interpreter is reported" wait_for "Command.com nicht gefunden !!" 5
check "and the next command is asked for" bash -c '[[ "$1" == *"$2"* ]]' _ "$(row 24)" "$shell_prompt"
keys Enter
check "back in the main menu" wait_for "$menu_prompt" 5
keys X
check "program ends" wait_for "EXIT=0" 5

finish
