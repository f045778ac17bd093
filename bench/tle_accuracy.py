#!/usr/bin/env python3
"""Compares the program's positions (lines of bench/tle_positions) with SGP4
from Debian's python3-sgp4 for the same two-line set: per day the median and
95th percentile of the distance between the sub-satellite points and of the
angle between the two look directions (moments when SGP4 has the satellite
above the horizon). Usage: tle_accuracy.py TLE-FILE POSITIONS LAT LON START
(observer geodetic degrees, start in seconds since 1970). Prints one
Markdown table row per day."""
import math
import sys

from sgp4.api import Satrec

WGS84_A = 6378.137
WGS84_F = 1 / 298.257223563
E2 = WGS84_F * (2 - WGS84_F)


def gmst(jd):
    # IAU 1982, the rotation SGP4's TEME frame is defined with.
    t = (jd - 2451545.0) / 36525.0
    sec = 67310.54841 + (876600.0 * 3600 + 8640184.812866) * t + 0.093104 * t * t - 6.2e-6 * t ** 3
    return math.radians((sec % 86400.0) / 240.0)


def geodetic(x, y, z):
    lon = math.atan2(y, x)
    p = math.hypot(x, y)
    lat = math.atan2(z, p * (1 - E2))
    for _ in range(10):
        n = WGS84_A / math.sqrt(1 - E2 * math.sin(lat) ** 2)
        h = p / math.cos(lat) - n
        lat = math.atan2(z, p * (1 - E2 * n / (n + h)))
    return math.degrees(lat), math.degrees(lon)


def ecef_of(lat, lon, h=0.0):
    la, lo = math.radians(lat), math.radians(lon)
    n = WGS84_A / math.sqrt(1 - E2 * math.sin(la) ** 2)
    return ((n + h) * math.cos(la) * math.cos(lo), (n + h) * math.cos(la) * math.sin(lo),
            (n * (1 - E2) + h) * math.sin(la))


def look(obs_lat, obs_lon, obs, sat):
    la, lo = math.radians(obs_lat), math.radians(obs_lon)
    rx, ry, rz = (sat[i] - obs[i] for i in range(3))
    e = -math.sin(lo) * rx + math.cos(lo) * ry
    n = -math.sin(la) * math.cos(lo) * rx - math.sin(la) * math.sin(lo) * ry + math.cos(la) * rz
    u = math.cos(la) * math.cos(lo) * rx + math.cos(la) * math.sin(lo) * ry + math.sin(la) * rz
    return math.degrees(math.atan2(u, math.hypot(e, n))), math.degrees(math.atan2(e, n)) % 360


def ground_km(lat1, lon1, lat2, lon2):
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    h = math.sin((p2 - p1) / 2) ** 2 + math.cos(p1) * math.cos(p2) * math.sin(dl / 2) ** 2
    return 2 * 6371.0 * math.asin(min(1.0, math.sqrt(h)))


def sky_deg(el1, az1, el2, az2):
    a, b = math.radians(el1), math.radians(el2)
    c = math.sin(a) * math.sin(b) + math.cos(a) * math.cos(b) * math.cos(math.radians(az1 - az2))
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def quantile(values, q):
    # Nearest rank.
    s = sorted(values)
    return s[max(0, math.ceil(q * len(s)) - 1)]


def main():
    tle, positions, obs_lat, obs_lon, start = sys.argv[1:6]
    obs_lat, obs_lon, start = float(obs_lat), float(obs_lon), int(start)
    lines = [l.rstrip() for l in open(tle) if l.startswith(('1 ', '2 '))]
    sat = Satrec.twoline2rv(lines[0], lines[1])
    obs = ecef_of(obs_lat, obs_lon)
    days = {}
    for row in open(positions):
        t, lat, lon, el, az = row.split()
        t = int(t)
        jd = 2440587.5 + t / 86400.0
        jd_whole = math.floor(jd - 0.5) + 0.5
        err, r, _ = sat.sgp4(jd_whole, jd - jd_whole)
        if err:
            raise SystemExit(f"sgp4 error {err} at {t}")
        g = gmst(jd)
        x = math.cos(g) * r[0] + math.sin(g) * r[1]
        y = -math.sin(g) * r[0] + math.cos(g) * r[1]
        ref = (x, y, r[2])
        rlat, rlon = geodetic(*ref)
        rel, raz = look(obs_lat, obs_lon, obs, ref)
        day = (t - start) // 86400 + 1
        d = days.setdefault(day, {"ground": [], "sky": []})
        d["ground"].append(ground_km(float(lat), float(lon), rlat, rlon))
        if rel > 0:
            d["sky"].append(sky_deg(float(el), float(az), rel, raz))
    for day in sorted(days):
        g, s = days[day]["ground"], days[day]["sky"]
        sky = (f"{quantile(s, 0.5):.2f} | {quantile(s, 0.95):.2f} | {len(s)}" if s else "– | – | 0")
        print(f"| {day} | {len(g)} | {quantile(g, 0.5):.1f} | {quantile(g, 0.95):.1f} | {sky} |")


main()
