/*
 * Turns raw key codes into the editor's edit keys and sorts them into the classes an entry line
 * acts on. ReadEditKey fetches a code and passes it through MapEditKey, which takes a second code
 * only after the extended prefix. The tests at the end expect keys mapped this way.
 */
#include "shell/line_editor.h"

#include <array>

#include "platform/key_codes.h"

namespace shell {
namespace {

struct ScanKey {
  uint8_t scan;
  uint8_t key;
};

constexpr std::array<ScanKey, 11> kScanKeys{{
    {platform::scan::kF1, edit::kEnd},
    {platform::scan::kHome, edit::kHome},
    {platform::scan::kUp, edit::kUp},
    {platform::scan::kPageUp, edit::kUp},
    {platform::scan::kLeft, edit::kLeft},
    {platform::scan::kRight, edit::kRight},
    {platform::scan::kEnd, edit::kEnd},
    {platform::scan::kDown, edit::kDown},
    {platform::scan::kPageDown, edit::kDown},
    {platform::scan::kInsert, edit::kInsert},
    {platform::scan::kDelete, edit::kDelete},
}};

uint8_t editKeyOfScan(uint8_t scan) {
  for (const ScanKey& entry : kScanKeys)
    if (entry.scan == scan) return entry.key;
  return scan;
}

}  // namespace

void MapEditKey(Program& p, uint8_t& key) {
  // An ordinary key must return here, since the read below would otherwise swallow the next
  // keystroke.
  if (key != platform::key::kExtended) return;
  key = editKeyOfScan(p.machine.ReadKey());
}

uint8_t ReadEditKey(Program& p) {
  uint8_t key = p.machine.ReadKey();
  MapEditKey(p, key);
  return key;
}

bool IsPrintableKey(uint8_t key) {
  return (key >= 32 && key <= 126) || (key >= 128 && key <= 254);
}

bool IsDeleteLeftKey(uint8_t key) {
  return key == edit::kDelete || key == edit::kBackspace || key == edit::kLeft;
}

bool IsClearKey(uint8_t key) {
  return key == edit::kHome || key == edit::kClearT || key == edit::kClearY;
}

}  // namespace shell
