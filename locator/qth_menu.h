// The QTH menu: locator conversions, distance and bearings, contest score.
#pragma once

#include "shell/program.h"

namespace locator {

void QthMenu(shell::Program& p);

}  // namespace locator
