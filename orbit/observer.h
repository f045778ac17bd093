// The ground station the satellite is seen from, on a spherical earth.
#pragma once

namespace orbit {

struct Observer {
  double ObserverLongitude = 0;  // degrees, east positive
  double ObserverLatitude = 0;   // degrees, north positive
  double SinObserverLatitude = 0;
  double CosObserverLatitude = 1;
  double WestLongitude = 360;  // 360 - ObserverLongitude
};

// The observer at a latitude and east longitude in degrees.
Observer ObserverAt(double latitude, double eastLongitude);

}  // namespace orbit
