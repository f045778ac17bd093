/*
 * Builds an observer from degrees, working out the latitude's sine and cosine once for later use.
 */
#include "orbit/observer.h"

#include "platform/degree_math.h"

namespace orbit {

Observer ObserverAt(double latitude, double eastLongitude) {
  using D = platform::DegreeMath<double>;
  Observer o;
  o.ObserverLongitude = eastLongitude;
  o.ObserverLatitude = latitude;
  o.CosObserverLatitude = D::Cos(latitude);
  o.SinObserverLatitude = D::Sin(latitude);
  // Not wrapped: -10 east gives 370.
  o.WestLongitude = 360.0 - eastLongitude;
  return o;
}

}  // namespace orbit
