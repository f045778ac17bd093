# Writes a logbook of varied QSOs, as the operator typed them, byte for byte
# (CP437 ShortStrings) into the directory given: logfile.dat, log.idx and
# stations.dat. Used by the ADIF end-to-end tests.
import os
import sys


def field(text, capacity):
    b = text.encode("cp437")
    return bytes([len(b)]) + b + bytes(capacity - len(b))


CAPACITIES = (8, 8, 8, 3, 3, 8, 8, 4, 4, 4, 4)
# call, time, date, rst given, rst received, name, qth, mode, frequency,
# qsl received, qsl sent (the order on disk)
QSOS = [
    ("QQ1ABC/P", "9:05", "1.2.26", "59", "57", "MÜLLER", "KÖLN", "USB", "14.2", "N", "J"),
    ("QQ2XY", "2359", "221226", "59", "59", " ", " ", "FM", "2M", "", ""),
    ("QQ3Z", "0000", "22/12/26", "599", "579", "GROß", " ", "CW", "AO10", "J", "J"),
    ("QQ4AA", "12.30", "20261222", "57", "55", "HANS", "BERLIN", "LSB", "3,65", "", "N"),
    ("QQ5B", "930", "31.12.49", "-10", "-12", " ", " ", "FT4", "432", "", ""),
    ("QQ6C", "1111", "01.01.50", "59", "59", " ", "GRAZ", "RTT", "70CM", "", ""),
    ("QQ7D", "25:00", "32.13.26", "59", "59", " ", " ", "SSB", "1296", "", "X"),
    ("QQ8E", "0001", "3.1.26", "59", "59", " ", " ", "AM", "10", "", ""),
]
STATION = ["DIETER MUSTER", "HAUPTSTR. 1", "12345 DORF", "JO40AA", "100 W", "QQ0QQ"]

directory = sys.argv[1]
log = b"".join(b"".join(field(t, n) for t, n in zip(q, CAPACITIES)) for q in QSOS)
assert len(log) == 73 * len(QSOS)
with open(os.path.join(directory, "logfile.dat"), "wb") as f:
    f.write(log)
with open(os.path.join(directory, "log.idx"), "wb") as f:
    f.write(b"".join(field(q[0], 8) for q in QSOS))
with open(os.path.join(directory, "stations.dat"), "wb") as f:
    f.write(b"".join(field(s, 30) for s in STATION))
