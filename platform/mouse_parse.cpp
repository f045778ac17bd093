/*
 * Recognises a mouse report while its characters are still arriving, then folds the resulting
 * events into button bits and a position. ParseSgrMouse keeps no state: the caller passes the
 * whole text so far each time. MouseTracker holds what lasts between events, and Take hands it
 * over.
 */
#include "platform/mouse_parse.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kSgrIntroducer = "\x1b[<";
// Enough for any terminal's width; longer numbers are no report.
constexpr int kMaxDigits = 5;

// Button bits of the SGR button number, after the modifier bits.
int buttonBit(int code) {
  switch (code & 3) {
    case 0:
      return kLeftButton;
    case 1:
      return kMiddleButton;
    case 2:
      return kRightButton;
    default:
      return 0;
  }
}

}  // namespace

SgrResult ParseSgrMouse(std::string_view text) {
  SgrResult result;
  std::size_t lead = std::min(text.size(), kSgrIntroducer.size());
  if (text.substr(0, lead) != kSgrIntroducer.substr(0, lead)) return result;
  // A lone ESC also ends here, since it may still grow into a report.
  if (text.size() <= kSgrIntroducer.size()) {
    result.status = SgrStatus::Incomplete;
    return result;
  }
  int numbers[3] = {0, 0, 0};
  int index = 0;
  int digits = 0;
  for (std::size_t i = kSgrIntroducer.size(); i < text.size(); ++i) {
    char c = text[i];
    bool last = i + 1 == text.size();
    if (c >= '0' && c <= '9') {
      if (++digits > kMaxDigits) return result;
      numbers[index] = numbers[index] * 10 + (c - '0');
    } else if (c == ';' && digits > 0 && index < 2) {
      ++index;
      digits = 0;
    } else if ((c == 'M' || c == 'm') && digits > 0 && index == 2 && last) {
      int code = numbers[0];
      MouseEvent& e = result.event;
      e.column = numbers[1];
      e.row = numbers[2];
      // Tested before the release cases, because motion without a button (35 = 32 + 3) also has
      // both low bits set.
      if (code & (32 | 64)) {
        e.kind = MouseEvent::Move;  // motion, or a wheel turn: only the position counts
      } else if (c == 'm' || (code & 3) == 3) {
        e.kind = MouseEvent::Release;
        // Low bits 3 name no button, so this gives 0, which Apply takes as a release of every
        // button.
        e.button = buttonBit(code);
      } else {
        e.kind = MouseEvent::Press;
        e.button = buttonBit(code);
      }
      result.status = SgrStatus::Complete;
      return result;
    } else {
      return result;
    }
  }
  // The text ran out with no character out of place, so more may follow.
  result.status = SgrStatus::Incomplete;
  return result;
}

void MouseTracker::Apply(const MouseEvent& event) {
  column_ = event.column;
  row_ = event.row;
  switch (event.kind) {
    case MouseEvent::Press:
      held_ |= event.button;
      pressed_ |= event.button;
      stale_ &= ~event.button;  // a new press: its release got lost
      break;
    case MouseEvent::Release: {
      int bits = event.button == 0 ? ~0 : event.button;
      held_ &= ~bits;
      stale_ &= ~bits;
      break;
    }
    case MouseEvent::Move:
      break;
  }
}

MouseReport MouseTracker::Take() {
  // With left held at Reset, left is masked out here until its release or a new press clears the
  // stale bit.
  MouseReport report{(held_ | pressed_) & ~stale_, column_, row_};
  pressed_ = 0;
  return report;
}

void MouseTracker::Reset() {
  // Replaces the old stale bits, as a button no longer held needs no masking.
  stale_ = held_;
  pressed_ = 0;
}

}  // namespace platform
