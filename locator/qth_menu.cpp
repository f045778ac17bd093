#include "locator/qth_menu.h"

namespace locator {

// Placeholder until the QTH screens are built.
void QthMenu(shell::Program&) {}

}  // namespace locator
