#!/usr/bin/env bash
# The real wellwerk in tmux operated by mouse: xterm SGR reports sent to the
# pane as the terminal would send them.
source "$(dirname "$0")/lib.sh"

# click COLUMN ROW [BUTTON]: press, then release a little later, as a hand
# does (the pauses shape the click; checks wait for the screen).
click() {
  local b=${3:-0}
  keys -l $'\e'"[<$b;$1;$2M"
  sleep 0.2
  keys -l $'\e'"[<$b;$1;$2m"
  sleep 0.2
}
# move COLUMN ROW: motion without a button.
move() { keys -l $'\e'"[<35;$1;$2M"; }
# cell COLUMN ROW: the character shown there.
cell() { LC_ALL=C.UTF-8 bash -c 'line=$(cat); printf "%s" "${line:$1-1:1}"' _ "$1" < <(row "$2"); }
# cell_is COLUMN ROW CHAR
cell_is() { [ "$(cell "$1" "$2")" = "$3" ]; }
# pointer_moved_on: the pointer at 52,10 and the dot at 50,10 shown again.
pointer_moved_on() { cell_is 52 10 "?" && cell_is 50 10 "."; }

# --- the terminal has a mouse: detected at start ---
start 80 25
check "mouse detected at start" wait_for "Maussteuerung ist aktiviert" 5
check "main menu in mouse mode" wait_for "Wahl mit linker Maustaste" 10
check "Maus aus on row 19" bash -c '[[ "$1" == *"Maus aus"* ]]' _ "$(row 19)"
check "key digits marked" bash -c '[[ "$1" == *"......(▓)"* && "$2" == *"......(▓)"* ]]' _ "$(row 7)" "$(row 17)"

# The pointer follows the mouse as '?', and is no part of the screen's text.
move 50 10
check "pointer drawn where the mouse is" wait_until 5 cell_is 50 10 "?"
move 52 10
check "pointer moved on" wait_until 5 pointer_moved_on

# Right clicks and clicks beside "Maus aus" pick nothing.
click 40 15 2
click 20 19
settle
check "right click on the clock's row ignored" bash -c '! grep -q "Ende der Uhr" <<<"$1"' _ "$(screen)"
check "row 19 beside Maus aus ignored" bash -c '[[ "$1" == *"Wahl mit linker Maustaste"* ]]' _ "$(row 22)"

# Item 9 (row 15): the big clock; ESC returns to the mouse menu.
click 40 15
check "click on row 15 opens the clock" wait_for "Ende der Uhr mit ESC" 5
keys Escape
check "ESC returns to the mouse menu" wait_for "Wahl mit linker Maustaste" 5

# Item 0 (row 16): the command line hands the terminal to a command and
# takes it back; the mouse must still pick an item afterwards.
click 40 16
check "click on row 16 opens the command line" wait_for "DOS Kommando eingeben" 5
keys -l "echo maus-nach-dos"
keys Enter
check "the command ran" wait_for "maus-nach-dos" 5
keys Space  # its output stays until a key
check "the prompt again" wait_for "DOS Kommando eingeben" 5
settle
keys Enter
menu_redrawn() { ! screen | grep -q "DOS Kommando" && [[ "$(row 22)" == *"Wahl mit linker Maustaste"* ]]; }
check "empty line: back to the mouse menu" wait_until 5 menu_redrawn
# The terminal reports motion and SGR clicks again, as before the command.
check "mouse modes on again" bash -c '[ "$1$2" = 11 ]' _ "$(pane_flag mouse_any_flag)" "$(pane_flag mouse_sgr_flag)"
move 50 10
check "the pointer follows the mouse again" wait_until 5 cell_is 50 10 "?"
click 40 15
check "after the command line a click on row 15 opens the clock" wait_for "Ende der Uhr mit ESC" 5
keys Escape
check "ESC returns to the mouse menu again" wait_for "Wahl mit linker Maustaste" 5

# "Maus aus" switches to the keyboard.
click 40 19
check "Maus aus: prompt back on row 22" wait_for "Bitte Ihre Wahl ?" 5
check "Maus aus: row 19 empty" row_is 19 "║                                                                              ║"
check "Maus aus: no pointer left" bash -c '! grep -q "?" <<<"$(sed -n 5,20p <<<"$1")"' _ "$(screen)"

# Ctrl-A: the mouse again; program end by a click on row 17.
keys C-a
check "Ctrl-A: mouse mode again" wait_for "Wahl mit linker Maustaste" 5
click 40 17
check "click on row 17 ends the program" wait_for "EXIT=0" 10
check "terminal is usable again" wait_for "echo icanon" 5

# --- the X letter: keyboard only ---
start 80 25 X
check "X: mouse not active" wait_for "Maussteuerung nicht aktiv" 5
check "X: keyboard menu" wait_for "Bitte Ihre Wahl ?" 10
click 40 17
keys C-a
settle
check "X: clicks and Ctrl-A change nothing" bash -c '[[ "$1" == *"Bitte Ihre Wahl ?"* && "$2" != *"Maus aus"* ]]' _ "$(row 22)" "$(row 19)"
keys X

finish
