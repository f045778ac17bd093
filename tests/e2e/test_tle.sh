#!/usr/bin/env bash
# wellwerk-tle beside the real wellwerk: three published sets imported into
# an empty directory, the list of own satellites, a refresh, a broken file;
# then wellwerk in tmux tracks one of the imported satellites, chosen in its
# own-satellite menu.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
TLE=$(dirname "$WELLWERK")/wellwerk-tle

# Published 2026 November 10; checksums verified independently.
cat >"$E2E_DIR/amateur.txt" <<'EOF'
ISS (ZARYA)
1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996
2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382
CSS (TIANHE)
1 48274U 21035A   26314.02396249  .00022456  00000+0  25655-3 0  9991
2 48274  41.4671 155.8173 0004612 284.6802  75.3526 15.61635786315941
SSOT
1 38011U 11076E   26314.33139071  .00001795  00000+0  22861-3 0  9994
2 38011  97.7897  11.1277 0001573  84.0255 343.7714 14.82749444806034
EOF

# run ARGS...: wellwerk-tle in the scratch directory; sets STATUS, OUT, ERR.
run() {
  (cd "$E2E_DIR" && "$TLE" "$@" >"$E2E_DIR/out.txt" 2>"$E2E_DIR/err.txt")
  STATUS=$?
  OUT=$(cat "$E2E_DIR/out.txt")
  ERR=$(cat "$E2E_DIR/err.txt")
}
# expect NAME CONDITION...: like check, without a screen to show.
expect() {
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else
    echo "FAIL: $name (status $STATUS)"
    printf '    out: %s\n    err: %s\n' "$OUT" "$ERR"
    E2E_FAILED=1
  fi
}
size_of() { stat -c %s "$E2E_DIR/$1" 2>/dev/null || echo 0; }

run amateur.txt
expect "import ends with 0" [ "$STATUS" -eq 0 ]
expect "nothing on standard error" [ -z "$ERR" ]
expect "three element files of 128 bytes" \
  [ "$(size_of ISSZARYA.DAT):$(size_of CSSTIANH.DAT):$(size_of SSOT.DAT)" = "128:128:128" ]
expect "three names in satname.dat" [ "$(size_of satname.dat)" -eq 768 ]
expect "the first name record" \
  [ "$(head -c 9 "$E2E_DIR/satname.dat" | od -An -c | tr -s ' ')" = " \b I S S Z A R Y A" ]

run --list
expect "list ends with 0" [ "$STATUS" -eq 0 ]
expect "list shows the station with its epoch and model" \
  grep -qE '^ISSZARYA  10\.11\.2026 04:12:03 +[0-9]+\.[0-9]( \*|  )  SGP4$' "$E2E_DIR/out.txt"
expect "list shows three satellites" [ "$(grep -c '10.11.2026' "$E2E_DIR/out.txt")" -eq 3 ]

# A refresh from standard input registers nothing twice.
(cd "$E2E_DIR" && "$TLE" - <amateur.txt >/dev/null 2>&1)
expect "refresh keeps three names" [ "$(size_of satname.dat)" -eq 768 ]

# A file whose only set is broken (line 3 cut short) changes nothing.
{
  sed -n 1,2p "$E2E_DIR/amateur.txt"
  sed -n 3p "$E2E_DIR/amateur.txt" | cut -c1-60
} >"$E2E_DIR/broken.txt"
before=$(md5sum "$E2E_DIR/satname.dat" "$E2E_DIR/ISSZARYA.DAT")
run broken.txt
expect "broken file ends with 2" [ "$STATUS" -eq 2 ]
expect "message names file and line" \
  [ "$ERR" = "wellwerk-tle: broken.txt:3: Zeile hat 60 statt 69 Zeichen; Satz übergangen" ]
expect "files untouched" [ "$before" = "$(md5sum "$E2E_DIR/satname.dat" "$E2E_DIR/ISSZARYA.DAT")" ]
run --help
expect "help ends with 0" [ "$STATUS" -eq 0 ]
expect "help shows the usage" grep -q '^Aufruf: wellwerk-tle' "$E2E_DIR/out.txt"

no_text() { ! screen | grep -qF -- "$1"; }

# wellwerk on the imported files with the simple model asked for
# (WELLWERK_MODEL=simple; without it the set is SGP4's, as
# test_tracking_sgp4.sh shows): the program's clock set to 10.11.2026
# 20:00:00 UTC (main menu 7), an ISS pass over JO62QM; satellite menu, own
# satellites, compute ISSZARYA, track. The figures on the screen are those
# of the ISS set converted by hand (epoch 126314.17503267, decay the TLE's
# n-dot/2 field 0.00009346 as written: the model runs the whole time since
# the epoch at the mean motion of the day, so its phase gains Decay*dt^2;
# revolution 59438) through propagation_reference.py.
check "the import keeps the two lines" [ "$(sed -n 2,3p "$E2E_DIR/amateur.txt")" = "$(cat "$E2E_DIR/ISSZARYA.TLE")" ]
printf '\006JO62QM' >"$E2E_DIR/QTH.dat"
export WELLWERK_MODEL=simple
start 80 25 X S
unset WELLWERK_MODEL
check "main menu appears" wait_for "Bitte Ihre Wahl ?" 10
keys 7
check "clock screen" wait_for "MS DOS Systemuhrzeit in UTC stellen." 5
for value in 10 11 2026 20 0 0; do
  keys -l "$value"
  keys Enter
done
check "main menu on the new clock" wait_for "Satelliten berechnen..........................(1)" 5
keys 1
check "satellite menu" wait_for "* Wellwerk Satellitenberechnung *" 5
keys o
check "own-satellite menu" wait_for "Selbst programmierte Satelliten berechnen.....(3)" 5
keys 3
check "name prompt" wait_for "Gewünschten Satelliten-Namen eingeben" 5
keys -l isszarya
keys Enter
check "program options for the imported satellite" \
  wait_for "* ISSZARYA Satellitenbahnberechnung Programmoptionen *" 5
keys 1
check "tracking screen for the imported satellite" \
  wait_for "ISSZARYA Orbit-Daten für Dienstag den 10.11.26 / QTH : JO62QM" 10
check "DX table" wait_for "Hawaii (a)" 3
check "no missing-elements message" no_text "Keine Daten"
settle # one second drawn in full
check "the imported set's figures" python3 - "$(screen)" \
  "$(readlink -f "$(dirname "$0")/../satellite")" <<'EOF'
import re, sys
sys.path.insert(0, sys.argv[2])
import propagation_reference as propagation
import tracking_reference as tracking
rows = sys.argv[1].splitlines()
shown = [re.search(r"\.: ?(\S+)", rows[n - 1]).group(1) for n in (3, 4, 5, 6, 7, 11, 12, 13)]
h, mi, s = (int(v) for v in shown[0].split(":"))
iss = (126314.17503267, 51.6322, 297.6644, 0.0007292, 8.9462, 351.1656, 15.49289712, 0.00009346, 59438)
w = propagation.moment(iss, "JO62QM", 10, 11, 126, h + mi / 60 + s / 3600)
want = [shown[0], f"{round(w['az']):03d}",
        ("-" if w["elev"] < 0 else "+") + f"{round(abs(w['elev'])):02d}",
        f"{round(w['ma_deg']):03d}", f"{round(w['r'] - propagation.R):05d}",
        tracking.dms(w["sat_lon"]).strip(), tracking.dms(w["sat_lat"]).strip(), str(int(w["orbit"]))]
print("    screen   ", shown)
print("    reference", want)
sys.exit(0 if shown == want and 20 * 3600 <= h * 3600 + mi * 60 + s <= 20 * 3600 + 30 else 1)
EOF
keys Escape
check "satellite menu after tracking" wait_for "* Wellwerk Satellitenberechnung *" 5
keys x
check "main menu at the end" wait_for "Programmende..................................(X)" 5
keys x
check "program ends" wait_for "EXIT=0" 10
finish
