#include "shell/system_services.h"

namespace shell {

// Placeholders until the services are built: each returns at once.
void SetDosDateTime(Program&) {}
void EnterOwnQth(Program&) {}
void BigClock(Program&) {}
void DosShell(Program&) {}

}  // namespace shell
