#include "shell/locator_entry.h"

#include "shell/input_fields.h"
#include "shell/own_qth_file.h"
#include "shell/screen.h"

namespace shell {

std::string EnterWorldLocator(Program& p, std::string_view title, std::string_view prompt) {
  ClearScreen(p);
  DrawFrame(p);
  InverseColors(p);
  std::string text;
  // Only the first title is inverse: the colours are normal from then on.
  do {
    WriteCentered(p, title, 3);
    NormalColors(p);
    WriteCentered(p, prompt, 10);
    text = ReadTextField(p, static_cast<int>(kOwnQthLength));
  } while (!IsValidWorldLocator(text));
  return UpperGerman(text);
}

}  // namespace shell
