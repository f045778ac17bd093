#!/usr/bin/env bash
# deps.sh's apt_waiting against a stand-in apt-get: a held package lock is
# waited for with one line saying so; another failure ends at once; a lock
# held past the limit gives up with apt-get's message.
# Usage: deps_lock_test.sh SOURCE_DIR
set -u
src=$(cd "${1:?usage: $0 SOURCE_DIR}" && pwd)
scratch=$(mktemp -d /tmp/wellwerk-deps-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failed=0
check() {
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else
    echo "FAIL: $name"
    failed=1
  fi
}
# The stand-in: fails with a lock message until the call numbered in
# $scratch/free, or with another message when $scratch/other exists.
mkdir -p "$scratch/bin"
cat >"$scratch/bin/apt-get" <<STANDIN
#!/usr/bin/env bash
n=\$((\$(cat "$scratch/calls" 2>/dev/null || echo 0) + 1))
echo "\$n" >"$scratch/calls"
echo "\$*" >>"$scratch/args"
if [ -e "$scratch/other" ]; then echo "E: Unable to locate package nosuch" >&2; exit 100; fi
if ((n < \$(cat "$scratch/free"))); then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "done"
STANDIN
chmod +x "$scratch/bin/apt-get"
# shellcheck source=/dev/null
source "$src/deps.sh"
export PATH="$scratch/bin:$PATH" APT_LOCK_POLL=0.1

# run LIMIT FREE_AT: apt_waiting update with the lock free at call FREE_AT.
run() {
  rm -f "$scratch/calls" "$scratch/args"
  echo "$2" >"$scratch/free"
  APT_LOCK_WAIT=$1 apt_waiting update -qq >"$scratch/out" 2>"$scratch/err"
  RC=$?
  CALLS=$(cat "$scratch/calls")
}

run 30 3
check "lock held twice: waited, then done" test "$RC:$CALLS:$(cat "$scratch/out")" = \
  "0:3:Another apt-get or dpkg holds the package lock; waiting for it (up to 30 s) ...
done"
check "apt-get's own timeout asked for" grep -qx -- "-o DPkg::Lock::Timeout=30 update -qq" "$scratch/args"
check "nothing on standard error when the wait ends well" test ! -s "$scratch/err"

touch "$scratch/other"
run 30 1
check "another failure: at once, with its message" test "$RC:$CALLS:$(cat "$scratch/err")" = \
  "100:1:E: Unable to locate package nosuch"
rm "$scratch/other"

run 1 1000000
check "lock held past the limit: gives up with apt-get's message" bash -c \
  '[ "$1" = 100 ] && grep -q "Could not get lock" "$2" && [ "$(grep -c waiting "$3")" = 1 ]' \
  _ "$RC" "$scratch/err" "$scratch/out"

if ((failed)); then
  echo "deps test FAILED"
  exit 1
fi
echo "deps test passed"
