#!/usr/bin/env bash
# Lints every manual page in man/ with groff's warnings all on (-ww); any
# warning fails. The pages are UTF-8, as man-db reads them (-k: preconv).
# Every program under programs/ needs its page.
set -u
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
failed=0
pages=("$root"/man/*.1)
[ -e "${pages[0]}" ] || { echo "man: no pages in $root/man"; exit 1; }
for page in "${pages[@]}"; do
  warnings=$(groff -k -man -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "man: $page:"
    echo "$warnings"
    failed=1
  fi
done
for dir in "$root"/programs/*/; do
  name=$(basename "$dir")
  [ "$name" = common ] && continue
  [ "$name" = install ] && name=wellwerk-install  # installed under this name
  [ -e "$root/man/$name.1" ] || { echo "man: no page man/$name.1 for programs/$(basename "$dir")"; failed=1; }
done
if ((failed)); then
  echo "man check FAILED"
  exit 1
fi
echo "man check passed: ${#pages[@]} pages"
