// One QSO between the logbook's record and an ADIF record. Export never
// drops a QSO: what the ADIF fields cannot carry (a date or time that
// cannot be read, a QSL answer other than J/N) is kept as typed in an
// application field APP_WELLWERK_<FIELD>, which the import reads back.
// Every field written is ASCII: umlauts become ae, oe, ue, ss, and the
// application fields write a byte beyond ASCII (and '=') as "=XX" in hex.
// Import never cuts: a value that does not fit its field refuses the QSO.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logbook/adif.h"
#include "logbook/qso_record.h"

namespace logbook::adif {

// The application field that keeps a logbook field's text as typed,
// e.g. "APP_WELLWERK_DATE" for "DATE".
std::string AppFieldName(std::string_view field);

struct ExportedQso {
  Record record;
  // What could not be carried in the standard fields, one German phrase
  // each ("Datum „32.13.26“ nicht lesbar"); empty for a complete QSO.
  std::vector<std::string> notes;
};

// The ADIF record of a QSO; STATION_CALLSIGN and MY_GRIDSQUARE come from
// the station data when it is given and holds them.
ExportedQso ExportQso(const QsoRecord& qso, const StationData* station);

struct ImportedQso {
  std::optional<QsoRecord> qso;
  std::string refusal;  // German, when qso is empty
};

// The logbook record of an ADIF record, in the forms the entry screen
// stores: date DD.MM.YY, time HHMM, calls, names, QTH, mode and frequency
// upper-cased, an empty name or QTH as one blank.
ImportedQso ImportQso(const Record& record);

// Whether the import takes something from this field into the logbook;
// the others (COMMENT, GRIDSQUARE, ...) are reported as not taken.
bool IsFieldTaken(const Field& field);

// Call, date, time and band of a QSO in forms that are equal for the same
// contact however it was typed ("22.12.26" and "221226", "14.2" and "20M").
std::string DuplicateKey(const QsoRecord& qso);

}  // namespace logbook::adif
