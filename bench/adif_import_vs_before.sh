#!/usr/bin/env bash
# wellwerk-adif import and export side by side with the build of an
# earlier commit, in one run: import of 10,000 QSOs into an empty logbook,
# of 1,000 into one of 9,000, of 99,000 QSOs already in the log (a line
# each), export of 10,000; wall time (median), peak memory and the write
# calls. Also the peak memory of the new build on inputs of growing size.
#
#   bench/adif_import_vs_before.sh BUILD [REF]
#
# BUILD is a Release build folder of this checkout (wellwerk-adif in it);
# REF (default main) is built in a scratch folder, or BEFORE_ADIF names a
# wellwerk-adif built already. Needs strace and GNU time.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(readlink -f "${1:?usage: $0 BUILD [REF]}")
ref=${2:-main}
cmake --build "$build" --target wellwerk-adif >/dev/null
before=${BEFORE_ADIF:-}
if [ -z "$before" ]; then
  scratch=$(mktemp -d /tmp/wellwerk-before-XXXXXX)
  trap 'rm -rf "$scratch"' EXIT
  git -C "$here/.." archive "$ref" | tar -x -C "$scratch"
  cmake -S "$scratch" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELLWERK_TESTS=OFF >/dev/null
  cmake --build "$scratch/build" --target wellwerk-adif >/dev/null
  before=$scratch/build/wellwerk-adif
fi
echo "before: $before ($ref)"
echo "after:  $build/wellwerk-adif ($(git -C "$here/.." rev-parse --short HEAD))"
python3 "$here/adif_import_vs_before.py" "$before" "$build/wellwerk-adif"
