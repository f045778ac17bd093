#!/usr/bin/python3
"""Passes of SGP4 satellites computed apart from wellwerk-passes: the TEME
state from python3-sgp4's Satrec (WGS-72), the earth-fixed frame by its
IAU-82 sidereal time, the station on the WGS-84 ellipsoid and the tangent
frame by cross products, as in tests/orbit/look_reference.py. The passes by
a plain scan every 10 seconds; wherever the elevation crosses the limit,
or a highest sample comes within 3 degrees of it, every second of the 20
seconds around is looked at; the crossings by bisection to a millisecond,
the highest points by a parabola through the best second and its
neighbours.
"""
import math

from sgp4.api import WGS72, Satrec
from sgp4.propagation import gstime

A = 6378.137
F = 1 / 298.257223563
E2 = F * (2 - F)
UNIX_JD = 2440587.5
COARSE = 10.0
NEAR = 3.0


def with_checksum(line):
    total = sum(int(c) if c.isdigit() else (1 if c == '-' else 0) for c in line)
    return line + str(total % 10)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    n = math.sqrt(dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n)


def centre(loc):
    """Centre of the locator's subsquare, degrees north and east."""
    loc = loc.upper()
    lon = (ord(loc[0]) - 65) * 20 + int(loc[2]) * 2 + (ord(loc[4]) - 65) / 12 + 1 / 24 - 180
    lat = (ord(loc[1]) - 65) * 10 + int(loc[3]) + (ord(loc[5]) - 65) / 24 + 1 / 48 - 90
    return lat, lon


class Station:
    def __init__(self, locator):
        lat, lon = centre(locator)
        p, l = math.radians(lat), math.radians(lon)
        n = A / math.sqrt(1 - E2 * math.sin(p) ** 2)
        self.here = (n * math.cos(p) * math.cos(l), n * math.cos(p) * math.sin(l),
                     n * (1 - E2) * math.sin(p))
        self.up = (math.cos(p) * math.cos(l), math.cos(p) * math.sin(l), math.sin(p))
        self.east = unit(cross((0.0, 0.0, 1.0), self.up))
        self.north = cross(self.up, self.east)


class Satellite:
    def __init__(self, line1, line2):
        self.sat = Satrec.twoline2rv(line1, line2, WGS72)
        self.epoch = (self.sat.jdsatepoch + self.sat.jdsatepochF - UNIX_JD) * 86400.0

    def look(self, station, t):
        """(azimuth, elevation) at t seconds since 1970, None without a position."""
        e, r, _ = self.sat.sgp4_tsince((t - self.epoch) / 60.0)
        if e:
            return None
        g = gstime(UNIX_JD + t / 86400.0)
        c, s = math.cos(g), math.sin(g)
        fixed = (c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2])
        d = (fixed[0] - station.here[0], fixed[1] - station.here[1], fixed[2] - station.here[2])
        rng = math.sqrt(dot(d, d))
        el = math.degrees(math.asin(dot(d, station.up) / rng))
        az = math.degrees(math.atan2(dot(d, station.east), dot(d, station.north))) % 360.0
        return az, el


def passes(satellite, station, start, end, limit):
    """The passes in [start, end]: dicts with aos, aos_az, max, max_az, max_el,
    los, los_az (seconds since 1970, degrees), from_start, to_end; and the
    first second without a position (None when there is none)."""
    def el(t):
        a = satellite.look(station, t)
        return -90.0 if a is None else a[1]

    samples = {}
    failed = None
    n = int(math.ceil((end - start) / COARSE))
    coarse = [min(start + k * COARSE, end) for k in range(n + 1)]
    for t in coarse:
        if satellite.look(station, t) is None:
            failed = t
            break
        samples[t] = el(t)
    if failed is not None:
        good = max(samples) if samples else start
        bad = failed
        while bad - good > 0.5:
            mid = (good + bad) / 2
            if satellite.look(station, mid) is None:
                bad = mid
            else:
                good = mid
        failed = bad
        coarse = [t for t in coarse if t in samples]
    # Every second around each crossing and each high enough highest sample.
    for k in range(len(coarse)):
        before = samples[coarse[k - 1]] if k > 0 else None
        here = samples[coarse[k]]
        after = samples[coarse[k + 1]] if k + 1 < len(coarse) else None
        crossing = after is not None and (here >= limit) != (after >= limit)
        top = (before is not None and after is not None and here >= before and here >= after
               and here > limit - NEAR)
        if crossing or top:
            lo = coarse[max(k - 1, 0)]
            hi = coarse[min(k + 1, len(coarse) - 1)]
            t = math.floor(lo)
            while t <= hi:
                if t >= lo and t not in samples:
                    samples[t] = el(t)
                t += 1.0
    times = sorted(samples)

    def crossing_between(a, b):
        above_a = samples[a] >= limit
        lo, hi = a, b
        while hi - lo > 0.001:
            mid = (lo + hi) / 2
            if (el(mid) >= limit) == above_a:
                lo = mid
            else:
                hi = mid
        return (lo + hi) / 2

    def highest(run):
        best = max(run, key=lambda t: samples[t])
        # The best second and its neighbours, one second apart.
        if best - 1 in samples and best + 1 in samples:
            y0, y1, y2 = samples[best - 1], samples[best], samples[best + 1]
            denom = y0 - 2 * y1 + y2
            if denom < 0:
                t = best + 0.5 * (y0 - y2) / denom
                if el(t) > y1:
                    return t
        return best

    result = []
    run = []
    for k, t in enumerate(times):
        if samples[t] >= limit:
            run.append(t)
        if run and (samples[t] < limit or k == len(times) - 1):
            first, last = run[0], run[-1]
            i, j = times.index(first), times.index(last)
            p = {'from_start': i == 0, 'to_end': j == len(times) - 1 and samples[last] >= limit}
            p['aos'] = start if p['from_start'] else crossing_between(times[i - 1], first)
            p['los'] = times[j] if p['to_end'] else crossing_between(last, times[j + 1])
            p['max'] = highest(run)
            for key in ('aos', 'max', 'los'):
                az, e = satellite.look(station, p[key])
                p[key + '_az'] = az
                if key == 'max':
                    p['max_el'] = e
            result.append(p)
            run = []
    return result, failed
