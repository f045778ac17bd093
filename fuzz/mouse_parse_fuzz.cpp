// The terminal's mouse reports: whatever follows an ESC, a report is
// complete only at its end (every shorter beginning is incomplete), nothing
// after a complete or foreign text makes it a report again, and the state
// the driver reads holds only button bits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/mouse_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string text = "\x1b";
  text.append(reinterpret_cast<const char*>(data), size);
  platform::MouseTracker tracker;
  bool ended = false;  // complete or not a report: longer text is no report
  for (std::size_t length = 1; length <= text.size(); ++length) {
    platform::SgrResult r = platform::ParseSgrMouse(std::string_view(text).substr(0, length));
    if (ended) {
      FUZZ_CHECK(r.status == platform::SgrStatus::NotMouse);
      continue;
    }
    if (r.status == platform::SgrStatus::Complete) {
      const platform::MouseEvent& e = r.event;
      FUZZ_CHECK(e.column >= 0 && e.column <= 99999 && e.row >= 0 && e.row <= 99999);
      FUZZ_CHECK(e.button == 0 || e.button == platform::kLeftButton ||
                 e.button == platform::kRightButton || e.button == platform::kMiddleButton);
      FUZZ_CHECK(text[length - 1] == 'M' || text[length - 1] == 'm');
      tracker.Apply(e);
      platform::MouseReport report = tracker.Take();
      FUZZ_CHECK((report.buttons & ~7) == 0);
      FUZZ_CHECK(report.column == e.column && report.row == e.row);
    }
    ended = r.status != platform::SgrStatus::Incomplete;
  }
  return 0;
}
