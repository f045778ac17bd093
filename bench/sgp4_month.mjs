// SGP4 from satellite.js over the month of bench/satellite_bench.cpp: the
// same elements as a TLE, 44,640 one-minute steps from 2026-12-01 0h UTC,
// each with the look angles from JO40AA. Prints the median time per step
// in nanoseconds over fifteen runs, and the look angles at the moment of
// the propagation tests (2026-12-17 05:18 UTC) as a check that both
// programs follow the same satellite.
import * as sat from 'satellite.js';

function withChecksum(line) {
  let sum = 0;
  for (const c of line) {
    if (c >= '0' && c <= '9') sum += Number(c);
    if (c === '-') sum += 1;
  }
  return line + (sum % 10);
}

const line1 = withChecksum('1 99999U 26001A   26350.50000000  .00000000  00000-0  00000-0 0  999');
const line2 = withChecksum('2 99999  51.6400 120.5000 0005000  90.0000 270.0000 15.50000000' + '50000');
const satrec = sat.twoline2satrec(line1, line2);
const observer = {
  longitude: sat.degreesToRadians(8 + 1 / 24),  // JO40AA, centre of the subsquare
  latitude: sat.degreesToRadians(50 + 1 / 48),
  height: 0,
};

const steps = 44640;
const start = Date.UTC(2026, 11, 1);
let sink = 0;
function month() {
  for (let k = 0; k < steps; k++) {
    const when = new Date(start + k * 60000);
    const pv = sat.propagate(satrec, when);
    const ecf = sat.eciToEcf(pv.position, sat.gstime(when));
    const look = sat.ecfToLookAngles(observer, ecf);
    if (look.elevation > 0) sink += look.azimuth;
  }
}

for (let i = 0; i < 5; i++) month();  // let the JIT settle
const perStep = [];
for (let run = 0; run < 15; run++) {
  const t0 = process.hrtime.bigint();
  month();
  perStep.push(Number(process.hrtime.bigint() - t0) / steps);
}
perStep.sort((a, b) => a - b);

const moment = new Date(Date.UTC(2026, 11, 17, 5, 18));
const pv = sat.propagate(satrec, moment);
const look = sat.ecfToLookAngles(observer, sat.eciToEcf(pv.position, sat.gstime(moment)));
console.log(JSON.stringify({
  nsPerStep: perStep[7],
  runs: perStep,
  elevation: sat.radiansToDegrees(look.elevation),
  azimuth: sat.radiansToDegrees(look.azimuth),
  sink,
}));
