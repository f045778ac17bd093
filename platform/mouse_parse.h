// From what a terminal reports of its mouse to the state a PC mouse driver
// reads: xterm SGR reports ("ESC [ < b ; x ; y M" for a press or motion,
// "... m" for a release) become events, and the events a button state.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace platform {

struct MouseEvent {
  enum Kind { Press, Release, Move } kind = Move;
  int button = 0;  // a button bit; 0 with Release: every button
  int column = 1;  // 1-based cell
  int row = 1;
  bool operator==(const MouseEvent&) const = default;
};

enum class SgrStatus {
  Incomplete,  // a beginning of a report: more characters belong to it
  Complete,    // a whole report: event holds it
  NotMouse,    // the characters are no mouse report
};

struct SgrResult {
  SgrStatus status = SgrStatus::NotMouse;
  MouseEvent event{};
};

// text begins with the ESC of a possible report and ends where it was read
// so far; a complete report must end at the last character.
SgrResult ParseSgrMouse(std::string_view text);

// The buttons and position as the events leave them. A press is reported
// once even when its release comes before the state is read, and buttons
// held when the driver is reset count only after they were released, so one
// click cannot pick in two menus.
class MouseTracker {
 public:
  void Apply(const MouseEvent& event);
  // The state for the driver; clears the presses it reports.
  MouseReport Take();
  void Reset();

 private:
  int held_ = 0;
  int pressed_ = 0;  // went down since the last Take
  int stale_ = 0;    // held at the last reset, not released since
  // A freshly reset driver puts its pointer in the middle of the screen.
  int column_ = kColumns / 2 + 1;
  int row_ = kRows / 2 + 1;
};

}  // namespace platform
