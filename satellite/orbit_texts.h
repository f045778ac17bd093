// The texts the satellite screens and lists make of a propagation step:
// clock times, signed degrees, zero-filled figures, the weekday, OSCAR 13's
// transponder mode and schedule times. The step itself is orbit/propagation.h.
#pragma once

#include <string>

#include "orbit/kepler_elements.h"
#include "orbit/propagation.h"

namespace satellite {

// The clock and weekday texts of the last step, kept from step to step so
// that the clock-synchronous loop writes them into their own storage.
struct OrbitTexts {
  std::string UtcText;      // capacity 8
  std::string LastUtcText;  // capacity 10; the moment the screen shows
  std::string LocalText;    // capacity 8
  std::string ModeText;     // capacity 4
  std::string WeekdayText;  // capacity 12
};

// "Montag" ... "Sonntag" of the day a day number falls on.
std::string WeekdayName(double dayNumber);

// The weekday of the working date, as the per-date stage leaves it.
void SetDateTexts(const orbit::WorkingDate& date, OrbitTexts& texts);

// The texts of a step at utcHours: the UTC and local clock (the plain
// 15-degree zone of westLongitude, corrected by zoneCorrection hours) and
// the weekday of the step's day number.
void SetStepTexts(const orbit::OrbitState& orbit, double utcHours, double westLongitude,
                  int zoneCorrection, OrbitTexts& texts);

// "HH:MM:SS" (or "HH:MM" when withSeconds is false) of hours of the day.
std::string FormatClock(double hours, bool withSeconds = true);
// "[-]DD:MM:SS" and two blanks.
std::string FormatSignedDms(double x);
// Rounded to a whole number and zero-filled in front to width; "0" first
// when zeroBelowHorizon and the elevation lies below -1 degree.
std::string FormatPadded(double x, int width, bool zeroBelowHorizon, double elevation);

// "B   ", "L/J " or "Aus " for the MA units of a moment and the schedule.
std::string Oscar13Mode(double maUnits, const orbit::KeplerElementSet& elements);

// UTC time of day at which the orbit current at dayNumber passes MA ma.
std::string MaToClock(double ma, double dayNumber, double meanMotion);

}  // namespace satellite
