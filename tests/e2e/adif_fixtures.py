# Writes ADIF files shaped like those other programs give out into the
# directory given: a QSL service's download (long names, portable calls,
# field names in lower case, UTF-8), a LoTW report of satellite QSOs, a
# digital-mode log (two modes in one minute), and a portable activation
# with the own call and locator in every QSO. Used by test_adif_fixtures.sh.
import os
import sys


def field(name, value):
    data = value.encode("utf-8")
    return "<%s:%d>%s" % (name, len(data), value)


def record(fields, separator=""):
    return separator.join(field(n, v) for n, v in fields) + separator + "<eor>\n"


SERVICE = "ADIF export from a QSL service\n<ADIF_VER:5>3.1.0\n<PROGRAMID:10>QSLService\n<EOH>\n" + "".join(
    record(f)
    for f in [
        [("call", "DL/QQ1ABC/P"), ("qso_date", "20250612"), ("time_on", "183512"),
         ("time_off", "184020"), ("band", "20m"), ("freq", "14.285000"), ("mode", "SSB"),
         ("submode", "USB"), ("rst_sent", "59"), ("rst_rcvd", "57"),
         ("name", "Hans-Joachim Schröder"), ("qth", "Garmisch-Partenkirchen"),
         ("gridsquare", "JN57LL"), ("country", "Germany"), ("dxcc", "230"), ("cqz", "14"),
         ("qsl_rcvd", "N"), ("qsl_sent", "Y"), ("lotw_qsl_rcvd", "Y"),
         ("comment", "tnx fer QSO, 73 de Hans!"), ("station_callsign", "QQ0QQ"),
         ("my_gridsquare", "JO40AA"), ("app_qslservice_logid", "123456789")],
        [("call", "QQ3/QQ1ABCDE/MM"), ("qso_date", "20250613"), ("time_on", "0702"),
         ("band", "40m"), ("freq", "7.012"), ("mode", "CW"), ("rst_sent", "599"),
         ("rst_rcvd", "579"), ("name", "Maria-Magdalena"), ("qth", "Sankt Peter-Ording"),
         ("qsl_via", "QQ1ABC"), ("email", "mm@example.org")],
        # kHz written as MHz, the band right.
        [("call", "QQ2XY"), ("qso_date", "20250614"), ("time_on", "1010"), ("band", "20m"),
         ("freq", "14230"), ("mode", "SSB"), ("rst_sent", "59"), ("rst_rcvd", "59"),
         ("name", "Łukasz"), ("qth", "Kraków")],
        # No own call in the QSO: stations.dat stands in.
        [("call", "QQ4ABC"), ("qso_date", "20250615"), ("time_on", "2130"), ("band", "2m"),
         ("freq", "144.300"), ("mode", "FM"), ("name", "Jörg"), ("qth", "Lüneburg")],
    ]
)

LOTW_HEAD = """ARRL Logbook of the World Status Report
Generated at 2026-01-15 10:20:11
for qq0qq
Query:
    QSL ONLY: NO

<PROGRAMID:4>LoTW
<APP_LoTW_LASTQSL:19>2026-01-15 10:20:11
<APP_LoTW_NUMREC:1>7
<eoh>
"""


def lotw(call, date, time, sat, band, band_rx, freq, freq_rx, mode, qsl):
    return record(
        [("APP_LoTW_OWNCALL", "QQ0QQ"), ("STATION_CALLSIGN", "QQ0QQ"), ("MY_GRIDSQUARE", "JO40AA"),
         ("CALL", call), ("BAND", band), ("FREQ", freq), ("MODE", mode),
         ("APP_LoTW_MODEGROUP", "PHONE" if mode in ("SSB", "FM") else "CW"),
         ("PROP_MODE", "SAT"), ("SAT_NAME", sat), ("BAND_RX", band_rx), ("FREQ_RX", freq_rx),
         ("QSO_DATE", date), ("TIME_ON", time),
         ("APP_LoTW_QSO_TIMESTAMP", "%s-%s-%sT%s:%s:%sZ" % (date[:4], date[4:6], date[6:], time[:2], time[2:4], time[4:])),
         ("QSL_RCVD", qsl)],
        "\n",
    )


LOTW = LOTW_HEAD + "".join(
    [
        lotw("QQ2AB", "20251105", "201530", "QO-100", "13cm", "3cm", "2400.250", "10489.750", "SSB", "Y"),
        lotw("QQ2AB", "20251105", "203010", "QO-100", "13cm", "3cm", "2400.260", "10489.760", "SSB", "N"),
        lotw("QQ3CD", "20251106", "091200", "SO-50", "2m", "70cm", "145.850", "436.795", "FM", "Y"),
        lotw("QQ4EF", "20251107", "110500", "RS-44", "2m", "70cm", "145.965", "435.640", "CW", "Y"),
        lotw("QQ5GH", "20251108", "193300", "AO-7", "70cm", "2m", "432.150", "145.950", "SSB", "N"),
        lotw("QQ6IJ", "20251109", "064500", "ARISS", "2m", "2m", "145.200", "145.800", "FM", "Y"),
        lotw("QQ7KL", "20251110", "150000", "FO-29", "2m", "70cm", "145.950", "435.850", "SSB", "Y"),
    ]
) + "<APP_LoTW_EOF>\n"

DIGITAL = "Digital-mode log\n<adif_ver:5>3.1.4\n<programid:6>DIGLOG\n<eoh>\n" + "".join(
    record(f, " ")
    for f in [
        # Two modes in one minute with the same station.
        [("call", "QQ5XYZ"), ("gridsquare", "JO22"), ("mode", "MFSK"), ("submode", "FT4"),
         ("rst_sent", "-12"), ("rst_rcvd", "-09"), ("qso_date", "20260103"), ("time_on", "120015"),
         ("band", "20m"), ("freq", "14.081220"), ("station_callsign", "QQ0QQ"),
         ("my_gridsquare", "JO40AA")],
        [("call", "QQ5XYZ"), ("gridsquare", "JO22"), ("mode", "FT8"), ("rst_sent", "-05"),
         ("rst_rcvd", "-11"), ("qso_date", "20260103"), ("time_on", "120045"), ("band", "20m"),
         ("freq", "14.075500"), ("station_callsign", "QQ0QQ"), ("my_gridsquare", "JO40AA")],
        [("call", "QQ6OL"), ("mode", "OLIVIA"), ("submode", "OLIVIA 8/500"), ("rst_sent", "599"),
         ("rst_rcvd", "599"), ("qso_date", "20260104"), ("time_on", "081000"), ("band", "40m"),
         ("freq", "7.0725"), ("name", "Olivier")],
        [("call", "QQ7PS"), ("mode", "PSK"), ("submode", "PSK31"), ("rst_sent", "599"),
         ("rst_rcvd", "589"), ("qso_date", "20260104"), ("time_on", "091500"), ("band", "20m"),
         ("freq", "14.070150"), ("name", "Pia")],
        [("call", "QQ8MF"), ("mode", "MFSK"), ("submode", "MFSK16"), ("rst_sent", "599"),
         ("rst_rcvd", "579"), ("qso_date", "20260104"), ("time_on", "101500"), ("band", "80m"),
         ("freq", "3.583"), ("name", "Max")],
        # The same mode twice in a minute: by the second.
        [("call", "QQ5XYZ"), ("mode", "FT8"), ("rst_sent", "-10"), ("rst_rcvd", "-13"),
         ("qso_date", "20260103"), ("time_on", "120030"), ("band", "20m"), ("freq", "14.075500")],
    ]
)

PORTABLE = "Portable activation\n<EOH>\n" + "".join(
    record(f)
    for f in [
        [("STATION_CALLSIGN", "QQ0NOM/P"), ("OPERATOR", "QQ0QQ"), ("MY_GRIDSQUARE", "JN58TD"),
         ("MY_SOTA_REF", "DL/AM-001"), ("CALL", "QQ1SOT"), ("QSO_DATE", "20260501"),
         ("TIME_ON", "1005"), ("BAND", "2m"), ("FREQ", "145.500"), ("MODE", "FM"),
         ("RST_SENT", "59"), ("RST_RCVD", "55"), ("SOTA_REF", "DL/AL-170")],
        [("STATION_CALLSIGN", "QQ0NOM/P"), ("OPERATOR", "QQ0QQ"), ("MY_GRIDSQUARE", "JN58TD"),
         ("MY_SOTA_REF", "DL/AM-001"), ("CALL", "QQ2SOT"), ("QSO_DATE", "20260501"),
         ("TIME_ON", "1012"), ("BAND", "20m"), ("FREQ", "14.062"), ("MODE", "CW"),
         ("RST_SENT", "579"), ("RST_RCVD", "559")],
        # At home again: the home call and locator, in the QSO as well.
        [("STATION_CALLSIGN", "QQ0QQ"), ("MY_GRIDSQUARE", "JO40AA"), ("CALL", "QQ3HOM"),
         ("QSO_DATE", "20260502"), ("TIME_ON", "1900"), ("BAND", "80m"), ("FREQ", "3.7"),
         ("MODE", "SSB"), ("RST_SENT", "59"), ("RST_RCVD", "59")],
    ]
)

directory = sys.argv[1]
for name, text in [("service.adi", SERVICE), ("lotw.adi", LOTW), ("digital.adi", DIGITAL),
                   ("portable.adi", PORTABLE)]:
    with open(os.path.join(directory, name), "w", encoding="utf-8", newline="") as f:
        f.write(text)
