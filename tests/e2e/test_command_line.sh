#!/usr/bin/env bash
# Every program's command line as a newcomer tries it, without a terminal:
# --help, --version, a wrong option and no terminal at all (standard input
# from /dev/null, standard output into a file; again under setsid, without
# a controlling terminal). For each: standard output, standard error, the
# exit status, and the files in the directory before and after. Then the
# QSO range of wellwerk-adif export at its edges.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
BIN=$(dirname "$WELLWERK")
VERSION_RE='[0-9]+\.[0-9]+\.[0-9]+( \(git [0-9a-f]{7,40}\))?'

# run_in DIR SETSID PROGRAM ARGS...: PROGRAM in DIR with standard input from
# /dev/null and both outputs into files; sets RC, OUT, ERR and FILES (the
# directory's entries after the run).
run_in() {
  local dir=$1 wrap=$2
  shift 2
  if [ "$wrap" = setsid ]; then
    (cd "$dir" && setsid -w "$@" </dev/null >"$E2E_DIR/out.txt" 2>"$E2E_DIR/err.txt")
  else
    (cd "$dir" && "$@" </dev/null >"$E2E_DIR/out.txt" 2>"$E2E_DIR/err.txt")
  fi
  RC=$?
  OUT=$(cat "$E2E_DIR/out.txt")
  ERR=$(cat "$E2E_DIR/err.txt")
  FILES=$(ls -A "$dir")
}

# expect NAME STATUS OUT_RE ERR_RE: the last run ended with STATUS, its
# outputs match the patterns (whole text, extended regex), it wrote no
# escape sequence and left the directory empty.
expect() {
  local name=$1 status=$2 out_re=$3 err_re=$4 ok=1
  [ "$RC" = "$status" ] || { echo "    status $RC, expected $status"; ok=0; }
  [[ "$OUT" =~ ^${out_re}$ ]] || { echo "    standard output: [$OUT]"; ok=0; }
  [[ "$ERR" =~ ^${err_re}$ ]] || { echo "    standard error: [$ERR]"; ok=0; }
  if grep -q $'\e' "$E2E_DIR/out.txt" "$E2E_DIR/err.txt"; then
    echo "    an escape sequence was written"
    ok=0
  fi
  [ -z "$FILES" ] || { echo "    files left: $FILES"; ok=0; }
  if ((ok)); then echo "ok: $name"; else
    echo "FAIL: $name"
    E2E_FAILED=1
  fi
}

# The screen programs refuse without a terminal; the companions need none
# but a file or a command.
for program in wellwerk install wellwerk-tle wellwerk-adif wellwerk-moon wellwerk-passes; do
  name=$program
  [ "$program" = install ] && name=wellwerk-install
  for wrap in plain setsid; do
    work="$E2E_DIR/$program-$wrap"
    mkdir -p "$work"
    run_in "$work" "$wrap" "$BIN/$program" --help
    expect "$program $wrap --help" 0 "Aufruf: $name.*"$'\n'"$name $VERSION_RE" ""
    run_in "$work" "$wrap" "$BIN/$program" --version
    expect "$program $wrap --version" 0 "$name $VERSION_RE" ""
    case $program in
      wellwerk | install)
        run_in "$work" "$wrap" "$BIN/$program" --gibtsnicht
        expect "$program $wrap bad option" 2 "" "$name: unbekannte Option --gibtsnicht \(Hilfe: $name --help\)"
        run_in "$work" "$wrap" "$BIN/$program"
        expect "$program $wrap without a terminal" 2 "" \
          "$name: Standardeingabe und Standardausgabe sind kein Terminal; $name braucht ein Terminal mit mindestens 80x25 Zeichen\."
        # The letters keep their meaning and still need the terminal.
        run_in "$work" "$wrap" "$BIN/$program" X S
        expect "$program $wrap X S without a terminal" 2 "" "$name: Standardeingabe und Standardausgabe sind kein Terminal;.*"
        ;;
      wellwerk-tle)
        run_in "$work" "$wrap" "$BIN/$program" --gibtsnicht
        expect "$program $wrap bad option" 2 "" "wellwerk-tle: unbekannte Option --gibtsnicht"$'\n'"Hilfe: wellwerk-tle --help"
        run_in "$work" "$wrap" "$BIN/$program"
        expect "$program $wrap without a terminal, no file" 2 "" "wellwerk-tle: keine Datei angegeben"$'\n'"Hilfe: wellwerk-tle --help"
        ;;
      wellwerk-adif)
        run_in "$work" "$wrap" "$BIN/$program" export --gibtsnicht
        expect "$program $wrap bad option" 2 "" "wellwerk-adif: unbekannte Option „--gibtsnicht“"$'\n'"Hilfe mit: wellwerk-adif --help"
        run_in "$work" "$wrap" "$BIN/$program"
        expect "$program $wrap without a terminal, no command" 2 "" "Aufruf: wellwerk-adif export.*"
        ;;
      wellwerk-moon)
        run_in "$work" "$wrap" "$BIN/$program" --gibtsnicht
        expect "$program $wrap bad option" 2 "" "wellwerk-moon: unbekannte Option --gibtsnicht"$'\n'"Hilfe: wellwerk-moon --help"
        run_in "$work" "$wrap" "$BIN/$program"
        expect "$program $wrap without QTH.dat" 2 "" "wellwerk-moon: QTH.dat fehlt im aktuellen Verzeichnis.*"
        ;;
      wellwerk-passes)
        run_in "$work" "$wrap" "$BIN/$program" --gibtsnicht
        expect "$program $wrap bad option" 2 "" "wellwerk-passes: unbekannte Option --gibtsnicht"$'\n'"Hilfe: wellwerk-passes --help"
        run_in "$work" "$wrap" "$BIN/$program"
        expect "$program $wrap without QTH.dat" 2 "" "wellwerk-passes: QTH.dat fehlt im aktuellen Verzeichnis.*"
        ;;
    esac
  done
done

# One line, which the version of all the programs shares.
versions=$(cd "$E2E_DIR" && for p in wellwerk install wellwerk-tle wellwerk-adif wellwerk-moon wellwerk-passes; do "$BIN/$p" --version </dev/null | cut -d' ' -f2-; done | sort -u)
check "one version for all programs" test "$(wc -l <<<"$versions")" = 1

# --- wellwerk-adif export --from N --to M at the edges of the log ---
LOG="$E2E_DIR/log"
mkdir -p "$LOG"
python3 "$(dirname "$0")/adif_sample_log.py" "$LOG"
records() { grep -o '<CALL:[^<]*<.*<EOR>' "$1"; }
export -f records
(cd "$LOG" && "$BIN/wellwerk-adif" export all.adi 2>/dev/null)
total=$(records "$LOG/all.adi" | wc -l)
check "the sample log has 8 QSOs" test "$total" = 8
for range in "2 2" "1 1" "8 8" "2 3" "7 20"; do
  read -r from to <<<"$range"
  (cd "$LOG" && "$BIN/wellwerk-adif" export --from "$from" --to "$to" part.adi 2>/dev/null)
  rc=$?
  last=$((to < total ? to : total))
  check "export --from $from --to $to: QSOs $from to $last, status 0" bash -c \
    '[ "$1" = 0 ] && [ "$(records "$2/part.adi")" = "$(records "$2/all.adi" | sed -n "$3,$4p")" ]' \
    _ "$rc" "$LOG" "$from" "$last"
done
(cd "$LOG" && "$BIN/wellwerk-adif" export --from 3 --to 2 >/dev/null 2>&1)
check "export --from 3 --to 2: refused with status 2" test $? = 2
(cd "$LOG" && "$BIN/wellwerk-adif" export --from 9 --to 9 >/dev/null 2>&1)
check "export --from 9 --to 9 past the log: status 2" test $? = 2

finish
