/*
 * Draws the frame before switching to inverse colours, so that only the title is shown in them.
 */
#include "logbook/logbook_screen.h"

#include "shell/screen.h"

namespace logbook {

void OpenFramedTitle(shell::Program& p, std::string_view title, int row) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::InverseColors(p);
  shell::WriteCentered(p, title, row);
  shell::NormalColors(p);
}

}  // namespace logbook
