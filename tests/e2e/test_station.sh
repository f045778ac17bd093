#!/usr/bin/env bash
# The station against hamlib's real daemons: rotctld -m 1 and rigctld -m 1
# (the dummy rotator and radio) on free ports of 127.0.0.1, wellwerk on the
# tracking screen for the imported ISS set during a pass over JO62QM (the
# program's clock set to the pass through main menu 7). The test asks the
# daemons itself: the rotator stands where the screen points, within the
# step; the radio's frequency is the doppler-corrected downlink of
# python3-sgp4's range rate. The rotator's daemon killed mid-pass: the
# screen goes on each second and shows the fault; started again, it is
# used again within 10 s. Then daemons that never answer, or whose port
# takes no connection: the clock seconds keep coming once a second.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
TLE=$(dirname "$WELLWERK")/wellwerk-tle
for daemon in rotctld rigctld; do
  if ! command -v $daemon >/dev/null; then
    echo "FAIL: $daemon missing (Debian libhamlib-utils, installed by ./test)"
    exit 1
  fi
done

DAEMONS=()
HELPER=""
cleanup() {
  for pid in "${DAEMONS[@]}" $HELPER; do kill "$pid" 2>/dev/null; done
  e2e_cleanup
}
trap cleanup EXIT

# Free ports, asked of the system one at a time.
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
ROT_PORT=$(free_port)
RIG_PORT=$(free_port)
[ "$ROT_PORT" != "$RIG_PORT" ] || RIG_PORT=$(free_port)

start_rotator() {
  rotctld -m 1 -t "$ROT_PORT" -T 127.0.0.1 >/dev/null 2>&1 &
  ROT_PID=$!
  DAEMONS+=("$ROT_PID")
  wait_until 5 ask "$ROT_PORT" p >/dev/null
}
start_radio() {
  rigctld -m 1 -t "$RIG_PORT" -T 127.0.0.1 >/dev/null 2>&1 &
  DAEMONS+=("$!")
  wait_until 5 ask "$RIG_PORT" f >/dev/null
}
# ask PORT COMMAND: the daemon's reply, its lines joined by blanks.
ask() {
  python3 - "$@" <<'PY'
import socket, sys
try:
    s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=1)
    s.sendall((sys.argv[2] + "\n").encode())
    want = 2 if sys.argv[2] == "p" else 1
    data = b""
    while data.count(b"\n") < want:
        part = s.recv(100)
        if not part:
            break
        data += part
    print(" ".join(data.decode().split()))
except OSError:
    sys.exit(1)
PY
}

start_rotator
start_radio

cat >"$E2E_DIR/amateur.txt" <<'SETS'
ISS (ZARYA)
1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996
2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382
SETS
(cd "$E2E_DIR" && "$TLE" amateur.txt >/dev/null)
printf '\006JO62QM' >"$E2E_DIR/QTH.dat"
printf '# name down up mode\nISSZARYA 437.800 145.990 FM\n' >"$E2E_DIR/transponder.txt"

export WELLWERK_ROTATOR="127.0.0.1:$ROT_PORT" WELLWERK_RIG="localhost:$RIG_PORT"
# The dummy rotator turns 6 degrees a second once it is left alone.
export WELLWERK_ROTATOR_STEP=5

# tracking HH MM SS: wellwerk on the tracking screen for ISSZARYA, the
# program's clock at 10.11.2026 HH:MM:SS.
tracking() {
  start 80 25 X S
  check "main menu" wait_for "Bitte Ihre Wahl ?" 10
  keys 7
  check "clock screen" wait_for "MS DOS Systemuhrzeit in UTC stellen." 5
  for value in 10 11 2026 "$@"; do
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
  check "program options" wait_for "* ISSZARYA Satellitenbahnberechnung Programmoptionen *" 5
  keys 1
  check "tracking screen" wait_for "ISSZARYA Orbit-Daten für Dienstag den 10.11.26 / QTH : JO62QM" 10
}
value_of() { row "$1" | sed -n 's/.*\.: \([-+0-9:]*\).*/\1/p'; }

tracking 20 0 0
check "both daemons connected on row 25" wait_for "Rotor: verbunden                        Funkgerät: verbunden" 5

# The rotator stands where the screen points: within the step (5), the
# screen's rounding to whole degrees and the second between the two reads.
rotator_at_screen() {
  local az el pos
  az=$(value_of 4)
  el=$(value_of 5)
  pos=$(ask "$ROT_PORT" p) || return 1
  python3 - "$az" "$el" $pos <<'PY'
import sys
az, el, paz, pel = (float(v) for v in sys.argv[1:5])
d = abs((paz - az + 180) % 360 - 180)
sys.exit(0 if d <= 7 and abs(pel - el) <= 7 else 1)
PY
}
check "rotctld's p is the screen's azimuth and elevation" wait_until 30 rotator_at_screen
echo "    screen $(value_of 4)/$(value_of 5), rotctld $(ask "$ROT_PORT" p)"

# The downlink as python3-sgp4 has it for the second shown: the screen's
# own model differs from SGP4 by a few seconds along the track with this
# set (README), so within 1.5 kHz of a shift of several kHz.
radio_on_downlink() {
  local utc freq
  utc=$(value_of 3)
  freq=$(ask "$RIG_PORT" f) || return 1
  /usr/bin/python3 - "$utc" "$freq" <<'PY'
import math, sys
from sgp4.api import WGS72, Satrec
from sgp4.propagation import gstime
h, m, s = (int(v) for v in sys.argv[1].split(":"))
freq = float(sys.argv[2])
sat = Satrec.twoline2rv(
    "1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996",
    "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382", WGS72)
# The centre of JO62QM's subsquare.
lon = (ord("J") - 65) * 20 + 6 * 2 + (ord("Q") - 65) / 12 + 1 / 24 - 180
lat = (ord("O") - 65) * 10 + 2 + (ord("M") - 65) / 24 + 1 / 48 - 90
a, f = 6378.137, 1 / 298.257223563
e2 = f * (2 - f)
p, l = math.radians(lat), math.radians(lon)
n = a / math.sqrt(1 - e2 * math.sin(p) ** 2)
here = (n * math.cos(p) * math.cos(l), n * math.cos(p) * math.sin(l), n * (1 - e2) * math.sin(p))
def distance(jd):
    whole = math.floor(jd - 0.5) + 0.5
    _, r, _ = sat.sgp4(whole, jd - whole)
    g = gstime(jd)
    x = (math.cos(g) * r[0] + math.sin(g) * r[1], -math.sin(g) * r[0] + math.cos(g) * r[1], r[2])
    return math.dist(x, here)
jd = 2461354.5 + (h * 3600 + m * 60 + s) / 86400
rate = (distance(jd + 0.5 / 86400) - distance(jd - 0.5 / 86400))
want = 437.8e6 * (1 - rate / 299792.458)
print(f"    f {freq:.0f} Hz, python3-sgp4 {want:.0f} Hz (shift {want - 437.8e6:+.0f} Hz)")
sys.exit(0 if abs(freq - want) <= 1500 and abs(freq - 437.8e6) > 2000 else 1)
PY
}
check "rigctld's f is the doppler-corrected downlink" wait_until 5 radio_on_downlink
# The uplink follows the downlink in the same second; on a busy machine
# it may come a moment later.
uplink_shifted() {
  local hz
  hz=$(ask "$RIG_PORT" i)
  [ "$hz" != 145990000 ] && [ "$hz" -gt 145980000 ] && [ "$hz" -lt 146000000 ]
}
check "the split uplink is set too" wait_until 5 uplink_shifted

# seconds_keep_coming N: the screen's clock shows N+1 consecutive seconds
# in N seconds, none left out.
seconds_keep_coming() {
  local n=$1 seen
  seen=$(for _ in $(seq $((n * 10))); do value_of 3; sleep 0.1; done | uniq)
  python3 - "$n" $seen <<'PY'
import sys
n = int(sys.argv[1])
secs = [int(h) * 3600 + int(m) * 60 + int(s) for h, m, s in (t.split(":") for t in sys.argv[2:])]
steps = [b - a for a, b in zip(secs, secs[1:])]
print(f"    {len(secs)} seconds shown, steps {sorted(set(steps))}")
sys.exit(0 if len(secs) >= n and all(s == 1 for s in steps) else 1)
PY
}

kill "$ROT_PID"
wait "$ROT_PID" 2>/dev/null
check "the fault on row 25" wait_for "Rotor: getrennt" 3
check "the screen goes on each second" seconds_keep_coming 4
check "refused while the daemon is away" wait_for "Rotor: abgewiesen" 12
start_rotator
check "the restarted daemon is used again within 10 s" wait_for "Rotor: verbunden" 11
# The new dummy starts at 0/0 and turns on the first command.
turning() { [ "$(ask "$ROT_PORT" p)" != "0.00 0.00" ]; }
check "and given the satellite's position" wait_until 5 turning
keys Escape
check "satellite menu after tracking" wait_for "* Wellwerk Satellitenberechnung *" 5
check "station.log tells it" grep -q "Rotor 127.0.0.1:$ROT_PORT: getrennt" "$E2E_DIR/station.log"

# A rotator port that takes no connection (its queue is full, so the
# handshake never ends) and a radio daemon that never answers.
python3 - >"$E2E_DIR/ports" <<'PY' &
import socket, sys, time
full = socket.socket()
full.bind(("127.0.0.1", 0))
full.listen(0)
fillers = []
for _ in range(4):
    c = socket.socket()
    c.setblocking(False)
    c.connect_ex(full.getsockname())
    fillers.append(c)
mute = socket.socket()
mute.bind(("127.0.0.1", 0))
mute.listen(5)
print(full.getsockname()[1], mute.getsockname()[1], flush=True)
taken = []
mute.settimeout(0.2)
for _ in range(600):
    try:
        taken.append(mute.accept()[0])  # never answered
    except socket.timeout:
        pass
PY
HELPER=$!
wait_until 5 test -s "$E2E_DIR/ports"
read -r FULL_PORT MUTE_PORT <"$E2E_DIR/ports"
export WELLWERK_ROTATOR="127.0.0.1:$FULL_PORT" WELLWERK_RIG="127.0.0.1:$MUTE_PORT"
tracking 20 0 0
check "no answer shown for both" wait_for "Rotor: keine Antwort                    Funkgerät: keine Antwort" 8
check "the seconds keep coming once a second" seconds_keep_coming 8
keys Escape
check "satellite menu at the end" wait_for "* Wellwerk Satellitenberechnung *" 5
finish
