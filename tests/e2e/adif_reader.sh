# The independent ADIF reader, the npm package adif-parser-ts, installed
# for the checks only into a folder under /tmp; sourced after lib.sh.
# Exits the test as skipped (77) when npm or the registry cannot be reached.
command -v node >/dev/null && command -v npm >/dev/null || {
  echo "skipped: node or npm missing"
  exit 77
}
READER_DIR=/tmp/wellwerk-adif-parser-ts-0.7.7
if [ ! -f "$READER_DIR/node_modules/adif-parser-ts/package.json" ]; then
  mkdir -p "$READER_DIR"
  timeout 120 npm install --prefix "$READER_DIR" --no-audit --no-fund --no-save \
    adif-parser-ts@0.7.7 >"$E2E_DIR/npm.log" 2>&1 || {
    echo "skipped: adif-parser-ts could not be installed"
    sed 's/^/    /' "$E2E_DIR/npm.log" | tail -5
    exit 77
  }
fi

# read_adif FILE: the file as adif-parser-ts reads it, as JSON (field names
# in lower case; bytes taken one for one, so lengths in bytes fit).
read_adif() {
  NODE_PATH="$READER_DIR/node_modules" node -e '
    const { AdifParser } = require("adif-parser-ts");
    const text = require("fs").readFileSync(process.argv[1], "latin1");
    process.stdout.write(JSON.stringify(AdifParser.parseAdi(text)));
  ' "$1"
}
