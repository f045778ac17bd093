# The crash loop's hooks for the card file (see crash_loop.sh): the files, a
# card entered from the main menu, the card-file menu's count; sourced
# after lib.sh and entries.sh.
CRASH_FILES="datei.dat datei.idx"
CRASH_RECORD_SIZE=636
CRASH_KEY_SIZE=17
CRASH_KEY_OFFSET=53 CRASH_KEY_CAPACITY=52 CRASH_KEY_LENGTH=16

enter_one() {
  keys 6
  wait_for "Dateiverwaltung *" 5 || return
  keys 1
  wait_for "Eingabe vorzeitig beenden mit END" 5 || return
  type_card "Name $1" "$1"
}
stored_prompt() { echo "Weiter eingeben 0 / Editieren mit 1 / Speichern mit END"; }
leave_entry() {
  keys End
  wait_for "Bisher gespeicherte Datensätze" 5
  keys 0
  wait_for "Bitte Ihre Wahl ?" 5
}
show_count() { keys 6; }
count_text() { printf 'Bisher gespeicherte Datensätze.................:  %s' "$1"; }
leave_count_menu() {
  keys 0
  wait_for "Bitte Ihre Wahl ?" 5
}
