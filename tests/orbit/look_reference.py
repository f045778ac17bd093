#!/usr/bin/python3
"""Look angles of SGP4 satellites computed apart from the program: the TEME
state from python3-sgp4's Satrec and its sidereal time (IAU-82), then our
own topocentric step in another form than the program's (tangent frame by
cross products, range rate as the difference quotient of the range, the
sub-satellite point by Heikkinen's closed form). The range rate comes
twice: from SGP4's velocity taken into the earth-fixed frame, and as the
difference quotient of the range, which differs from it by what SGP4's
velocity differs from the derivative of its position (up to about 0.1 m/s).

Prints, per set, "S|line1|line2", then per moment
"L minutes jd lat lon az el range rate quotient sublat sublon height speed footprint"
for the orbit test to compare with.

screen_figures() gives, for the end-to-end tests, every figure the tracking
screen shows of a satellite SGP4 computes, by the definitions of the
program's README: the mean anomaly from SGP4's mean elements, the orbit
number from the set's revolution number and the ascending passes of the
mean argument of latitude (counted here by stepping from the epoch), the
surface distances on the sphere of the equator radius, the squint from the
true anomaly of the mean orbit.
"""
import math

from sgp4.api import WGS72, Satrec, jday
from sgp4.propagation import gstime

A = 6378.137
F = 1 / 298.257223563
E2 = F * (2 - F)
B = A * (1 - F)
OMEGA = 7.292115146706979e-5  # rad/s


def with_checksum(line):
    total = sum(int(c) if c.isdigit() else (1 if c == '-' else 0) for c in line)
    return line + str(total % 10)


# A low orbit (the ISS as published for 2026 November 10), a 12-hour
# Molniya orbit (made up: 63.4 degrees, e 0.72, 2.006 rev/day) and a
# geostationary one (GOES 19 as published the same day).
SETS = [
    ('1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996',
     '2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382'),
    (with_checksum('1 99001U 26001A   26320.25000000  .00000012  00000-0  10000-3 0  999'),
     with_checksum('2 99001  63.4000  80.2500 7200000 270.0000  10.5000  2.00600000 1234')),
    ('1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  9994',
     '2 60133   0.0034  70.9232 0000669 225.8123 141.0578  1.00272638  8428'),
]

# Centres of the locator squares JO40, QF56 and FN31: degrees north, east.
OBSERVERS = [(50.5, 9.0), (-33.5, 151.0), (41.5, -73.0)]

# Fixed moments, and up to three moments of a scan in which each observer
# sees the satellite, all off whole minutes.
FIXED = [0.0, 1440.375]
SCAN_STEP = 7.13
SCAN_END = 3 * 1440.0


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    n = math.sqrt(dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def earth_fixed(r, jd):
    g = gstime(jd)
    c, s = math.cos(g), math.sin(g)
    return (c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2])


def station(lat, lon):
    p, l = math.radians(lat), math.radians(lon)
    n = A / math.sqrt(1 - E2 * math.sin(p) ** 2)
    return (n * math.cos(p) * math.cos(l), n * math.cos(p) * math.sin(l), n * (1 - E2) * math.sin(p))


def heikkinen(r):
    x, y, z = r
    p = math.hypot(x, y)
    ep2 = (A * A - B * B) / (B * B)
    f = 54 * B * B * z * z
    g = p * p + (1 - E2) * z * z - E2 * (A * A - B * B)
    c = E2 * E2 * f * p * p / (g ** 3)
    s = (1 + c + math.sqrt(c * c + 2 * c)) ** (1 / 3)
    k = s + 1 + 1 / s
    pp = f / (3 * k * k * g * g)
    q = math.sqrt(1 + 2 * E2 * E2 * pp)
    r0 = -pp * E2 * p / (1 + q) + math.sqrt(
        A * A / 2 * (1 + 1 / q) - pp * (1 - E2) * z * z / (q * (1 + q)) - pp * p * p / 2)
    u = math.sqrt((p - E2 * r0) ** 2 + z * z)
    v = math.sqrt((p - E2 * r0) ** 2 + (1 - E2) * z * z)
    z0 = B * B * z / (A * v)
    h = u * (1 - B * B / (A * v))
    lat = math.degrees(math.atan2(z + ep2 * z0, p))
    return lat, math.degrees(math.atan2(y, x)), h


def state(sat, minutes):
    e, r, v = sat.sgp4_tsince(minutes)
    if e:
        raise SystemExit('sgp4 error %d at %r' % (e, minutes))
    return r, v


def look(sat, lat, lon, minutes):
    jd0 = sat.jdsatepoch + sat.jdsatepochF
    jd = jd0 + minutes / 1440.0
    here = station(lat, lon)
    up = (math.cos(math.radians(lat)) * math.cos(math.radians(lon)),
          math.cos(math.radians(lat)) * math.sin(math.radians(lon)), math.sin(math.radians(lat)))
    east = unit(cross((0.0, 0.0, 1.0), up))
    north = cross(up, east)

    r, v = state(sat, minutes)
    d = sub(earth_fixed(r, jd), here)
    rng = math.sqrt(dot(d, d))
    el = math.degrees(math.asin(dot(d, up) / rng))
    az = math.degrees(math.atan2(dot(d, east), dot(d, north))) % 360.0

    def range_at(seconds):
        rr, _ = state(sat, minutes + seconds / 60.0)
        dd = sub(earth_fixed(rr, jd0 + (minutes + seconds / 60.0) / 1440.0), here)
        return math.sqrt(dot(dd, dd))

    g = gstime(jd)
    c, s = math.cos(g), math.sin(g)
    fixed = earth_fixed(r, jd)
    velocity = (c * v[0] + s * v[1], -s * v[0] + c * v[1], v[2])
    velocity = sub(velocity, cross((0.0, 0.0, OMEGA), fixed))
    rate = dot(d, velocity) / rng
    h = 0.05
    quotient = (range_at(h) - range_at(-h)) / (2 * h)
    sublat, sublon, height = heikkinen(earth_fixed(r, jd))
    speed = math.sqrt(dot(v, v))
    footprint = A * math.acos(A / (A + max(0.0, height)))
    return jd, el, (az, el, rng, rate, quotient, sublat, sublon, height, speed, footprint)


def mean_elements(sat, minutes):
    """SGP4's mean anomaly, perigee and eccentricity at a moment."""
    state(sat, minutes)
    return sat.mm, sat.om, sat.em


def orbit_number(sat, revolution, minutes):
    """The revolution number at epoch plus the ascending passes of the mean
    argument of latitude since: unwrapped in steps of at most 5 minutes."""
    def latitude_argument(t):
        mm, om, _ = mean_elements(sat, t)
        return mm + om
    start = latitude_argument(0.0)
    total = start
    steps = max(1, int(math.ceil(abs(minutes) / 5.0)))
    last = start
    for k in range(1, steps + 1):
        now = latitude_argument(minutes * k / steps)
        total += (now - last + math.pi) % (2 * math.pi) - math.pi
        last = now
    return revolution + math.floor(total / (2 * math.pi)) - math.floor(start / (2 * math.pi))


def true_anomaly(m, e):
    big = m if e < 0.8 else math.pi
    for _ in range(50):
        d = (big - e * math.sin(big) - m) / (1 - e * math.cos(big))
        big -= d
        if abs(d) < 1e-12:
            break
    return math.degrees(math.atan2(math.sqrt(1 - e * e) * math.sin(big), math.cos(big) - e)) % 360.0


def screen_figures(line1, line2, lat, lon, year, month, day, hour, minute, second):
    """Every tracking-screen figure at a UTC moment, from an observer at
    geodetic lat, lon (degrees) on the WGS-84 ellipsoid."""
    sat = Satrec.twoline2rv(line1, line2, WGS72)
    jd, fr = jday(year, month, day, hour, minute, second)
    minutes = ((jd - sat.jdsatepoch) + (fr - sat.jdsatepochF)) * 1440.0
    _, el, (az, _, rng, rate, _, sublat, sublon, height, speed, footprint) = look(sat, lat, lon, minutes)
    mm, _, em = mean_elements(sat, minutes)
    ma = math.degrees(mm) % 360.0
    p1, p2 = math.radians(sublat), math.radians(lat)
    cos_arc = math.sin(p1) * math.sin(p2) + math.cos(p1) * math.cos(p2) * math.cos(math.radians(sublon - lon))
    gamma = math.degrees(math.acos(max(-1.0, min(1.0, cos_arc))))
    ground = A * math.radians(gamma)
    # The squint of a satellite held along its line of apsides (no attitude
    # offset) with the default schedule's middle of mode L/J, MA 128.
    nadir = 90.0 - (el + gamma)
    q = abs(true_anomaly(mm, em) - 180.0)
    units = round(256.0 * ma / 360.0)
    east = lon > sublon
    if 0 <= units <= 128:
        q += nadir if east else -nadir
    elif units <= 256:
        q += -nadir if east else nadir
    revolution = int(line2[63:68])
    return {
        'az': az, 'el': el, 'footprint': footprint, 'ma_deg': ma, 'ma_units': 256.0 * ma / 360.0, 'height': height,
        'speed_kmh': 3600.0 * speed, 'bridge': 0.0 if el < 0 else ground + footprint,
        'ground': ground, 'sat_lon': sublon, 'sat_lat': sublat,
        'orbit': orbit_number(sat, revolution, minutes), 'squint': abs(q),
        'range': rng, 'rate': rate,
    }


def main():
    for line1, line2 in SETS:
        sat = Satrec.twoline2rv(line1, line2, WGS72)
        print('S|%s|%s' % (line1, line2))
        for lat, lon in OBSERVERS:
            moments = list(FIXED)
            seen = 0
            t = 0.37
            while t < SCAN_END and seen < 3:
                if look(sat, lat, lon, t)[1] > 5.0:
                    moments.append(t)
                    seen += 1
                    t += 97.0  # the next moment from a later pass
                t += SCAN_STEP
            for t in moments:
                jd, _, figures = look(sat, lat, lon, t)
                print('L %r %r %r %r ' % (t, jd, lat, lon) + ' '.join(repr(x) for x in figures))


# The moments of the screen figures: UTC, before, at and after the epochs.
SCREEN_MOMENTS = [(2026, 11, 10, 5, 17, 23), (2026, 11, 12, 13, 2, 41), (2026, 11, 17, 22, 48, 7)]
SCREEN_KEYS = ['az', 'el', 'range', 'rate', 'sat_lat', 'sat_lon', 'height', 'speed_kmh',
               'footprint', 'ground', 'bridge', 'ma_deg', 'orbit', 'squint']


def screen_main():
    """Per set "S|line1|line2", then per moment
    "F lat lon year month day hour minute second " and SCREEN_KEYS' figures."""
    for line1, line2 in SETS:
        print('S|%s|%s' % (line1, line2))
        for lat, lon in OBSERVERS:
            for moment in SCREEN_MOMENTS:
                w = screen_figures(line1, line2, lat, lon, *moment)
                print('F %r %r %d %d %d %d %d %d ' % ((lat, lon) + moment) +
                      ' '.join(repr(w[k]) for k in SCREEN_KEYS))


if __name__ == '__main__':
    import sys
    if sys.argv[1:] == ['screen']:
        screen_main()
    else:
        main()
