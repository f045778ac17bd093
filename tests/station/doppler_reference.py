#!/usr/bin/python3
"""The doppler-corrected frequencies of an ISS pass, apart from the program:
python3-sgp4's TEME state turned into the earth-fixed frame by its own
sidereal time, the range from a WGS-84 station, the range rate as SGP4's
velocity (less the earth's turning) along the line of sight, and from it the
downlink f(1 - rdot/c) and the uplink f(1 + rdot/c), rounded to whole hertz.

Usage: doppler_reference.py DOWN_MHZ UP_MHZ LAT LON
Prints "T unix az el rate down up" for each whole second of the first pass
after the set's epoch that climbs above 10 degrees, from AOS to LOS.
"""
import math
import sys

from sgp4.api import WGS72, Satrec
from sgp4.propagation import gstime

LINE1 = '1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996'
LINE2 = '2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382'
C = 299792.458  # km/s
A = 6378.137
F = 1 / 298.257223563
E2 = F * (2 - F)
OMEGA = 7.292115146706979e-5  # rad/s, the earth's turn


def station(lat, lon):
    p, l = math.radians(lat), math.radians(lon)
    n = A / math.sqrt(1 - E2 * math.sin(p) ** 2)
    return (n * math.cos(p) * math.cos(l), n * math.cos(p) * math.sin(l), n * (1 - E2) * math.sin(p))


def main():
    down, up, lat, lon = (float(x) for x in sys.argv[1:5])
    sat = Satrec.twoline2rv(LINE1, LINE2, WGS72)
    here = station(lat, lon)
    pl, ll = math.radians(lat), math.radians(lon)
    upv = (math.cos(pl) * math.cos(ll), math.cos(pl) * math.sin(ll), math.sin(pl))
    east = (-math.sin(ll), math.cos(ll), 0.0)
    north = (upv[1] * east[2] - upv[2] * east[1], upv[2] * east[0] - upv[0] * east[2],
             upv[0] * east[1] - upv[1] * east[0])

    def look(unix):
        jd = 2440587.5 + unix / 86400.0
        whole = math.floor(jd - 0.5) + 0.5
        e, r, v = sat.sgp4(whole, jd - whole)
        if e:
            raise SystemExit('sgp4 error %d' % e)
        g = gstime(jd)
        c, s = math.cos(g), math.sin(g)
        x = (c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2])
        w = OMEGA
        u = (c * v[0] + s * v[1] + w * x[1], -s * v[0] + c * v[1] - w * x[0], v[2])
        d = tuple(x[i] - here[i] for i in range(3))
        rng = math.sqrt(sum(q * q for q in d))
        el = math.degrees(math.asin(sum(d[i] * upv[i] for i in range(3)) / rng))
        az = math.degrees(math.atan2(sum(d[i] * east[i] for i in range(3)),
                                     sum(d[i] * north[i] for i in range(3)))) % 360.0
        return az, el, rng, sum(d[i] * u[i] for i in range(3)) / rng

    epoch = (sat.jdsatepoch + sat.jdsatepochF - 2440587.5) * 86400.0
    t = math.ceil(epoch)
    # The first pass above 10 degrees, then its whole-second AOS.
    while True:
        while look(t)[1] < 0:
            t += 20
        start = t
        while look(t)[1] >= 0:
            t += 20
        if max(look(u)[1] for u in range(start, t, 20)) > 10:
            break
    t = start
    while look(t - 1)[1] >= 0:
        t -= 1
    while look(t)[1] >= 0:
        az, el, _, rate = look(t)
        print('T %d %.6f %.6f %.9f %d %d' % (t, az, el, rate, round(down * 1e6 * (1 - rate / C)),
                                              round(up * 1e6 * (1 + rate / C))))
        t += 1


main()
