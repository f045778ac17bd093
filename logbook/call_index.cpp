/*
 * Holds one call per QSO in Program::CallIndex, with QSO n in slot n - 1. PrepareCallIndex has to
 * run first: it sets QsoCount, fills the index from the key file or else from the records, and
 * sizes it. The lookups after that work in memory alone.
 */
#include "logbook/call_index.h"

#include <string>

#include "logbook/qso_files.h"
#include "shell/file_error.h"
#include "shell/keyed_record_store.h"
#include "shell/screen.h"

namespace logbook {

using shell::CheckIo;
using shell::Program;

bool PrepareCallIndex(Program& p) {
  shell::KeyedRecordCounts counts;
  if (shell::CountAndShow(p, kQsoStore, counts) != 0) return false;
  p.QsoCount = static_cast<int32_t>(counts.records);

  p.CallIndex.clear();
  if (!LoadCallIndex(p, counts)) {
    shell::ClearScreen(p);
    shell::DrawFrame(p);
    shell::WriteCentered(p, "Log-Index Datei wird angelegt. Bitte Geduld !", 10);
    RebuildCallIndex(p);
  }
  // Slots a failed load or rebuild left unfilled stay empty.
  p.CallIndex.resize(static_cast<std::size_t>(p.QsoCount));
  return true;
}

bool LoadCallIndex(Program& p, const shell::KeyedRecordCounts& counts) {
  bool agrees = true;
  CheckIo(p, shell::LoadKeys(p.machine.Disk(), kQsoStore, counts, p.CallIndex, agrees));
  return agrees;
}

void RebuildCallIndex(Program& p) {
  CheckIo(p, shell::RebuildKeys(p.machine.Disk(), kQsoStore, p.CallIndex));
}

// The view points into the stored string, so it may go stale once that slot is set again or the
// index grows.
std::string_view CallIndexSlot(const Program& p, int32_t number) {
  if (number < 1 || static_cast<std::size_t>(number) > p.CallIndex.size()) return {};
  return p.CallIndex[static_cast<std::size_t>(number - 1)];
}

void SetCallIndexSlot(Program& p, int32_t number, std::string_view call) {
  shell::SetKeySlot(p.CallIndex, number, std::string(call));
}

int32_t LastWorkedQso(const Program& p, std::string_view call, int32_t below) {
  // From the top down: the highest hit is the one the warning names.
  const int32_t filled = static_cast<int32_t>(p.CallIndex.size());
  // Starts below the given QSO but within the filled slots: with `below` 5 and 3 slots it starts
  // at 3. An empty `call` matches at once.
  for (int32_t i = std::min(below - 1, filled); i >= 1; --i)
    if (p.CallIndex[static_cast<std::size_t>(i - 1)].find(call) != std::string::npos) return i;
  return 0;
}

}  // namespace logbook
