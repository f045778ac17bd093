#include "antenna/antenna_menu.h"

namespace antenna {

// Placeholder until the calculator screens are built.
void AntennaMenu(shell::Program&) {}

}  // namespace antenna
