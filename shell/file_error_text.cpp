/*
 * Looks up a DOS result code in one table of German texts and formats it in two ways: CP437 with
 * an exclamation mark and a bell for the error window, or UTF-8 with the number for a terminal
 * line. Both formatters share the lookup, so a new code needs one new table row.
 */
#include "shell/file_error_text.h"

#include <string_view>
#include <utility>

#include "platform/cp437.h"

namespace shell {
namespace {

// Searches the table from the top. A code without a row, 13 for example, gives the general text,
// so the result is not empty for any code. The view points at a string literal and stays valid
// after the return.
std::string_view baseText(int code) {
  static const std::pair<int, const char*> kTexts[] = {
      {2, "Datei nicht gefunden"},
      {3, "Suchweg nicht gefunden"},
      {4, "Zuviele Dateien geöffnet"},
      {5, "Handle nicht definiert"},
      {12, "Ungültiger Dateimodus"},
      {15, "Laufwerksnummer unzulässig"},
      {16, "Standarddirectory nicht löschbar"},
      {17, "Rename kann nicht kopieren"},
      {100, "Disketten/Festplatten-Lesefehler"},
      {101, "Disketten/Festplatten-Schreibfehler"},
      {102, "Dateivariable nicht zugeordnet"},
      {103, "Datei ist nicht offen"},
      {104, "Leseoperation nicht erlaubt"},
      {105, "Schreiboperation nicht erlaubt"},
      {106, "Ungültiges numerisches Format"},
      {150, "Diskette ist schreibgeschützt"},
      {151, "Peripheriegerät nicht bekannt"},
      {152, "Laufwerk nicht betriebsbereit"},
      {153, "Ungültiger DOS Funktionscode"},
      {154, "Prüfsummenfehler"},
      {155, "Ungültiger Disk-Parameterblock"},
      {156, "Kopf-Positionierungsfehler"},
      {157, "Unbekanntes Sektorformat"},
      {158, "Sektor nicht gefunden"},
      {159, "Drucker ohne Papier"},
      {160, "Schreibfehler"},
      {161, "Lesefehler"},
      {162, "Allgemeiner Hardwarefehler"},
  };
  for (const auto& [c, text] : kTexts)
    if (c == code) return text;
  return "Anderer Fehler";
}

}  // namespace

std::string FileErrorText(int code) {
  std::string text = platform::Cp(baseText(code));
  text += '!';
  // The bell comes last, after all the visible text: code 2 gives "Datei nicht gefunden!" and then
  // the bell.
  text += '\a';
  return text;
}

std::string FileErrorLine(int code) {
  return platform::CpToUtf8(platform::Cp(baseText(code))) + " (Code " + std::to_string(code) + ")";
}

}  // namespace shell
