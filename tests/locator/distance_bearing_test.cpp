#include "locator/distance_bearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/near.h"

namespace locator {
namespace {

TEST(DistanceBearing, EqualPositionsAreAllZero) {
  const DistanceBearing r = ComputeDistanceAndBearings(8.0833L, 50.0087L, 8.0833L, 50.0087L);
  EXPECT_EQ(r.angle, 0.0L);
  EXPECT_EQ(r.distance, 0.0L);
  EXPECT_EQ(r.bearing, 0.0L);
  EXPECT_EQ(r.reverseBearing, 0.0L);
}

TEST(DistanceBearing, DueEastInTheSameBandFollowsTheGreatCircle) {
  const DistanceBearing r = ComputeDistanceAndBearings(8.0L, 50.0L, 20.0L, 50.0L);
  EXPECT_LT(r.bearing, 90.0L);
  EXPECT_GT(r.bearing, 80.0L);
  EXPECT_GT(r.reverseBearing, 270.0L);
  EXPECT_LT(r.reverseBearing, 280.0L);
  // The path is symmetric about its middle meridian.
  EXPECT_NEAR_L(r.bearing + r.reverseBearing, 360.0L, 1e-9L);
}

TEST(DistanceBearing, MoreThan180DegreesEastIsReachedViaWest) {
  // 200 degrees east is 160 degrees west: the mirror image of 160 degrees east.
  const DistanceBearing far = ComputeDistanceAndBearings(-100.0L, 50.0L, 100.0L, 50.0L);
  const DistanceBearing mirror = ComputeDistanceAndBearings(-100.0L, 50.0L, 60.0L, 50.0L);
  EXPECT_GT(far.bearing, 180.0L);
  EXPECT_NEAR_L(far.bearing, 360.0L - mirror.bearing, 1e-9L);
  EXPECT_LT(far.reverseBearing, 180.0L);
  EXPECT_NEAR_L(far.reverseBearing, 360.0L - mirror.reverseBearing, 1e-9L);
  EXPECT_NEAR_L(far.distance, mirror.distance, 1e-9L);
}

TEST(DistanceBearing, GreatCircleDistanceAloneMatchesTheFullComputation) {
  const GreatCircle arc = GreatCircleDistance(8.0L, 50.0L, -74.0L, 40.7L);
  const DistanceBearing r = ComputeDistanceAndBearings(8.0L, 50.0L, -74.0L, 40.7L);
  EXPECT_EQ(arc.angle, r.angle);
  EXPECT_EQ(arc.distance, r.distance);
  EXPECT_EQ(InitialBearing(8.0L, 50.0L, -74.0L, 40.7L, arc.angle), r.bearing);
  EXPECT_EQ(InitialBearing(8.0L, 50.0L, -74.0L, 40.7L, 0.0L), 0.0L);
}

// Figures at full precision, from an independent 40-digit computation of
// the same formulas (python3 with mpmath: the degree constant 57.2957795130823,
// 111.1949266 km per degree, the arguments of the degree functions rounded to
// double). The tolerances are far below the screen's two decimals, so a wrong
// constant or a term in the wrong place cannot hide behind the rounding.
TEST(DistanceBearing, FullPrecisionFigures) {
  struct Case {
    const char* name;
    long double ownLon, ownLat, dxLon, dxLat;
    long double angle, distance, bearing, reverseBearing;
  };
  const Case cases[] = {
      {"JO40AA to JO62QM", 8.0L + 1.0L / 12, 50.0L + 1.0L / 48 - 43.0L / 3600, 13.0L + 5.0L / 12,
       52.5L + 1.0L / 48 - 43.0L / 3600, 4.168304735991611294L, 463.4943391650195961L,
       51.10639010880428698L, 235.2684578734851112L},
      {"Berlin to London, with seconds", 13.0L + 24.0L / 60 + 30.0L / 3600,
       52.0L + 31.0L / 60 + 15.0L / 3600, -(7.0L / 60 + 39.0L / 3600),
       51.0L + 30.0L / 60 + 26.0L / 3600, 8.379710487934974658L, 931.7812926351796927L,
       268.4388578939887963L, 77.75121738836465875L},
      {"200 degrees further east", -100.0L, 10.0L, 100.0L, 10.0L, 151.7879114788671881L,
       16878.04567565993443L, 314.5614514132576578L, 45.43854858674234216L},
      // Due south on one meridian: the reverse bearing is a hair east of north,
      // so it must stay near 0, not become 360.
      {"one meridian", 13.0L + 24.0L / 60 + 30.0L / 3600, 52.0L + 31.0L / 60 + 15.0L / 3600,
       13.0L + 24.0L / 60 + 30.0L / 3600, 48.0L + 8.0L / 60 + 45.0L / 3600, 4.375000000000037383L,
       486.4778038750041568L, 179.9999921750352466L, 0.000007143182848062729L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DistanceBearing r = ComputeDistanceAndBearings(c.ownLon, c.ownLat, c.dxLon, c.dxLat);
    EXPECT_NEAR_L(r.angle, c.angle, 1e-11L);
    EXPECT_NEAR_L(r.distance, c.distance, 1e-9L);
    EXPECT_NEAR_L(r.bearing, c.bearing, 1e-9L);
    EXPECT_NEAR_L(r.reverseBearing, c.reverseBearing, 1e-9L);
  }
}

// Independent reference: haversine distance and the atan2 bearing on the
// 6371 km sphere, in double with radians from pi.
constexpr double kRadian = std::numbers::pi / 180.0;

double HaversineKm(double lon1, double lat1, double lon2, double lat2) {
  const double dLat = (lat2 - lat1) * kRadian;
  const double dLon = (lon2 - lon1) * kRadian;
  const double h =
      std::sin(dLat / 2) * std::sin(dLat / 2) +
      std::cos(lat1 * kRadian) * std::cos(lat2 * kRadian) * std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2.0 * 6371.0 * std::asin(std::sqrt(h));
}

double BearingDeg(double lon1, double lat1, double lon2, double lat2) {
  const double p1 = lat1 * kRadian;
  const double p2 = lat2 * kRadian;
  const double dLon = (lon2 - lon1) * kRadian;
  const double b =
      std::atan2(std::sin(dLon) * std::cos(p2),
                 std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dLon)) /
      kRadian;
  return b < 0 ? b + 360.0 : b;
}

TEST(DistanceBearing, CityPairsAgreeWithHaversine) {
  struct City {
    const char* name;
    double lon, lat;
  };
  struct Pair {
    City own, dx;
  };
  const City frankfurt{"Frankfurt", 8.68, 50.11};
  const City newYork{"New York", -74.01, 40.71};
  const City sydney{"Sydney", 151.21, -33.87};
  const City tokyo{"Tokyo", 139.69, 35.69};
  const City sanFrancisco{"San Francisco", -122.42, 37.77};
  const City honolulu{"Honolulu", -157.86, 21.31};
  const City auckland{"Auckland", 174.76, -36.85};
  const City capeTown{"Cape Town", 18.42, -33.92};
  const City reykjavik{"Reykjavik", -21.94, 64.15};
  const City munich{"Munich", 11.58, 48.14};
  const Pair pairs[] = {
      {frankfurt, newYork}, {frankfurt, sydney},   {tokyo, sanFrancisco},
      {honolulu, auckland}, {capeTown, reykjavik}, {frankfurt, munich},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::string(p.own.name) + " - " + p.dx.name);
    const DistanceBearing r = ComputeDistanceAndBearings(p.own.lon, p.own.lat, p.dx.lon, p.dx.lat);
    EXPECT_NEAR(static_cast<double>(r.distance),
                HaversineKm(p.own.lon, p.own.lat, p.dx.lon, p.dx.lat), 0.01);
    EXPECT_NEAR(static_cast<double>(r.bearing),
                BearingDeg(p.own.lon, p.own.lat, p.dx.lon, p.dx.lat), 1e-4);
    EXPECT_NEAR(static_cast<double>(r.reverseBearing),
                BearingDeg(p.dx.lon, p.dx.lat, p.own.lon, p.own.lat), 1e-4);
  }
}

}  // namespace
}  // namespace locator
