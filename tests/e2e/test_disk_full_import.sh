#!/usr/bin/env bash
# An ADIF import on a real small file system that fills up while it
# appends, then on one mounted read-only: each time a message and status
# 2, and the old logbook byte for byte. Runs in a mount namespace of its
# own; skipped where mounting is refused.
source "$(dirname "$0")/own_mounts.sh"
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"

if ! mount -t tmpfs -o size=64k tmpfs "$E2E_DIR" 2>/dev/null; then
  echo "SKIP: mounting refused"
  exit 77
fi
SNAP=$(mktemp -d /tmp/wellwerk-snap-XXXXXX)
cleanup_mounted() {
  umount "$E2E_DIR" 2>/dev/null || umount -l "$E2E_DIR"
  rm -rf "$E2E_DIR" "$SNAP"
}
trap cleanup_mounted EXIT

# 56 QSOs, 4088 bytes: one page of the file system; and the file to import
# (beside the snapshot, off the small file system).
python3 - "$E2E_DIR" "$SNAP/new.adi" <<'PY'
import sys
def f(t, n): return bytes([len(t)]) + t.encode() + bytes(n - len(t))
d, adi = sys.argv[1], sys.argv[2]
with open(d + "/logfile.dat", "wb") as log, open(d + "/log.idx", "wb") as idx:
    for n in range(1, 57):
        call = "QQ%dAB" % n
        log.write(f(call, 8) + f("1234", 8) + f("22.12.26", 8) + f("59", 3) + f("57", 3) + f("HANS", 8)
                  + f("BERLIN", 8) + f("SSB", 4) + f("2M", 4) + f("", 4) + f("N", 4))
        idx.write(f(call, 8))
with open(adi, "w") as out:
    for n in range(40):
        call = "QQ9/QQ%dNEW/P" % n
        out.write("<CALL:%d>%s<QSO_DATE:8>20261224<TIME_ON:4>1200<BAND:3>40m<MODE:2>CW<COMMENT:9>full test<EOR>\n"
                  % (len(call), call))
PY
cp "$E2E_DIR"/logfile.dat "$E2E_DIR"/log.idx "$SNAP"/
old=$(files_state "$E2E_DIR")

# Full but for one page: the marker fits, the records do not.
dd if=/dev/zero of="$E2E_DIR/spare" bs=4096 count=1 2>/dev/null
dd if=/dev/zero of="$E2E_DIR/filler" bs=4096 2>/dev/null
dd if=/dev/zero of="$E2E_DIR/filler2" bs=1 2>/dev/null
rm "$E2E_DIR/spare"
(cd "$E2E_DIR" && "$ADIF" import "$SNAP/new.adi" 2>"$SNAP/err.txt")
check "full: status 2" test $? = 2
check "full: a write error, undone" grep -qE \
  "Schreibfehler, Import abgebrochen: (logfile.dat|log.idx|logfile.ext|logfile.imp): Disketten/Festplatten-Schreibfehler \(Code 101\)\. Das Logbuch ist wie vor dem Import\." \
  "$SNAP/err.txt"
sed 's/^/    /' "$SNAP/err.txt" | tail -1
rm -f "$E2E_DIR/filler" "$E2E_DIR/filler2"
check "full: the old logbook, byte for byte" test "$old" = "$(files_state "$E2E_DIR")"
check "full: logfile.dat unchanged" cmp "$E2E_DIR/logfile.dat" "$SNAP/logfile.dat"
check "full: log.idx unchanged" cmp "$E2E_DIR/log.idx" "$SNAP/log.idx"
check "full: no marker, no companion file" bash -c '[ ! -e "$1/logfile.imp" ] && [ ! -e "$1/logfile.ext" ]' _ "$E2E_DIR"

# With room again the same import goes in whole.
(cd "$E2E_DIR" && "$ADIF" import "$SNAP/new.adi" 2>"$SNAP/err.txt")
check "room: status 0" test $? = 0
check "room: 96 QSOs" test "$(stat -c %s "$E2E_DIR/logfile.dat")" = $((96 * 73))
check "room: the old QSOs in front, unchanged" cmp -n 4088 "$E2E_DIR/logfile.dat" "$SNAP/logfile.dat"
cp "$E2E_DIR"/logfile.dat "$E2E_DIR"/log.idx "$E2E_DIR"/logfile.ext "$SNAP"/
old=$(files_state "$E2E_DIR")

# Read-only: refused before anything is tried, and named as such.
sed -i 's/20261224/20261225/' "$SNAP/new.adi"
mount -o remount,ro "$E2E_DIR"
(cd "$E2E_DIR" && "$ADIF" import "$SNAP/new.adi" 2>"$SNAP/err.txt")
check "read-only: status 2" test $? = 2
check "read-only: named as such" grep -qxF \
  "wellwerk-adif: Das Verzeichnis liegt auf einem schreibgeschützten Datenträger; nichts übernommen." \
  "$SNAP/err.txt"
(cd "$E2E_DIR" && "$ADIF" import --dry-run "$SNAP/new.adi" 2>"$SNAP/err.txt")
check "read-only: a dry run still reads and reports" grep -qF \
  "40 QSOs würden übernommen (Nr. 97 bis 136)" "$SNAP/err.txt"
mount -o remount,rw "$E2E_DIR"
check "read-only: the logbook unchanged" test "$old" = "$(files_state "$E2E_DIR")"
check "read-only: logfile.ext unchanged" cmp "$E2E_DIR/logfile.ext" "$SNAP/logfile.ext"

finish
