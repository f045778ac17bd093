#!/usr/bin/env bash
# The export read by an independent ADIF reader, the npm package
# adif-parser-ts (adif_reader.sh). Skipped (77) when npm or the registry
# cannot be reached.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8
ADIF="$(dirname "$WELLWERK")/wellwerk-adif"
source "$(dirname "$0")/adif_reader.sh"

python3 "$(dirname "$0")/adif_sample_log.py" "$E2E_DIR"
(cd "$E2E_DIR" && "$ADIF" export log.adi 2>/dev/null)
check "export: status 0" test $? = 0

read_adif "$E2E_DIR/log.adi" >"$E2E_DIR/read.json"
check "adif-parser-ts reads the export" test $? = 0

# What the sample log's QSOs are in ADIF, worked out by hand; the forms
# typed that a standard field would give back otherwise also as typed in
# application fields.
check "the reader sees the same QSOs" python3 - "$E2E_DIR/read.json" <<'PY'
import json, re, sys
got = json.load(open(sys.argv[1]))
station = {"station_callsign": "QQ0QQ", "my_gridsquare": "JO40AA"}
def q(**fields):
    return {**fields, **station}
expected = [
    q(call="QQ1ABC/P", qso_date="20260201", time_on="0905", band="20m", freq="14.2", mode="SSB",
      submode="USB", rst_sent="59", rst_rcvd="57", name="MUELLER", qth="KOELN", qsl_sent="Y",
      qsl_rcvd="N", app_wellwerk_name="M=9ALLER", app_wellwerk_qth="K=99LN",
      app_wellwerk_time="9:05", app_wellwerk_date="1.2.26"),
    q(call="QQ2XY", qso_date="20261222", time_on="2359", band="2m", mode="FM", rst_sent="59",
      rst_rcvd="59", app_wellwerk_date="221226"),
    q(call="QQ3Z", qso_date="20261222", time_on="0000", sat_name="AO-10", prop_mode="SAT",
      band="70cm", band_rx="2m", mode="CW", rst_sent="599", rst_rcvd="579", name="GROSS",
      qsl_sent="Y", qsl_rcvd="Y", app_wellwerk_name="GRO=E1", app_wellwerk_date="22/12/26"),
    q(call="QQ4AA", qso_date="20261222", time_on="1230", band="80m", freq="3.65", mode="SSB",
      submode="LSB", rst_sent="57", rst_rcvd="55", name="HANS", qth="BERLIN", qsl_sent="N",
      app_wellwerk_time="12.30", app_wellwerk_date="20261222", app_wellwerk_frequency="3,65"),
    q(call="QQ5B", qso_date="20491231", time_on="0930", band="70cm", freq="432", mode="MFSK",
      submode="FT4", rst_sent="-10", rst_rcvd="-12", app_wellwerk_time="930"),
    q(call="QQ6C", qso_date="19500101", time_on="1111", band="70cm", mode="RTT", rst_sent="59",
      rst_rcvd="59", qth="GRAZ"),
    q(call="QQ7D", band="23cm", freq="1296", mode="SSB", rst_sent="59", rst_rcvd="59",
      app_wellwerk_date="32.13.26", app_wellwerk_time="25:00", app_wellwerk_qsl_sent="X"),
    q(call="QQ8E", qso_date="20260103", time_on="0001", freq="10", mode="AM", rst_sent="59",
      rst_rcvd="59", app_wellwerk_date="3.1.26"),
]
records = got.get("records", [])
assert len(records) == len(expected), f"{len(records)} records"
for n, (r, e) in enumerate(zip(records, expected), 1):
    assert r == e, f"QSO {n}:\n  read     {r}\n  expected {e}"
h = got.get("header", {})
assert h.get("adif_ver") == "3.1.4" and h.get("programid") == "WELLWERK", h
assert re.fullmatch(r"\d{8} \d{6}", h.get("created_timestamp", "")), h
print("8 QSOs as expected")
PY

finish
