#!/usr/bin/env bash
# The tracked C++ sources as clang-format 14 writes them (.clang-format);
# another version formats some constructs differently, so it is pinned.
set -u
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root" || exit 2
tool=$(command -v clang-format-14 || true)
if [ -z "$tool" ] && clang-format --version 2>/dev/null | grep -q 'version 14\.'; then
  tool=$(command -v clang-format)
fi
if [ -z "$tool" ]; then
  echo "format check: clang-format 14 is missing (deps.sh installs clang-format-14)"
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if ! "$tool" --dry-run --Werror "${files[@]}"; then
  echo "format check FAILED: run $tool -i on the files above"
  exit 1
fi
echo "format check passed (${#files[@]} files)"
