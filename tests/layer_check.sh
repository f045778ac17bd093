#!/usr/bin/env bash
# Fails when an include runs against the layers: programs above the
# subsystems, subsystems above shell/ and orbit/, shell/ above platform/;
# orbit/ uses nothing of ours but itself and platform/'s arithmetic. Subsystems may
# use each other only where one is built on the other. Only the curses
# backend includes curses, only the ALSA backend includes ALSA.
set -u
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root" || exit 2
failed=0

fail() {
  echo "layer: $1"
  failed=1
}

# allowed FOLDER: the project folders that FOLDER's sources may include from.
allowed() {
  case $1 in
    platform) echo "platform" ;;
    shell) echo "shell platform" ;;
    orbit) echo "orbit platform" ;;  # and of platform/ only its pure arithmetic (below)
    satellite) echo "satellite orbit station locator logbook shell platform" ;;
    moon) echo "moon orbit station locator shell platform" ;;
    station) echo "station orbit platform" ;;
    programs | tests | bench | fuzz) echo "*" ;;
    *) echo "$1 shell platform" ;;  # any other subsystem
  esac
}

while IFS= read -r file; do
  folder=${file%%/*}
  ok=$(allowed "$folder")
  while IFS=: read -r line target; do
    [ -n "$target" ] || continue
    top=${target%%/*}
    [ "$ok" = "*" ] && continue
    [ "$top" = "$target" ] && continue  # a file beside it, no folder named
    [ -d "$top" ] || continue           # not one of ours
    [[ " $ok " == *" $top "* ]] || fail "$file:$line includes $target ($folder may include: $ok)"
    # The orbit library stays free of the PC's devices and files.
    if [ "$folder" = orbit ] && [ "$top" = platform ]; then
      case $target in
        platform/degree_math.h | platform/number_conversion.h | platform/record_codec.h) ;;
        *) fail "$file:$line includes $target (orbit may include of platform/ only its arithmetic)" ;;
      esac
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
    sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/')
done < <(find . -path ./.git -prune -o -path './build*' -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)

while IFS=: read -r file line text; do
  case $text in
    *curses*) [ "$file" = platform/curses_terminal.cpp ] || fail "$file:$line includes curses: $text" ;;
    *alsa/*) [ "$file" = platform/alsa_speaker.cpp ] || fail "$file:$line includes ALSA: $text" ;;
  esac
done < <(grep -rnE --include='*.cpp' --include='*.h' --exclude-dir='build*' --exclude-dir=.git \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(n?curses|ncursesw/|alsa/)' . | sed 's|^\./||')

if ((failed)); then
  echo "layer check FAILED"
  exit 1
fi
echo "layer check passed"
