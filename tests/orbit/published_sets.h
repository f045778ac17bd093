// Two-line element sets as published, copied as distributed; every checksum
// re-computed with an independent script. The four of 2026 November 10 (the
// ISS, the Chinese station, an earth-observation and a geostationary
// satellite) were served by one of the public element services that day.
#pragma once

#include <string>

namespace published {

inline const std::string kIss1 =
    "1 25544U 98067A   26314.17503267  .00009346  00000+0  17575-3 0  9996";
inline const std::string kIss2 =
    "2 25544  51.6322 297.6644 0007292   8.9462 351.1656 15.49289712594382";
inline const std::string kIss = "ISS (ZARYA)\n" + kIss1 + "\n" + kIss2 + "\n";
inline const std::string kCss1 =
    "1 48274U 21035A   26314.02396249  .00022456  00000+0  25655-3 0  9991";
inline const std::string kCss2 =
    "2 48274  41.4671 155.8173 0004612 284.6802  75.3526 15.61635786315941";
inline const std::string kCss = "CSS (TIANHE)\n" + kCss1 + "\n" + kCss2 + "\n";
inline const std::string kSsot =
    "SSOT\n"
    "1 38011U 11076E   26314.33139071  .00001795  00000+0  22861-3 0  9994\n"
    "2 38011  97.7897  11.1277 0001573  84.0255 343.7714 14.82749444806034\n";
inline const std::string kGoes =
    "GOES 19\n"
    "1 60133U 24119A   26314.28750544 -.00000239  00000+0  00000+0 0  9994\n"
    "2 60133   0.0034  70.9232 0000669 225.8123 141.0578  1.00272638  8428\n";
// The ISS of 2008: a negative drag term and "00000-0".
inline const std::string kIss2008 =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";

// Made up from the ISS set above: its drag term B* raised to 0.05, so that
// SGP4 has it decayed (error 6) from about 7.6 days after the epoch on.
inline const std::string kDecayingIss =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   26314.17503267  .00009346  00000+0  50000-1 0  9994\n" +
    kIss2 + "\n";
// Made up: perigee inside the earth (e 0.5 at 15.5 revolutions a day, at
// perigee at the epoch); the entry screen takes it, SGP4 has it decayed at
// its epoch already.
inline const std::string kInsideTheEarth =
    "1 99002U 26001A   26314.50000000  .00000000  00000+0  00000+0 0  9998\n"
    "2 99002  51.6000 100.0000 5000000  90.0000   0.0000 15.50000000 10001\n";

}  // namespace published
