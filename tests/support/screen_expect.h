// Expectations on the screen that many tests share. Rows and columns are
// 1-based; texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace fake {

// Cells a UTF-8 text takes on the screen.
int Cells(std::string_view utf8);
// The column where WriteCentered puts a text's first character.
int CenteredColumn(std::string_view utf8);
// The text WriteCentered would have put on the row, read back.
std::string Centered(const platform::TextScreen& s, std::string_view utf8, int row);

// `text` from the column on, and a blank cell behind it.
void ExpectText(const platform::TextScreen& s, int column, int row, std::string_view text);
// `text` as WriteCentered puts it on the row, with a blank either side.
void ExpectCentered(const platform::TextScreen& s, int row, std::string_view text);
// A titled screen's frame: the double edge all round, the dividers under the
// header (row 4) and above the prompt (row 21), the date at column 3 of row 3.
void ExpectTitledFrame(const platform::TextScreen& s, std::string_view date);

}  // namespace fake
