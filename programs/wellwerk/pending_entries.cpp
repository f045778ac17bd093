/*
 * Defines a menu entry whose empty body changes no program state.
 */
#include "programs/wellwerk/pending_entries.h"

namespace wellwerk {

void SatelliteMenu(shell::Program&) {}

}  // namespace wellwerk
