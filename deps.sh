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
  apt-get update -qq || return 1
  apt-get install -y -qq "${missing[@]}" || return 1
}

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libncurses-dev libasound2-dev)
# For -DWELLWERK_BENCH=ON (bench/; nodejs for the side-by-side runs) and
# -DWELLWERK_FUZZ=ON (fuzz/, clang and libFuzzer).
BENCH_PACKAGES=(libbenchmark-dev nodejs)
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# clang-format and clang-tidy pinned: another version formats some constructs
# differently and has other checks. python3: the layer, clang-tidy and
# several end-to-end checks are scripts in it.
TEST_PACKAGES=(libgtest-dev libgmock-dev tmux procps clang-format-14 clang-tidy-14 git strace python3)
