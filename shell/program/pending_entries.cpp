/*
 * Returns at once from each menu entry; PrepareCallIndex reports success without touching
 * CallIndex.
 */
#include "shell/program/pending_entries.h"

namespace program {

void SatelliteMenu(shell::Program&) {}
void LogbookMenu(shell::Program&) {}
void EmeMenu(shell::Program&) {}
void CardFileMenu(shell::Program&) {}
bool PrepareCallIndex(shell::Program&) { return true; }

}  // namespace program
