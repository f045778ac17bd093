#!/usr/bin/env bash
# The crash loop over a QSO edit: the call of a stored QSO changed to
# another, wellwerk killed at every write and every flush of logfile.dat and
# log.idx. After each kill a restart finds the QSO by the call its record
# holds (the index checked against the records, key by key).
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"

source "$(dirname "$0")/crash_qso_hooks.sh"
CRASH_SEARCH_RECORD=1

# QSO 1 shown by its number, edited: the call cleared (Ctrl-Y) and NAME typed.
crash_step() {
  keys 2
  wait_for "Bisher gespeicherte QSO" 5 || return
  keys 5
  wait_for "Welcher Datensatz (Nr.) soll aufgelistet werden" 5 || return
  answer 1
  wait_for "Editieren (1) oder Logbuchmenü (0)" 5 || return
  keys 1
  wait_for "QSO Daten editieren und neu abspeichern" 5 || return
  keys C-y
  keys -l "$1"
  keys Escape
}
done_prompt() { count_text 1; }
leave_step() {
  keys 0
  wait_for "Bitte Ihre Wahl ?" 5
}
search_finds() {
  keys 4
  wait_for "Gesuchtes Rufzeichen oder dessen Abkürzung eingeben" 5 || return
  answer "$1"
  wait_for "Weiter suchen (1) Liste (2) Editieren (3) Hauptmenü mit (0)" 5 || return
  [[ "$(row 4)" == *" 1     $1 "* ]] || { echo "    row 4: $(row 4)"; return 1; }
  keys 0
  wait_for "$(count_text 1)" 5
}

source "$(dirname "$0")/crash_loop.sh"
crash_loop qq1ab zz9zz
finish
