#include "programs/wellwerk/pending_entries.h"

namespace wellwerk {

void CardFileMenu(shell::Program&) {}

}  // namespace wellwerk
