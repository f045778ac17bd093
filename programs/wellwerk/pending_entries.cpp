#include "programs/wellwerk/pending_entries.h"

namespace wellwerk {

void SatelliteMenu(shell::Program&) {}
void LogbookMenu(shell::Program&) {}
void CardFileMenu(shell::Program&) {}
bool PrepareCallIndex(shell::Program&) {
  return true;
}

}  // namespace wellwerk
