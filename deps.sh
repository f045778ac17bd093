# Debian packages the build needs; sourced by ./run and ./test.
# install_missing PKG...: installs what is missing (apt-get update once first).
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  ((${#missing[@]})) || return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Please run:"
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_waiting update -qq || return 1
  apt_waiting install -y -qq "${missing[@]}" || return 1
}

# apt_waiting ARGS...: apt-get ARGS; while another apt-get or dpkg holds the
# package lock, waits for it (one line saying so) up to APT_LOCK_WAIT
# seconds (300) instead of failing at once. apt-get's own lock timeout
# covers the dpkg lock; the lists lock of an update is retried here.
apt_waiting() {
  local limit=${APT_LOCK_WAIT:-300} start=$SECONDS said=0 err rc
  err=$(mktemp)
  while :; do
    apt-get -o DPkg::Lock::Timeout="$limit" "$@" 2>"$err"
    rc=$?
    if ((rc != 0)) && grep -qiE "could not get lock|unable to acquire|unable to lock" "$err" &&
      ((SECONDS - start < limit)); then
      if ((!said)); then
        echo "Another apt-get or dpkg holds the package lock; waiting for it (up to $limit s) ..."
        said=1
      fi
      sleep "${APT_LOCK_POLL:-3}"
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return "$rc"
  done
}

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libncurses-dev libasound2-dev)
# For -DWELLWERK_BENCH=ON (bench/; nodejs for the side-by-side runs) and
# -DWELLWERK_FUZZ=ON (fuzz/, clang and libFuzzer).
BENCH_PACKAGES=(libbenchmark-dev nodejs)
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# clang-format and clang-tidy pinned: another version formats some constructs
# differently and has other checks. python3: the layer, clang-tidy and
# several end-to-end checks are scripts in it; python3-sgp4: the SGP4
# verification files and the reference the orbit tests compare with.
# groff-base and man-db lint and render the manual pages; dpkg-dev's
# dpkg-shlibdeps finds the Debian package's dependencies for cpack.
# swetest with swe-basic-data (the Swiss Ephemeris, from JPL's DE431): the
# reference for wellwerk-moon's distances, range rates and moon windows;
# python3-ephem: the sun and the earth's shadow for wellwerk-passes --visible;
# libhamlib-utils: rotctld and rigctld, the real daemons the station's
# end-to-end test and benchmark talk to.
TEST_PACKAGES=(libgtest-dev libgmock-dev tmux procps clang-format-14 clang-tidy-14 git strace python3
  python3-sgp4 python3-ephem groff-base man-db dpkg-dev swetest swe-basic-data libhamlib-utils)
