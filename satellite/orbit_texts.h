// The texts the satellite screens and lists make of a propagation step:
// clock times, signed degrees, zero-filled figures, the weekday, OSCAR 13's
// transponder mode and schedule times. The step itself is orbit/propagation.h.
#pragma once

#include <string>
#include <string_view>

#include "orbit/kepler_elements.h"
#include "orbit/propagation.h"
#include "orbit/satellite_model.h"
#include "orbit/sgp4.h"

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

// The report of the first moment SGP4 has no result for, at a date
// (DD.MM.YY) and clock time: from then on the own model computes.
std::string Sgp4FaultText(std::string_view satelliteName, orbit::Sgp4Error error,
                          std::string_view dateText, std::string_view clockText);

// The message when the two-line file does not give SGP4 (IsModelFault);
// twoLineFile is its name.
std::string ModelFaultMessage(const orbit::SatelliteModel& model, std::string_view twoLineFile);

// UTC time of day at which the orbit current at dayNumber passes MA ma.
std::string MaToClock(double ma, double dayNumber, double meanMotion);

}  // namespace satellite
