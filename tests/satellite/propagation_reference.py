#!/usr/bin/env python3
"""Independent reference figures for the orbit propagation tests.

Computes one moment of the simple two-body propagator (linear decay of the
mean motion, J2 drift of node and perigee) straight from the formulas, in
double precision with Python's own math module, and prints every quantity
the screens show. The C++ tests hold the printed figures as literals.

usage: propagation_reference.py [epoch incl raan ecc argp ma mm decay rev
                                 locator day month year hh mm ss]
"""
import math
import sys

R = 6378.16
DEG = 57.2957795130823


def sind(x): return math.sin(x / DEG)
def cosd(x): return math.cos(x / DEG)
def tand(x): return math.tan(x / DEG)
def atand(x): return DEG * math.atan(x)
def asind(x): return 90.0 if x >= 1 else -90.0 if x <= -1 else DEG * math.asin(x)
def acosd(x): return 0.0 if x >= 1 else 180.0 if x <= -1 else DEG * math.acos(x)
def norm360(x): return x % 360.0
def frac(x): return x - math.trunc(x)


def locator_centre(loc):
    loc = loc.upper()
    lon = 20 * (ord(loc[0]) - 65) - 180 + 2 * int(loc[2]) + (ord(loc[4]) - 65) / 12 + 1 / 24
    lat = 10 * (ord(loc[1]) - 65) - 90 + int(loc[3]) + (ord(loc[5]) - 65) / 24 + 1 / 48
    return lon, lat


def day_number(year, month, day):
    y, m = year, month + 1
    if m < 4:
        y, m = y - 1, m + 12
    return math.trunc(365.25 * y) + math.trunc(30.600000001 * m) + day - 28553


def kepler(t, period, e):
    m = 360 * t / period
    ecc = m + DEG * e * cosd(m) * (1 + e * cosd(m))
    while True:
        d = (m - (ecc - DEG * e * sind(ecc))) / (1 - e * cosd(ecc))
        ecc += d
        if abs(d) < 0.001:
            return abs(ecc)


def moment(elements, loc, day, month, year, utc, schedule=(1, 110, 145, 256)):
    """Every quantity of one moment: elements as the nine values of the
    entry screen, year as year - 1900, utc in hours (may pass 24)."""
    epoch, incl, raan, e, argp, ma, mm0, decay, rev = elements
    obs_lon, obs_lat = locator_centre(loc)
    ecc_factor = math.sqrt((1 + e) / (1 - e))
    # Per date.
    yy = math.trunc(epoch / 1000)
    offset = math.trunc(78001.5 + 634.75 * (yy - 78))
    dn0 = day_number(year, month, day)
    perigee_day = epoch - offset - ma / (360 * mm0)
    mm = (dn0 - perigee_day) * decay + mm0
    period = 1440 / mm
    a = (6029.806 * period) ** (2 / 3)
    g = (1 - e * e) ** 2 * (a / R) ** 3.5
    raan_rate = -9.8 * cosd(incl) / g
    argp_rate = (5 / g) * (5 * cosd(incl) ** 2 - 1)

    # Per moment.
    dn = day_number(year, month, day + utc / 24)
    tsp = dn - perigee_day
    sidereal = norm360(100.293 + 360.985647 * dn)
    revs = tsp * mm
    minutes = (revs - math.trunc(revs)) * period
    if minutes < 0:
        minutes += period
    raan_now = norm360(tsp * raan_rate + raan)
    argp_now = norm360(tsp * argp_rate + argp)
    orbit = math.trunc(revs) + rev
    ea = kepler(minutes, period, e)
    r = a * (1 - e * cosd(ea))
    v = 2 * atand(ecc_factor * tand(ea / 2))
    if ea > 180:
        v += 360
    footprint = 111.2 * acosd(R / r)
    velocity = 3600 * 631.35 / math.sqrt(r)
    u = norm360(argp_now + v)
    phi = asind(sind(u) * sind(incl))
    sat_lat = phi + 1222.4806666241457 * sind(2 * phi) / r
    alpha = atand(tand(u) * cosd(incl))
    w = 360 - (raan_now + alpha) + sidereal
    if cosd(u) < 0:
        w -= 180
    w = norm360(w)
    sat_lon = -w if w < 180 else 360 - w
    ma_units = 256 * minutes / period
    ma_deg = 360 * minutes / period
    dlon = obs_lon - sat_lon
    ground = 111.2 * acosd(sind(sat_lat) * sind(obs_lat)
                           + cosd(sat_lat) * cosd(dlon) * cosd(obs_lat))
    gamma = ground / 111.2
    elev = atand((cosd(gamma) - R / r) / sind(gamma))
    a0 = acosd((sind(sat_lat) - cosd(gamma) * sind(obs_lat)) / (sind(gamma) * cosd(obs_lat)))
    if (-180 <= dlon <= 0) or dlon > 180:
        az = a0
    else:
        az = 360 - a0

    # Squint of a satellite without attitude offset (not OSCAR 13).
    nadir = 90 - (elev + gamma)
    q = abs(v - 180)
    ma_rounded = round(ma_units)
    jl_middle = round((schedule[2] + schedule[1]) / 2)
    if 0 <= ma_rounded <= jl_middle:
        q = q + nadir if obs_lon > sat_lon else q - nadir
    elif jl_middle < ma_rounded <= 256:
        q = q - nadir if obs_lon > sat_lon else q + nadir
    squint = abs(q)
    bridge = ground + footprint if elev >= 0 else 0.0
    return dict(locals())


def main(argv):
    if len(argv) == 16:
        elements = tuple(map(float, argv[:9]))
        loc = argv[9]
        day, month, year = int(argv[10]), int(argv[11]), int(argv[12]) - 1900
        utc = int(argv[13]) + int(argv[14]) / 60 + int(argv[15]) / 3600
    else:
        elements = (126350.5, 51.64, 120.5, 0.0005, 90.0, 270.0, 15.5, 0.0, 50000.0)
        loc, day, month, year, utc = "JO40AA", 17, 12, 126, 5 + 18 / 60
    m = moment(elements, loc, day, month, year, utc)
    incl, r, gamma, velocity, obs_lat = elements[1], m["r"], m["gamma"], m["velocity"], m["obs_lat"]

    # Doppler and path loss.
    vs = velocity / 3600
    rho = math.sqrt(R * R + r * r - 2 * R * r * cosd(gamma))
    eta = acosd((r * r + rho * rho - R * R) / (2 * rho * r))
    wv = vs * sind(eta)
    aa = wv * cosd(incl) - 0.46 * cosd(obs_lat)
    bb = wv * sind(incl)
    s = math.sqrt(aa * aa + bb * bb)
    dop2 = math.trunc(1000 * 145.8 * s / 299.977)
    dop70 = math.trunc(1000 * 435.5 * s / 299.977)
    loss2 = math.trunc(20 * math.log10(1000 * 12.566370614359172 * rho / 2.0574554183813443))
    loss70 = math.trunc(20 * math.log10(1000 * 12.566370614359172 * rho / 0.6888105625717567))

    for name, value in [
            ("observer longitude", m["obs_lon"]), ("observer latitude", m["obs_lat"]),
            ("epoch day offset", m["offset"]), ("day number at 0h", m["dn0"]),
            ("perigee day", m["perigee_day"]), ("mean motion", m["mm"]), ("period", m["period"]),
            ("semi-major axis", m["a"]), ("raan rate", m["raan_rate"]), ("argp rate", m["argp_rate"]),
            ("day number", m["dn"]), ("sidereal time", m["sidereal"]), ("revolutions", m["revs"]),
            ("minutes since perigee", m["minutes"]), ("raan now", m["raan_now"]),
            ("argp now", m["argp_now"]), ("orbit number", m["orbit"]), ("eccentric anomaly", m["ea"]),
            ("radius", m["r"]), ("height", m["r"] - R), ("true anomaly", m["v"]),
            ("footprint radius", m["footprint"]), ("velocity km/h", m["velocity"]),
            ("argument of latitude", m["u"]), ("sat latitude", m["sat_lat"]),
            ("sat longitude", m["sat_lon"]), ("MA units", m["ma_units"]), ("MA degrees", m["ma_deg"]),
            ("ground range", m["ground"]), ("central angle", m["gamma"]), ("elevation", m["elev"]),
            ("azimuth", m["az"]), ("nadir angle", m["nadir"]),
            ("slant range", rho), ("doppler 2m", dop2), ("doppler 70cm", dop70),
            ("loss 2m", loss2), ("loss 70cm", loss70)]:
        print(f"{name:24s} {value!r}")


if __name__ == "__main__":
    main(sys.argv[1:])
