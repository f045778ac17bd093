// What the logbook's operations share during one visit of the logbook menu:
// the current QSO and its key, the list page, the search and the range of
// the printouts. The menu resets it each time it is shown.
#pragma once

#include <cstdint>
#include <string>

#include "logbook/qso_record.h"

namespace logbook {

struct LogbookState {
  QsoRecord record;  // the QSO being entered, shown or edited
  std::string key;   // its call, for log.idx
  int32_t qsoNumber = 0;
  int listLine = 0;  // lines on the current list page, 0-19
  bool listMode = false;
  std::string searchText;
  int matchPosition = 0;  // of the search text in the call, from 1
  int qsosEntered = 0;    // since option 1 was chosen
  uint8_t lastKey = 0;
  int32_t from = 0;  // range of the listings and printouts
  int32_t to = 0;
};

}  // namespace logbook
