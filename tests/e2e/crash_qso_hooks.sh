# The crash loop's hooks for the logbook (see crash_loop.sh): the files, a
# QSO entered from the main menu, the logbook menu's count; sourced after
# lib.sh and entries.sh.
CRASH_FILES="logfile.dat log.idx"
CRASH_RECORD_SIZE=73
CRASH_KEY_SIZE=9
CRASH_KEY_OFFSET=0 CRASH_KEY_CAPACITY=8 CRASH_KEY_LENGTH=8

enter_one() {
  keys 2
  wait_for "Bisher gespeicherte QSO" 5 || return
  keys 1
  wait_for "* Dateneingabe Logbuchverwaltung *" 5 || return
  type_qso "$1"
}
stored_prompt() { echo "Nächster Satz mit 0 / Editieren mit 1 / Ende mit ESC"; }
leave_entry() {
  keys Escape
  wait_for "Bisher gespeicherte QSO" 5
  keys 0
  wait_for "Bitte Ihre Wahl ?" 5
}
show_count() { keys 2; }
count_text() { printf 'Bisher gespeicherte QSO`s.......................:  %s' "$1"; }
leave_count_menu() {
  keys 0
  wait_for "Bitte Ihre Wahl ?" 5
}
