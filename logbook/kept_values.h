// logfile.ext, the companion of logfile.dat: what an ADIF import could
// not put into a QSO's 73-byte record (a full call, name or QTH, the mode
// and submode, the exact frequency, the own call and locator of that QSO,
// a comment, any other field), kept under the QSO's number together with
// the record's bytes as they were stored. A kept value counts only while
// the record is still those bytes: a QSO changed on the screens since goes
// out from its record alone.
//
// The file is text, appended to by the import and emptied with the
// logbook; every line stands on its own and ends with the CRC-32 of what
// precedes it, so a torn or damaged line is found and passed over alone:
//
//   Q <number> <the 73 record bytes in hex> <crc>
//   F <number> <ADIF field name> <value> <crc>
//
// A value is written byte for byte as the ADIF file had it, but that a
// byte outside '!'..'~' and '%' itself are %XX (hex). Field lines belong
// to the Q line of their number before them; a later Q line of a number
// replaces an earlier one with its fields.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/adif.h"
#include "platform/files.h"

namespace logbook {

inline constexpr char kKeptFile[] = "logfile.ext";

// The lines of one QSO.
std::string FormatKeptEntry(int64_t number, std::string_view record,
                            const std::vector<adif::Field>& fields);

struct KeptQso {
  std::string record;  // the bytes the record had when the values were kept
  std::vector<adif::Field> fields;
};

struct KeptValues {
  std::map<int64_t, KeptQso> qsos;
  int64_t damagedLines = 0;  // torn, changed or not of this form
  int64_t strayFields = 0;   // field lines without a Q line of their number
  int64_t bytes = 0;         // length of the file
  bool wholeLines = true;    // it ends with a line end (or is empty)
};

// Which QSOs and fields to keep in memory while reading.
struct KeptSelection {
  int64_t from = 1;
  int64_t to = std::numeric_limits<int64_t>::max();
  std::vector<std::string> names;  // empty: every field
};

// Reads logfile.ext a chunk at a time; a missing file is an empty one.
// The DOS code of a failed open or read (what was read until then stays).
int ReadKeptValues(platform::Files& files, const KeptSelection& selection, KeptValues& kept);

// The kept fields of QSO `number`, when its record is still `record`;
// null otherwise.
const std::vector<adif::Field>* KeptFieldsOf(const KeptValues& kept, int64_t number,
                                             std::string_view record);

}  // namespace logbook
