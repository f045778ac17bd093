#!/usr/bin/env bash
# The Debian package as a user gets it: a Release build in a scratch
# directory, cpack -G DEB, then the package's name, fields, dependencies
# and contents checked with dpkg-deb, unpacked, and each program's
# --version run from the unpacked tree. Then the same sources without .git,
# as from a tarball: they build, and the version names no commit.
# Usage: deb_test.sh SOURCE_DIR
set -u
src=$(cd "${1:?usage: $0 SOURCE_DIR}" && pwd)
scratch=$(mktemp -d /tmp/wellwerk-deb-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failed=0
ok() { echo "ok: $1"; }
fail() {
  echo "FAIL: $1"
  failed=1
}
check() {
  local name=$1
  shift
  if "$@"; then ok "$name"; else fail "$name"; fi
}
# step NAME COMMAND...: a build step; its output only when it fails.
step() {
  local name=$1
  shift
  if "$@" >"$scratch/step.log" 2>&1; then ok "$name"; else
    fail "$name"
    tail -40 "$scratch/step.log"
    exit 1
  fi
}

version=$(sed -n 's/^project(wellwerk VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
arch=$(dpkg --print-architecture)
# ./test hands over its Release build (WELLWERK_RELEASE_BUILD), so that two
# cores do not build the same sources twice; alone, the test builds its own.
build=${WELLWERK_RELEASE_BUILD:-}
if [ -z "$build" ] || [ ! -f "$build/CPackConfig.cmake" ]; then
  build="$scratch/build"
  step "configure (Release)" cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELLWERK_TESTS=OFF
  step "build" cmake --build "$build"
fi
step "cpack -G DEB" bash -c "cd '$build' && cpack -G DEB -B '$scratch/package'"
deb="$scratch/package/wellwerk_${version}_${arch}.deb"
check "the package is wellwerk_${version}_${arch}.deb" test -f "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
check "Package, Version and Architecture" \
  test "$(field Package) $(field Version) $(field Architecture)" = "wellwerk $version $arch"
depends=$(field Depends)
echo "    Depends: $depends"
depends_names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libncursesw6 libasound2; do
  check "Depends names $lib (found by dpkg-shlibdeps)" grep -qxF "$lib" <<<"$depends_names"
done

# The files: the programs, a page for each man/*.1, the documents;
# nothing else but the directories.
expected=$(
  for p in wellwerk wellwerk-install wellwerk-tle wellwerk-adif wellwerk-moon wellwerk-passes; do echo "usr/bin/$p"; done
  for page in "$src"/man/*.1; do echo "usr/share/man/man1/$(basename "$page")"; done
  echo usr/share/doc/wellwerk/README.md
  echo usr/share/doc/wellwerk/RESULTS.md
)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }')
check "contents: programs, man pages, documents" test "$(sort <<<"$files")" = "$(sort <<<"$expected")"
check "no bin/install to shadow install(1)" bash -c '! grep -qx usr/bin/install <<<"$1"' _ "$files"

root="$scratch/root"
step "dpkg-deb -x" dpkg-deb -x "$deb" "$root"
commit=""
if git -C "$src" rev-parse --show-toplevel >/dev/null 2>&1 &&
  [ "$(cd "$(git -C "$src" rev-parse --show-toplevel)" && pwd -P)" = "$(cd "$src" && pwd -P)" ]; then
  commit=" (git $(git -C "$src" rev-parse --short=12 HEAD))"
fi
for program in wellwerk wellwerk-install wellwerk-tle wellwerk-adif wellwerk-moon wellwerk-passes; do
  out=$(cd "$scratch" && "$root/usr/bin/$program" --version </dev/null 2>&1)
  rc=$?
  check "$program --version from the unpacked tree: \"$out\"" \
    test "$rc:$out" = "0:$program $version$commit"
done
for page in "$root"/usr/share/man/man1/*.1; do
  check "$(basename "$page") renders" bash -c 'MANWIDTH=80 man -l "$1" 2>/dev/null | grep -q "^NAME"' _ "$page"
done

# A tarball has no .git: the build works and --version names no commit.
tree="$scratch/tarball"
mkdir -p "$tree"
step "sources without .git" tar -C "$src" --exclude=./.git --exclude='./build*' --exclude=./data -cf "$scratch/src.tar" .
step "unpacked" tar -C "$tree" -xf "$scratch/src.tar"
step "configure from the tarball" cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELLWERK_TESTS=OFF
step "build wellwerk-tle from the tarball" cmake --build "$tree/build" --target wellwerk-tle
check "tarball: --version without a commit" test "$("$tree/build/wellwerk-tle" --version)" = "wellwerk-tle $version"

if ((failed)); then
  echo "package test FAILED"
  exit 1
fi
echo "package test passed"
