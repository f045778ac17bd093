#!/usr/bin/env python3
"""Writes the golden files of the log-sheet tests: a logbook of 57 QSOs,
its stations.dat, and the log sheets of QSOs 1-57 as a text file and as
printer bytes, each laid out from the record and sheet tables by hand."""
import os

here = os.path.dirname(os.path.abspath(__file__))


def short_string(text, capacity):
    data = text.encode("cp437")
    return bytes([len(data)]) + data + bytes(capacity - len(data))


# (field, capacity) in file order
RECORD = [("call", 8), ("utc", 8), ("date", 8), ("rst_given", 3), ("rst_received", 3),
          ("name", 8), ("qth", 8), ("mode", 4), ("frequency", 4), ("qsl_received", 4),
          ("qsl_sent", 4)]


def qso(i):
    """QSO i: fields vary so that every column and its padding shows."""
    return {
        "call": "QQ1ABC/P" if i == 1 else "DL%dXY" % i,
        "utc": "%02d%02d" % (i % 24, (i * 7) % 60) + ("Z" if i % 3 == 0 else ""),
        "date": "22.12.26" if i % 2 else "1.1.27",
        "rst_given": "599" if i % 2 else "59",
        "rst_received": "57" if i % 4 else "579",
        "name": " " if i % 5 == 0 else ("MÜLLER" if i % 5 == 1 else "HANS"),
        "qth": "JO62QM12" if i % 7 == 0 else "BERLIN",
        "mode": "FM" if i % 2 else "SSB",
        "frequency": "AO10" if i % 3 == 0 else "2M",
        "qsl_received": "" if i % 2 else "J",
        "qsl_sent": "N" if i % 4 else "J",
    }


def record(q):
    out = b"".join(short_string(q[f], c) for f, c in RECORD)
    assert len(out) == 73
    return out


def pad_right(text, width):
    return text + " " * (width - len(text) + 1) if len(text) <= width else text


def sheet_line(n, q):
    parts = [
        str(n).ljust(5), " ",
        pad_right(q["call"], 8)[:8], "  ",
        pad_right(q["utc"], 5), "  ",
        pad_right(q["date"], 8)[:8], "  ",
        pad_right(q["rst_received"], 3)[:3], " ",
        pad_right(q["rst_given"], 3)[:3], " ",
        pad_right(q["name"], 8)[:8], "  ",
        pad_right(q["qth"], 8)[:8], "  ",
        pad_right(q["frequency"], 4)[:4], "  ",
        pad_right(q["mode"], 3), "  ",
        pad_right(q["qsl_sent"], 1), " ",
        pad_right(q["qsl_received"], 1),
    ]
    line = "".join(parts)[:80]
    assert len(line) == 79, (n, line)
    return line


STATION = {"ownerName": "HANS MUSTER", "street": "HAUPTSTRASSE 1", "town": "12345 BERLIN",
           "stationLocator": "JO62QM", "txPower": "100 W", "ownCall": "QQ0QQ"}
FILE_ORDER = ["ownerName", "street", "town", "stationLocator", "txPower", "ownCall"]

s = STATION
line2 = ("        " + s["ownerName"] + "         " + s["street"] + "         " + s["town"])[:80]
line3 = ("        QTH-Kenner : " + s["stationLocator"] + "   Sendeleistung :  " + s["txPower"]
         + "    Unterschrift....")[:80]
line4 = "QSO    Call     UTC     Datum     RSi RSa   Name     QTH      QRG   Mode  QSL"


def file_header():
    line1 = ("                         Logbuch der Amateurfunkstation " + s["ownCall"])[:80]
    return [line1, "", line2, "", line3, "", line4, ""]


def printer_header():
    line1 = ("       Logbuch der Station " + s["ownCall"])[:80]
    return ["\x0e" + line1, "", "", line2, "", line3, "", "", line4, ""]


def crlf(lines):
    return "".join(l + "\r\n" for l in lines)


qsos = [qso(i) for i in range(1, 58)]
lines = [sheet_line(i, q) for i, q in enumerate(qsos, 1)]

# File: 8 header lines, 56 QSO lines, 2 empty lines, 8 header lines, 1 line.
as_file = crlf(file_header()) + crlf(lines[:56]) + "\r\n\r\n" + crlf(file_header()) + crlf(lines[56:])
# Printer: 10 header lines, 56 lines, form feed, 10 header lines, 1 line.
as_printer = (crlf(printer_header()) + crlf(lines[:56]) + "\x0c" + crlf(printer_header())
              + crlf(lines[56:]))

with open(os.path.join(here, "log57.dat"), "wb") as f:
    f.write(b"".join(record(q) for q in qsos))
with open(os.path.join(here, "stations.dat"), "wb") as f:
    f.write(b"".join(short_string(s[k], 30) for k in FILE_ORDER))
with open(os.path.join(here, "sheet57_file.txt"), "wb") as f:
    f.write(as_file.encode("cp437"))
with open(os.path.join(here, "sheet57_printer.bin"), "wb") as f:
    f.write(as_printer.encode("cp437"))
