#!/usr/bin/env python3
"""Independent reference files for the orbit-list tests.

Writes the text file the orbit list gives for the worked elements, observer
JO40AA, a satellite other than OSCAR 13 (mode text given), straight from the
list rules: header lines per day, one line per step (audible part only when
asked), the day ending when the time passes 24 h. Moments come from
propagation_reference.moment(). Lines end in CR LF.

usage: orbit_list_reference.py NAME MODE DAY MONTH YEAR HH MM STEP LASTDAY J|N OUT
       orbit_list_reference.py day MODE DAY MONTH YEAR HH MM STEP
The second form prints the entries of the day list, one a line: page,
column, row, time, MA, mode, azimuth, elevation, orbit (numbers rounded).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from propagation_reference import moment  # noqa: E402

ELEMENTS = (126350.5, 51.64, 120.5, 0.0005, 90.0, 270.0, 15.5, 0.0, 50000.0)
LOCATOR = "JO40AA"
COLUMNS = "UTC     Richtg  Elevt  Squint  Breite  Laenge   Range   MA   Mode   Orbit #"
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]


def frac(x):
    return x - math.trunc(x)


def clock(h):
    hours, m = math.trunc(h), 60 * frac(h)
    seconds, minutes = round(60 * frac(m)), math.trunc(m)
    if seconds >= 60:
        minutes += 1
    if minutes >= 60:
        minutes, hours = minutes - 60, hours + 1
    if hours >= 24:
        hours -= 24
    return "%02d:%02d" % (hours, minutes)


def padded(x, width, zero_below, elev):
    text = "0" if zero_below and elev < -1 else str(int(round(x)))
    return text.rjust(width, "0")


def signed(x, width, negative, positive, elev):
    text = padded(abs(x), width, False, elev)
    sign = negative if x < 0 else positive
    return sign + text[1:] if sign else text


def line(m, utc, mode):
    el = m["elev"]
    parts = [
        clock(utc), "    ",
        padded(m["az"], 3, False, el), "     ",
        signed(el, 3, "-", "+", el), "    ",
        padded(m["squint"], 3, True, el), "     ",
        signed(m["sat_lat"], 3, "-", None, el), "     ",
        signed(m["sat_lon"], 4, "-", None, el), "    ",
        padded(m["bridge"], 5, True, el), "   ",
        padded(m["ma_units"], 3, False, el), "   ",
        mode, "   ",
        padded(m["orbit"], 5, False, el),
    ]
    return "".join(parts)[:78]


def weekday(dn0):
    k = math.trunc(0.5 + 7 * frac(math.trunc(dn0) / 7))
    w = k + 7
    if w > 7:
        w -= 7
    return WEEKDAYS[w - 1]


def orbit_list(name, mode, day, month, year, utc, step, last_day, audible):
    out = []
    lines_this_day = 0
    while True:
        lines_this_day += 1
        if lines_this_day == 1:
            m = moment(ELEMENTS, LOCATOR, day, month, year, utc)
            date = "%02d.%02d.%02d" % (day, month, year % 100)
            title = "  %s-Daten fuer %s den %s von QQ0QQ  QTH: %s" % (
                name, weekday(m["dn0"]), date, LOCATOR)
            out += [title[:78], "", COLUMNS]
        elev = m["elev"]
        if not audible or elev > -2:
            out.append(line(m, utc, mode))
        utc += step / 60
        if audible and elev < -15:
            utc += 2 * step / 60
        m = moment(ELEMENTS, LOCATOR, day, month, year, utc)
        if utc > 24:
            lines_this_day = 0
            day += 1
            utc = 0
            out += ["", ""]  # the two line ends that close a day
        if not (last_day >= day):
            break
    return "".join(text + "\r\n" for text in out)


def day_list(mode, day, month, year, utc, step):
    entries, page, row, column = [], 1, 2, 4
    while utc < 24:
        m = moment(ELEMENTS, LOCATOR, day, month, year, utc)
        time = clock(utc)
        if m["elev"] < -5:
            utc += step / 60
            if step < 5:
                utc += 2 * step / 60
        utc += step / 60
        if m["elev"] > -1:
            row += 1
            entries.append((page, column, row, time, round(m["ma_units"]), mode,
                            round(m["az"]), round(m["elev"]), round(m["orbit"])))
        if row > 21:
            row = 2
            if column == 4:
                column = 42
            else:
                column, page = 4, page + 1
    return entries


def main(argv):
    if argv[0] == "day":
        for e in day_list(argv[1], int(argv[2]), int(argv[3]), int(argv[4]) - 1900,
                          int(argv[5]) + int(argv[6]) / 60, float(argv[7])):
            print(*e)
        return
    name, mode = argv[0], argv[1].ljust(4)
    day, month, year = int(argv[2]), int(argv[3]), int(argv[4]) - 1900
    utc = int(argv[5]) + int(argv[6]) / 60
    step, last_day, audible = float(argv[7]), int(argv[8]), argv[9] == "J"
    text = orbit_list(name, mode, day, month, year, utc, step, last_day, audible)
    with open(argv[10], "wb") as f:
        f.write(text.encode("ascii"))


if __name__ == "__main__":
    main(sys.argv[1:])
