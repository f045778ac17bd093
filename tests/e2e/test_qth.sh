#!/usr/bin/env bash
# The real wellwerk in tmux: the QTH menu from the main menu, distance and
# bearings from two locators typed in lower case, and back.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # ${#text} counts characters

start 80 25 X
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10

keys 3
check "QTH menu appears" wait_for "Bitte wählen Sie ?" 5
check "QTH menu title" row_is 2 "$(framed_row 24 " * Wellwerk QTH-Kennerberechnung * ")"
check "item 3 on row 11" row_is 11 \
  "$(framed_row 10 "Entfernung, Richtung und Gegenrichtung aus QTH Kennern.....(3)")"
check "item 0 on row 17" row_is 17 \
  "$(framed_row 10 "Ins Hauptmenü..............................................(0)")"

keys 3
check "own locator entry" wait_for "Ihren QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
keys -l jo40aa
keys Enter
check "DX locator entry" wait_for "DX QTH-Kenner im Weltsystem, 6 stellig eingeben !" 5
keys -l jo62qm
keys Enter
check "distance screen" wait_for "Entfernungsberechnung und Richtungen aus QTH-Kennern" 5
check "own locator in capitals on row 8" row_is 8 \
  "$(framed_row 11 "Eigener QTH-Kenner..................................: JO40AA")"
check "own longitude on row 9" row_is 9 \
  "$(framed_row 11 "Geografische Länge des eigenen QTH (Grd,min,sek)....: 8:5:0 Ost")"
check "DX locator in capitals on row 11" row_is 11 \
  "$(framed_row 11 "QTH Kenner der Gegenstation.........................: JO62QM")"
check "DX latitude on row 13" row_is 13 \
  "$(framed_row 11 "Geografische Breite der Gegenstation................: 52:30:32 Nord")"
distance=$(row 14 | sed -n 's/.*Gegenstation\.*: \([0-9]*\.[0-9][0-9]\) *║$/\1/p')
check "distance with 2 decimals, some 460 km ($distance)" \
  awk -v d="$distance" 'BEGIN { exit !(d != "" && d > 400 && d < 500) }'
check "bearing with 2 decimals on row 15" bash -c \
  '[[ "$1" =~ "Richtung zur Gegenstation in Grad...................: "[0-9]+\.[0-9]{2}" " ]]' _ "$(row 15)"
check "reverse bearing on row 16" bash -c \
  '[[ "$1" =~ "Gegenrichtung zur eigenen Station in Grad...........: "[0-9]+\.[0-9]{2}" " ]]' _ "$(row 16)"
check "closing prompt on row 24" bash -c '[[ "$1" == *" Ins QTH-Menü mit RETURN  "* ]]' _ "$(row 24)"

keys Space
check "back in the QTH menu" wait_for "Bitte wählen Sie ?" 5
check "QTH menu title again" row_is 2 "$(framed_row 24 " * Wellwerk QTH-Kennerberechnung * ")"

keys 0
check "back in the main menu" wait_for "Bitte Ihre Wahl ?" 5
check "main menu title" row_is 2 "$(framed_row 31 " * Wellwerk QQ0QQ * ")"

keys X
check "program ends with exit code 0" wait_for "EXIT=0" 5

finish
