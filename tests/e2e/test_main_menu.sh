#!/usr/bin/env bash
# The real wellwerk in tmux: start screen, main menu, program end, a terminal
# too small, SIGTERM and a crash.
source "$(dirname "$0")/lib.sh"

# --- start screen and main menu in an empty directory ---
start 80 25 X
check "big letters of the start screen" wait_for "█████" 5
check "mouse status line" wait_for "Maussteuerung nicht aktiv" 5
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
check "frame top" row_is 1 "╔══════════════════════════════════════════════════════════════════════════════╗"
check "title on row 2" row_is 2 "║                              * Wellwerk QQ0QQ *                              ║"
menu=(
  "Satelliten berechnen..........................(1)"
  "Logbuch führen................................(2)"
  "QTH-Kenner berechnen/damit rechnen............(3)"
  "Antennen berechnen............................(4)"
  "EME Mondberechnungen..........................(5)"
  "Dateiverwaltung aufrufen......................(6)"
  "MS DOS Systemuhrzeit in UTC stellen...........(7)"
  "QTH-Kenner eingeben und auf Disk speichern....(8)"
  "Digitaluhr Daueranzeige.......................(9)"
  "Aufrufen von DOS/COMMAND.COM..................(0)"
  "Programmende..................................(X)"
)
for i in "${!menu[@]}"; do
  r=$((7 + i))
  check "item on row $r from column 16" row_is "$r" "║               ${menu[$i]}              ║"
done
check "prompt on row 22" row_is 22 "║                               Bitte Ihre Wahl ?                              ║"
check "dividers" bash -c '[[ "$(sed -n 4p <<<"$1")" == "╠══"*"═╣" && "$(sed -n 21p <<<"$1")" == "╠══"*"═╣" ]]' _ "$(screen)"
check "bottom edge" row_is 24 "╚════════════════════════════ WELLWERK-PROGRAMM QQ0QQ ═════════════════════════╝"

# Date and UTC time on row 3 match the system clock.
header=$(row 3)
date_shown=$(awk '{print $2}' <<<"$header")
time_shown=$(awk '{print $3}' <<<"$header")
check "date on row 3 is today's UTC date" [ "$date_shown" = "$(date -u +%d.%m.%y)" ]
shown_s=$((10#${time_shown:0:2} * 3600 + 10#${time_shown:3:2} * 60 + 10#${time_shown:6:2}))
now_s=$((10#$(date -u +%H) * 3600 + 10#$(date -u +%M) * 60 + 10#$(date -u +%S)))
diff=$(( (now_s - shown_s + 86400) % 86400 ))
check "time on row 3 is the UTC time ($time_shown)" [ "$diff" -le 5 ]

# --- program end ---
keys X
check "program ends with exit code 0" wait_for "EXIT=0" 5
check "terminal is usable again" wait_for "echo icanon" 5
check "the screen is left yellow on black" bash -c 'screen_line=$(tmux -L "$1" capture-pane -p -e -t e2e | head -1); [[ "$screen_line" == *"[93m"* || "$screen_line" == *"[33;1m"* || "$screen_line" == *"[1;33m"* ]]' _ "$E2E_SOCKET"
check "color.dat holds 00 0F 03" [ "$(od -An -tx1 "$E2E_DIR/color.dat" | tr -d ' \n')" = "000f03" ]

# --- a terminal smaller than 80x25 ---
rm -f "$E2E_DIR/color.dat"
start 80 24 X
check "too small: the resize request is shown" wait_for "mindestens 80 x 25" 5
check "too small: no menu yet" bash -c '! grep -q "Bitte Ihre Wahl" <<<"$1"' _ "$(screen)"
tmux -L "$E2E_SOCKET" resize-window -t e2e -x 80 -y 25
check "after resizing the menu appears" wait_for "Bitte Ihre Wahl ?" 10
check "after resizing the frame is whole" row_is 24 "╚════════════════════════════ WELLWERK-PROGRAMM QQ0QQ ═════════════════════════╝"

# --- SIGTERM leaves the terminal usable ---
start 80 25 X
wait_for "Bitte Ihre Wahl ?" 10
kill -TERM "$(pid_of_wellwerk)"
check "SIGTERM ends the program" wait_for "EXIT=143" 5
check "SIGTERM: echo and canonical mode restored" wait_for "echo icanon" 5
check "SIGTERM: terminal modes as before" wait_for "STTY=same" 5

# --- a crash leaves the terminal as it was found ---
start 80 25 X
wait_for "Bitte Ihre Wahl ?" 10
check "mouse reporting on while the menu runs" [ "$(pane_flag mouse_any_flag)" = 1 ]
check "alternate screen while the menu runs" [ "$(pane_flag alternate_on)" = 1 ]
kill -SEGV "$(pid_of_wellwerk)"
check "SIGSEGV ends the program" wait_for "EXIT=139" 5
check "SIGSEGV: terminal modes as before (stty -g)" wait_for "STTY=same" 5
check "SIGSEGV: mouse reporting off" [ "$(pane_flag mouse_any_flag)" = 0 ]
check "SIGSEGV: main screen back" [ "$(pane_flag alternate_on)" = 0 ]
check "SIGSEGV: cursor shown" [ "$(pane_flag cursor_flag)" = 1 ]

finish
