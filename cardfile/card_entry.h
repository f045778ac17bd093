// The card-file screens that create and change records and the mask: record
// entry with its own line input, the record display, the record editor and
// the mask editor.
#pragma once

#include <cstdint>
#include <string>

#include "cardfile/card_files.h"
#include "platform/files.h"
#include "shell/program.h"

namespace cardfile {

// Card-file menu option 1: new records, appended to datei.dat and datei.idx.
void EnterCards(shell::Program& p, CardFile& c);

struct CardLine {
  std::string text;  // at most 51 characters
  uint8_t key = 0;   // the key that ended it: 13, 17 or 27
};
// One field of a new record, read at the cursor over its dotted picture.
CardLine ReadCardLine(shell::Program& p);

// Stores the current record as record CardCount + 1 in the store that
// record entry keeps open from its first record on; CardCount counts it
// once the record itself is on the device.
Stored AppendCard(shell::Program& p, CardFile& c, shell::KeyedRecordStore& files);

// Shows the current record as record n; unless c.noPrompt, offers to edit
// it and writes it back when edited.
void ShowCard(shell::Program& p, CardFile& c, int n);
// Edits the current record, shown as record n; leaves it changed with its
// new key in c.current and c.currentKey. The caller stores it.
void EditCard(shell::Program& p, CardFile& c, int n);
// Card-file menu option 9: edits the labels and replaces maske.dat.
void EditMask(shell::Program& p, CardFile& c);

}  // namespace cardfile
