// The reference pass finder for bench/passes_vs_satellite_js.sh: SGP4 and
// look angles from satellite.js, every set of a TLE file over JO31NF from
// 2026-11-10 06:00 UTC for a span of days; a scan every minute, AOS and
// LOS by bisection to a second, the highest point by bisection on the
// sign of the elevation's slope to a second. Prints, as JSON, the median
// time of the whole run over the repetitions (after one run to warm up)
// and the passes (catalogue number, AOS, LOS, highest elevation).
import * as sat from 'satellite.js';
import { readFileSync } from 'node:fs';

const [file, daysText, repeatsText] = process.argv.slice(2);
const lines = readFileSync(file, 'utf8').split('\n').map((l) => l.trimEnd());
const sets = [];
for (let k = 0; k + 1 < lines.length; k++) {
  if (lines[k].startsWith('1 ') && lines[k + 1].startsWith('2 ')) {
    sets.push([lines[k].substring(2, 7).trim(), sat.twoline2satrec(lines[k], lines[k + 1])]);
    k++;
  }
}
const observer = {  // JO31NF, the centre of the subsquare
  longitude: sat.degreesToRadians(7 + 1 / 12 + 1 / 24),
  latitude: sat.degreesToRadians(51 + 5 / 24 + 1 / 48),
  height: 0,
};
const start = Date.UTC(2026, 10, 10, 6) / 1000;
const end = start + Number(daysText) * 86400;
const minLimit = 0;

function finder(satrec) {
  const epoch = (satrec.jdsatepoch - 2440587.5) * 86400;
  const el = (t) => {
    const pv = sat.sgp4(satrec, (t - epoch) / 60);
    if (!pv || !pv.position) return -90;
    const ecf = sat.eciToEcf(pv.position, sat.gstime(2440587.5 + t / 86400));
    return sat.radiansToDegrees(sat.ecfToLookAngles(observer, ecf).elevation);
  };
  const crossing = (below, above) => {
    while (Math.abs(above - below) > 1) {
      const mid = (below + above) / 2;
      if (el(mid) >= minLimit) above = mid; else below = mid;
    }
    return (below + above) / 2;
  };
  const highest = (lo, hi) => {
    while (hi - lo > 1) {
      const mid = (lo + hi) / 2;
      if (el(mid + 0.5) > el(mid - 0.5)) lo = mid; else hi = mid;
    }
    return (lo + hi) / 2;
  };
  const passes = [];
  let prev = start;
  let prevEl = el(start);
  let aos = prevEl >= minLimit ? start : null;
  let best = start;
  let bestEl = prevEl;
  for (let t = start; t < end;) {
    t = Math.min(t + 60, end);
    const e = el(t);
    if (aos === null && e >= minLimit) {
      aos = crossing(prev, t);
      best = t;
      bestEl = e;
    } else if (aos !== null && e >= minLimit && e > bestEl) {
      best = t;
      bestEl = e;
    }
    const setting = aos !== null && e < minLimit;
    if (setting || (aos !== null && t >= end)) {
      const los = setting ? crossing(t, prev) : end;
      const top = highest(Math.max(aos, best - 60), Math.min(los, best + 60));
      passes.push([satrec.satnum, aos, los, el(top)]);
      aos = null;
    }
    prev = t;
    prevEl = e;
  }
  return passes;
}

function all() {
  const found = [];
  for (const [, satrec] of sets) found.push(...finder(satrec));
  return found;
}

all();  // let the JIT settle
const millis = [];
let found = [];
for (let run = 0; run < Number(repeatsText); run++) {
  const t0 = process.hrtime.bigint();
  found = all();
  millis.push(Number(process.hrtime.bigint() - t0) / 1e6);
}
millis.sort((a, b) => a - b);
console.log(JSON.stringify({ sets: sets.length, medianMs: millis[millis.length >> 1], passes: found }));
