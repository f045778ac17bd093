#include "programs/wellwerk/pending_entries.h"

namespace wellwerk {

void SatelliteMenu(shell::Program&) {}
void CardFileMenu(shell::Program&) {}

}  // namespace wellwerk
