#!/usr/bin/env bash
# The crash loop over a card edit: the index field of a stored card changed,
# wellwerk killed at every write and every flush of datei.dat and datei.idx.
# After each kill a restart finds the card by the key its record holds (the
# index checked against the records, key by key).
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"

source "$(dirname "$0")/crash_card_hooks.sh"
CRASH_SEARCH_RECORD=1

# Card 1 shown by its number, edited: field 2 cleared (Ctrl-Y), NAME typed.
crash_step() {
  keys 6
  wait_for "Dateiverwaltung *" 5 || return
  keys 6
  wait_for "Welcher Datensatz (Nr.) soll aufgelistet werden" 5 || return
  answer 1
  wait_for "Editieren (1) oder Dateimenü (0)" 5 || return
  keys 1
  wait_for "Editieren mit der CTRL-Taste wie WORDSTAR" 5 || return
  keys C-y
  keys -l "$1"
  keys End
}
done_prompt() { count_text 1; }
leave_step() {
  keys 0
  wait_for "Bitte Ihre Wahl ?" 5
}
search_finds() {
  keys 2
  wait_for "Bitte beliebigen Suchbegriff oder dessen Abkürzung eingeben!" 5 || return
  answer "$1"
  wait_for "Weiter suchen (1) editieren (2) oder Dateimenü mit (0)" 5 || return
  screen | grep -qF -- "$1" || return
  keys 0
  wait_for "$(count_text 1)" 5
}

source "$(dirname "$0")/crash_loop.sh"
crash_loop dl1abc zz9zz
finish
