#!/usr/bin/env python3
"""Independent reference figures for the tracking-screen and sun-angle tests.

Local clock times of the DX places, the texts of the worked case as the
tracking screen writes them, and the sun angle to the Z axis, straight from
the formulas in double precision. The node and perigee at 0h UT come from
propagation_reference.py run for that moment:

  propagation_reference.py 126350.5 51.64 120.5 0.0005 90 270 15.5 0 50000 \
      JO40AA 17 12 2026 0 0 0

usage: tracking_reference.py
"""
import math

DEG = 57.2957795130823
R = 6378.16


def sind(x): return math.sin(x / DEG)
def cosd(x): return math.cos(x / DEG)
def asind(x): return 90.0 if x >= 1 else -90.0 if x <= -1 else DEG * math.asin(x)
def acosd(x): return 0.0 if x >= 1 else 180.0 if x <= -1 else DEG * math.acos(x)
def norm360(x): return x % 360.0


def locator_centre(loc):
    lon = 20 * (ord(loc[0]) - 65) - 180 + 2 * int(loc[2]) + (ord(loc[4]) - 65) / 12 + 1 / 24
    lat = 10 * (ord(loc[1]) - 65) - 90 + int(loc[3]) + (ord(loc[5]) - 65) / 24 + 1 / 48
    return lon, lat


def clock(h):
    hh = math.trunc(h)
    m = 60 * (h - hh)
    s = round(60 * (m - math.trunc(m)))
    mi = math.trunc(m)
    if s >= 60:
        s, mi = s - 60, mi + 1
    if mi >= 60:
        mi, hh = mi - 60, hh + 1
    if hh >= 24:
        hh -= 24
    return f"{hh:02d}:{mi:02d}:{s:02d}"


def local_time(loc, zone, utc):
    lon, _ = locator_centre(loc)
    h0 = 24 - round((360 - lon) / 15) + zone
    if h0 < 0:
        h0 += 24
    x = h0 + utc
    return clock(x - 24 * math.trunc(x / 24))


def dms(x):
    d = abs(math.trunc(x))
    m = 60 * (x - math.trunc(x))
    mi = abs(math.trunc(m))
    s = abs(round(60 * (m - math.trunc(m))))
    if s >= 60:
        s, mi = s - 60, mi + 1
    if mi >= 60:
        mi, d = mi - 60, d + 1
    return ("-" if x < 0 else "") + f"{d:02d}:{mi:02d}:{s:02d}  "


def sun_angle(day, month, year1900, obs_lon, raan, argp, incl, entry):
    zm = -15 * (24 - math.trunc((360 + obs_lon) / 15))
    y, m = year1900, month + 1
    if m < 4:
        y, m = y - 1, m + 12
    jd = 2415019.5 + math.trunc(365.25 * y) + math.trunc(30.600000001 * m) + day - 63
    jdl = jd - ((zm - obs_lon) / 15) / 24
    st0 = norm360(155.72835 + 0.9856473 * (jd - 2443200.5))
    d = jdl - 2443200.5
    lm = norm360(335.73 + 0.9856473 * d)
    lam = norm360(lm + 1.92 * sind(lm - 282.55))
    dec = asind(sind(lam) * sind(23.45229444))
    ra = 0.1 + acosd(cosd(lam) / cosd(dec))
    if dec < 0:
        ra = 360 - ra
    z = 180 if entry == 0 else entry
    dev = 180 - z
    if argp < dev:
        argp += 360
    w = norm360(argp - dev)
    zv = (cosd(raan) * cosd(w) - sind(raan) * cosd(incl) * sind(w),
          cosd(raan) * cosd(incl) * sind(w) + sind(raan) * cosd(w),
          sind(incl) * sind(w))
    sv = (cosd(dec) * cosd(ra), cosd(dec) * sind(ra), sind(dec))
    raw = acosd(sum(a * b for a, b in zip(zv, sv)))
    illum = 100 * sind(raw)
    angle = 180 - raw if raw > 90 else raw
    nv = (sind(raan) * sind(incl), -cosd(raan) * sind(incl), cosd(incl))
    elev = asind(sum(a * b for a, b in zip(nv, sv)))
    ra2 = ra + 360 if raan > ra else ra
    shadow = abs(R / (sind(dec) * cosd(incl) - sind(ra2 - raan) * cosd(dec) * sind(incl))) - R
    return dict(jd=jd, st0=st0, ra=ra, dec=dec, dev=dev, argp=argp, raw=raw, angle=angle,
                illum=illum, elev=elev, shadow=shadow)


def main():
    utc = 11.0  # the fake clock's start, 2026-12-22 11:00:00
    for loc, zone in [("JO40AA", 0), ("GF05SI", 1), ("GF05SI", 0), ("BK29GM", 0)]:
        print(f"local time {loc} zone {zone} at 11:00:00 UTC: {local_time(loc, zone, utc)}")

    # Worked case at 05:18 UTC (figures from propagation_reference.py).
    sat_lon, sat_lat = 4.5761944954055025, 45.504086832081754
    print("worked: longitude", repr(dms(sat_lon)), "latitude", repr(dms(sat_lat)))
    print("worked: local time JO40AA", local_time("JO40AA", 0, 5 + 18 / 60))
    true_anomaly, nadir, ma_units = 332.22330747973524, 52.1192233402682, 236.266666659154
    q = abs(true_anomaly - 180)
    jl_middle = round((110 + 145) / 2)
    east = 8.041666666666666 > sat_lon
    if round(ma_units) <= jl_middle:
        q += nadir if east else -nadir
    else:
        q += -nadir if east else nadir
    print("worked: squint", abs(q))

    # The same moment named OSCAR13: the Z axis points at the earth in the
    # middle of Mode JL (MA 127.5 of the defaults 110 and 145).
    period, e = 92.90322580645162, 0.0005
    t = period * ((110 + 145) / 2) / 256
    m = 360 * t / period
    ea = m + DEG * e * cosd(m) * (1 + e * cosd(m))
    while True:
        d = (m - (ea - DEG * e * sind(ea))) / (1 - e * cosd(ea))
        ea += d
        if abs(d) < 0.001:
            break
    ea = abs(ea)
    v_mid = 2 * DEG * math.atan(math.sqrt((1 + e) / (1 - e)) * math.tan(ea / 2 / DEG))
    if ea > 180:
        v_mid += 360
    offset = 180 - v_mid
    q13 = abs(true_anomaly + offset - 180)
    if round(ma_units) <= jl_middle:
        q13 += nadir if east else -nadir
    else:
        q13 += -nadir if east else nadir
    sq13 = abs(q13)
    print("OSCAR13: attitude offset", offset, "squint", sq13,
          "power B", 100 * cosd(sq13) if sq13 < 90 else 0,
          "power JL", 100 * cosd(sq13) ** 4 if sq13 < 90 else 0)
    print("worked: bridge", 564.9755519970506 + 2236.896647157975)

    # The squint's four sides for the same orbit named OSCAR13: before and
    # after the middle of Mode JL, the observer east and west of the
    # sub-satellite point (true anomaly, MA units, sub-satellite longitude,
    # observer longitude and nadir angle from propagation_reference.py).
    for when, loc, v, ma, sat, obs, nad in [
            ("05:18", "JO40AA", 332.22330747973524, 236.266666659154, 4.5761944954055025,
             8.041666666666666, 52.1192233402682),
            ("05:18", "IN50AA", 332.22330747973524, 236.266666659154, 4.5761944954055025,
             -9.958333333333334, 67.31358919930788),
            ("04:38", "JO40AA", 177.25274724116727, 126.0444444529712, -128.43221571783891,
             8.041666666666666, 13.10357905437266),
            ("04:38", "BN00AA", 177.25274724116727, 126.0444444529712, -128.43221571783891,
             -159.95833333333334, 40.4241468468736)]:
        q = abs(v + offset - 180)
        if round(ma) <= jl_middle:
            q += nad if obs > sat else -nad
        else:
            q += -nad if obs > sat else nad
        sq = abs(q)
        power = (100 * cosd(sq), 100 * cosd(sq) ** 4) if sq < 90 else (0, 0)
        print(f"OSCAR13 squint {when} {loc}: {sq!r}, lobe power B/JL {power}")

    raan0, argp0 = 117.82834770604693, 92.03326369900343
    obs_lon, _ = locator_centre("JO40AA")
    for entry in (0, 180, 170, 360):
        r = sun_angle(17, 12, 126, obs_lon, raan0, argp0, 51.64, entry)
        print(f"sun angle, Z axis {entry}: " + ", ".join(f"{k} {v!r}" for k, v in r.items()))


if __name__ == "__main__":
    main()
