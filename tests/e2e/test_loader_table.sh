#!/usr/bin/env bash
# The loader table: every data file in turn as a link to /dev/zero, a link
# to /dev/full, a FIFO, a 1 GB sparse file and a file of more records than
# the program counts, read by the real wellwerk where it reads that file.
# Each time, within seconds: the error window (or the too-many window, or
# the screen that follows an index rebuilt or a file read no further than
# its layout), no abort and no hang, the terminal restored at the end, the
# file itself still what it was and every other data file byte-identical.
# Memory stays bounded: under ulimit -v 200000, or with AddressSanitizer
# (which cannot start under such a limit) a peak resident size below 200 MB.
# The ten files run side by side, each in a run of this script of its own.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
source "$(dirname "$0")/entries.sh"

FILES="logfile.dat log.idx color.dat stations.dat datei.dat datei.idx maske.dat QTH.dat
       satname.dat OSCAR10.DAT"
KINDS="zero full fifo sparse many"

if [ -z "${LOADER_FILE:-}" ]; then
  logs=$(mktemp -d /tmp/wellwerk-loaders-XXXXXX)
  pids=()
  for f in $FILES; do
    LOADER_FILE=$f bash "$0" "$WELLWERK" >"$logs/$f.log" 2>&1 &
    pids+=("$!")
  done
  i=0
  for f in $FILES; do
    if ! wait "${pids[$i]}"; then E2E_FAILED=1; fi
    i=$((i + 1))
    sed "s|^|$f: |" "$logs/$f.log"
  done
  echo "cases: $(grep -c '^ok: .*: the screen within' "$logs"/*.log | awk -F: '{s += $2} END {print s}') of 50"
  rm -rf "$logs"
  finish
fi

SANITIZED=0
ldd "$WELLWERK" 2>/dev/null | grep -q libasan && SANITIZED=1
REAL_WELLWERK=$WELLWERK
cat >"$E2E_DIR/.limited" <<EOF
#!/bin/sh
[ $SANITIZED = 1 ] || ulimit -v 200000
exec '$REAL_WELLWERK' "\$@"
EOF
chmod +x "$E2E_DIR/.limited"
WELLWERK="$E2E_DIR/.limited"

# The data directory every case starts from: 8 QSOs, 2 cards, station data,
# a mask, colours, a locator, one own satellite and OSCAR 10's elements.
base_files() {
  find "$E2E_DIR" -mindepth 1 -maxdepth 1 ! -name .limited -exec rm -rf {} +
  python3 - "$E2E_DIR" <<'PY'
import struct, sys
def f(t, n): return bytes([len(t)]) + t.encode() + bytes(n - len(t))
d = sys.argv[1] + "/"
def put(name, data): open(d + name, "wb").write(data)
calls = ["QQ%dAB" % n for n in range(1, 9)]
put("logfile.dat", b"".join(f(c, 8) + f("1234", 8) + f("22.12.26", 8) + f("59", 3) + f("57", 3)
    + f("HANS", 8) + f("BERLIN", 8) + f("SSB", 4) + f("2M", 4) + f("", 4) + f("N", 4) for c in calls))
put("log.idx", b"".join(f(c, 8) for c in calls))
put("stations.dat", b"".join(f(t, 30) for t in ["HANS", "WEG 1", "BERLIN", "JO62QM", "10W", "QQ0QQ"]))
cards = [["MEIER", "DL1ABC"], ["DUBOIS", "F5XYZ"]]
put("datei.dat", b"".join(b"".join(f(x, 52) for x in c + [" "] * 10) for c in cards))
put("datei.idx", b"".join(f(c[1], 16) for c in cards))
put("maske.dat", b"".join(f(("*I*" + "." * 20 if k == 1 else "." * 23) + ":", 26) for k in range(12)))
put("color.dat", bytes([0, 15, 3]))
put("QTH.dat", f("JO40AA", 6))
put("satname.dat", f("MYSAT", 255))
elements = struct.pack("<16d", 126350.5, 51.64, 120.5, 0.0005, 90, 270, 15.5, 0, 50000, 16, 12,
                       126, 1, 110, 145, 256)
put("MYSAT.DAT", elements)
put("OSCAR10.DAT", elements)
PY
}

record_size() {
  case $1 in
    logfile.dat) echo 73 ;; log.idx) echo 9 ;; color.dat) echo 3 ;; stations.dat) echo 31 ;;
    datei.dat) echo 636 ;; datei.idx) echo 17 ;; maske.dat) echo 324 ;; QTH.dat) echo 7 ;;
    satname.dat) echo 256 ;; OSCAR10.DAT) echo 8 ;;
  esac
}

# make_kind FILE KIND: FILE becomes the case. "many": the file lengthened
# to more records than a 16-bit count holds (the counted files) or to
# 40000 of its records (the others).
make_kind() {
  local path="$E2E_DIR/$1" size
  case $2 in
    zero) rm -f "$path" && ln -s /dev/zero "$path" ;;
    full) rm -f "$path" && ln -s /dev/full "$path" ;;
    fifo) rm -f "$path" && mkfifo "$path" ;;
    sparse) rm -f "$path" && truncate -s 1G "$path" ;;
    many)
      size=$(record_size "$1")
      case $1 in
        logfile.dat | datei.dat | satname.dat) truncate -s $((size * 32768)) "$path" ;;
        *) truncate -s $((size * 40000)) "$path" ;;
      esac
      ;;
  esac
}

# What the file is, to compare after the case: the link's target, FIFO, or
# the size and checksum of a regular file.
describe() {
  local path="$E2E_DIR/$1"
  if [ -L "$path" ]; then
    echo "link to $(readlink "$path")"
  elif [ -p "$path" ]; then
    echo fifo
  else
    echo "$(stat -c %s "$path") $(md5sum <"$path" | cut -c1-32)"
  fi
}

others_sums() {
  local f
  for f in $FILES MYSAT.DAT; do
    [ "$f" = "$1" ] || echo "$f $(describe "$f")"
  done
}

peak_kb() {
  local pid
  pid=$(pgrep -P "$(tmux -L "$E2E_SOCKET" display-message -p -t e2e '#{pane_pid}')" | head -1)
  [ -n "$pid" ] && awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null
}

# The expected screen and the way back to the end, per file and kind:
# sets NAV (keys to its loader, with waits), EXPECT, LEAVE and STATUS.
window_5() { echo "Fehlercode: 5"; }
too_many() { echo "$1: $2 Bytes,"; }
count_line() { printf 'Bisher gespeicherte QSO`s.......................:  %s' "$1"; }
card_count() { printf 'Bisher gespeicherte Datensätze.................:  %s' "$1"; }

to_logbook() {
  wait_for "Bitte Ihre Wahl ?" 15 || return
  keys 2
}
to_sheet() {
  to_logbook || return
  wait_for "$(count_line 8)" 5 || return
  keys 3
  wait_for "Ab welcher QSO Nr soll ausgedruckt werden" 5 || return
  answer 1
  answer 8
  wait_for "Druckausgabe in eine Datei umleiten J/N.:" 5 || return
  keys j
  wait_for "Bitte Namen eingeben" 5 || return
  answer sheet
}
to_cards() {
  wait_for "Bitte Ihre Wahl ?" 15 || return
  keys 6
}
to_eme() {
  wait_for "Bitte Ihre Wahl ?" 15 || return
  keys 5
}
to_satellites() {
  wait_for "Bitte Ihre Wahl ?" 15 || return
  keys 1
  wait_for "* Wellwerk Satellitenberechnung *" 5
}
to_own_list() {
  to_satellites || return
  keys o
  wait_for "Übersicht selbst programmierte Satelliten" 5 || return
  keys 2
}
to_oscar10() {
  to_satellites || return
  keys a
}
leave_main() {
  wait_for "* Wellwerk QQ0QQ *" 5 && keys X
}
leave_menu() {  # TEXT KEY: wait for a menu showing TEXT, leave it with KEY
  wait_for "$1" 5 && keys "$2"
}

plan() {
  local file=$1 kind=$2 bytes=0 error=0
  case $kind in zero | full | fifo) error=1 ;; esac
  [ -f "$E2E_DIR/$file" ] && [ ! -L "$E2E_DIR/$file" ] && bytes=$(stat -c %s "$E2E_DIR/$file")
  STATUS=0
  case $file in
    logfile.dat)
      NAV=true
      if ((error)); then EXPECT=$(window_5); else EXPECT=$(too_many "$file" "$bytes"); fi
      LEAVE="keys Space"
      STATUS=3
      ;;
    log.idx)
      NAV=true
      if ((error)); then
        EXPECT=$(window_5) LEAVE="keys Space" STATUS=3
      else
        NAV=to_logbook EXPECT=$(count_line 8) LEAVE="leave_menu Bisher 0; leave_main"
      fi
      ;;
    color.dat)
      NAV=true
      if ((error)); then EXPECT=$(window_5) LEAVE="keys Space; leave_main"; else
        EXPECT="* Wellwerk QQ0QQ *" LEAVE=leave_main
      fi
      ;;
    stations.dat)
      NAV=to_sheet
      if ((error)); then EXPECT=$(window_5) LEAVE="keys Space; leave_menu Bisher 0; leave_main"; else
        EXPECT=$(count_line 8) LEAVE="leave_menu Bisher 0; leave_main"
      fi
      ;;
    datei.dat)
      NAV=to_cards
      if ((error)); then EXPECT=$(window_5) LEAVE="keys Space; leave_menu '$(card_count 0)' 0; leave_main"; else
        EXPECT=$(too_many "$file" "$bytes") LEAVE="keys Space; leave_main"
      fi
      ;;
    datei.idx)
      NAV=to_cards
      if ((error)); then EXPECT=$(window_5) LEAVE="keys Space; leave_menu '$(card_count 0)' 0; leave_main"; else
        EXPECT=$(card_count 2) LEAVE="leave_menu Bisher 0; leave_main"
      fi
      ;;
    maske.dat)
      NAV=to_cards
      if ((error)); then EXPECT=$(window_5) LEAVE="keys Space; leave_menu '$(card_count 2)' 0; leave_main"; else
        EXPECT=$(card_count 2) LEAVE="leave_menu Bisher 0; leave_main"
      fi
      ;;
    QTH.dat)
      NAV=to_eme
      if ((error)); then EXPECT=$(window_5) LEAVE="keys Space; leave_menu 'EME Optionen' 0; leave_main"; else
        EXPECT="* Wellwerk EME Optionen *" LEAVE="leave_menu 'EME Optionen' 0; leave_main"
      fi
      ;;
    satname.dat)
      NAV=to_own_list
      if ((error)); then EXPECT=$(window_5); else EXPECT=$(too_many "$file" "$bytes"); fi
      LEAVE="keys Space; wait_for 'Übersicht selbst' 5 && keys 0; leave_menu Satellitenberechnung x; leave_main"
      ;;
    OSCAR10.DAT)
      NAV=to_oscar10
      if ((error)); then EXPECT=$(window_5) LEAVE="keys Space; leave_menu Satellitenberechnung x; leave_main"; else
        EXPECT="Programmoptionen *" LEAVE="leave_menu Programmoptionen 0; "
        LEAVE+="leave_menu Satellitenberechnung x; leave_main"
      fi
      ;;
  esac
}

# After a case the index a rebuild wrote holds one key per record.
rebuilt_size() {
  case $1 in log.idx) echo 72 ;; datei.idx) echo 34 ;; esac
}

file=$LOADER_FILE
for kind in $KINDS; do
  label="$file as $kind"
  base_files
  make_kind "$file" "$kind"
  before_self=$(describe "$file")
  before_others=$(others_sums "$file")
  plan "$file" "$kind"
  start 80 25 X S
  started=$(date +%s.%N)
  $NAV
  if check "$label: the screen within 10 s ($EXPECT)" wait_for "$EXPECT" 10; then
    echo "$label: shown after $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}') s"
  fi
  if ((SANITIZED)); then
    peak=$(peak_kb)
    check "$label: peak resident ${peak:-?} kB below 200 MB" test "${peak:-999999}" -lt 204800
  fi
  eval "$LEAVE"
  check "$label: ends with $STATUS" wait_for "EXIT=$STATUS" 10
  check "$label: the terminal modes restored" wait_for "STTY=same" 3
  check "$label: the alternate screen left" test "$(pane_flag alternate_on)" = 0
  check "$label: mouse reporting off" test "$(pane_flag mouse_any_flag)" = 0
  check "$label: no abort" bash -c '! screen | grep -qiE "AddressSanitizer|Aborted|runtime error"'
  check "$label: every other data file byte-identical" \
    test "$(others_sums "$file")" = "$before_others"
  after_self=$(describe "$file")
  if [ "$kind" = sparse ] || [ "$kind" = many ] && [ -n "$(rebuilt_size "$file")" ]; then
    check "$label: the index rebuilt ($after_self)" test "${after_self%% *}" = "$(rebuilt_size "$file")"
  else
    check "$label: the file itself as it was" test "$after_self" = "$before_self"
  fi
  check "$label: no file left beside it" \
    bash -c '! ls -A "$1" | grep -q "new~"' _ "$E2E_DIR"
done
finish
