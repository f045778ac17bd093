// QSL labels (option 6): one label on the printer for every QSO of a range
// whose card has not gone out yet; every QSO of the range is then marked as
// QSL sent.
#pragma once

#include <string>

#include "logbook/logbook_state.h"
#include "logbook/qso_record.h"
#include "shell/program.h"

namespace logbook {

// The printer bytes of one label, nine lines.
std::string QslLabel(const QsoRecord& qso);

// Option 6.
void PrintQslLabels(shell::Program& p, LogbookState& state);

}  // namespace logbook
