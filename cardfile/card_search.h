// The card-file options that find and show records: the quick search in the
// key table, the search through every field, the screen listing and one
// record by its number.
#pragma once

#include <string>
#include <string_view>

#include "cardfile/card_files.h"
#include "platform/files.h"
#include "shell/program.h"

namespace cardfile {

// Option 2: the search text in the keys (the first 16 characters of field 2).
void QuickSearchCards(shell::Program& p, CardFile& c);
// Option 3: the search text in any field of any record.
void SearchCards(shell::Program& p, CardFile& c);
// Option 4: the records of a range, one screen each.
void ListCards(shell::Program& p, CardFile& c);
// Option 6: one record by its number, to show or edit.
void ShowCardByNumber(shell::Program& p, CardFile& c);

// Marks the search text found at `position` (from 1) of the field shown on
// `row`, and sounds a short tone.
void HighlightMatch(shell::Program& p, std::string_view text, int position, int row);

// The number of the record a range prompt asks for: its whole part, asked
// again until it lies in lowest..9999.
int ReadRecordNumber(shell::Program& p, std::string_view prompt, int row, int lowest);

// Opens datei.dat for a range of records and lowers `to` to its last
// record; false (after the window) when it cannot be opened.
bool OpenRange(shell::Program& p, platform::RecordFile& data, int& to, int64_t& records);

// Holds an "empty file" message for a second: the menu redraws the screen
// as soon as the option returns, so without it the message is never seen.
void ShowEmptyFilePause(shell::Program& p);

}  // namespace cardfile
