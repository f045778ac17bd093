# Shared by the side-by-side runs against SGP4 from the npm package
# satellite.js: builds the named benchmark target in Release and installs
# satellite.js into a scratch folder under /tmp for this run only.
# Usage (sourced): sgp4_prepare TARGET [build-dir]; sets root, build, scratch.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
satellite_js_version=7.2.0

sgp4_prepare() {
  local target=$1
  build=$(readlink -f "${2:-$root/build-bench}")
  source "$root/deps.sh"
  install_missing "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
  command -v npm >/dev/null || { echo "npm is needed (it comes with Node.js)" >&2; exit 2; }
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWELLWERK_TESTS=OFF \
    -DWELLWERK_BENCH=ON >/dev/null
  cmake --build "$build" --target "$target" >/dev/null
  scratch=$(mktemp -d /tmp/wellwerk-sgp4.XXXXXX)
  trap 'rm -rf "$scratch"' EXIT
  (cd "$scratch" && npm install --silent --no-audit --no-fund "satellite.js@$satellite_js_version" >/dev/null)
  cp "$root/bench/sgp4_month.mjs" "$scratch/"
}
