// One QSO between the logbook's record and an ADIF record.
//
// Export never drops a QSO: what the ADIF fields cannot carry (a date or
// time that cannot be read, a QSL answer other than J/N, the exact text of
// a field with umlauts) is kept as typed in an application field
// APP_WELLWERK_<FIELD>, which the import reads back. Every field written
// from the record is ASCII: umlauts become ae, oe, ue, ss, and the
// application fields write a byte beyond ASCII (and '=') as "=XX" in hex.
//
// Import never refuses a QSO for a field that does not fit: the record
// gets a shortened form (cut to the field, a satellite in its 4-character
// form, a letter CP437 lacks as its closest ASCII letter), and every field
// of the ADIF record that the record cannot give back is kept as the file
// had it, for the companion file. Only a QSO without call, date or time is
// refused.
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
  // What could not be carried in full, one German phrase each ("Datum
  // „32.13.26“ nicht lesbar"); empty for a complete QSO.
  std::vector<std::string> notes;
};

// The ADIF record of a QSO. STATION_CALLSIGN and MY_GRIDSQUARE come from
// the station data when it is given and holds them. `kept` are the values
// an import kept for this QSO (only while its record is unchanged): each
// replaces the field of its name or is added, so a QSO goes out as the
// file it came from had it, the own call and locator of that QSO included.
ExportedQso ExportQso(const QsoRecord& qso, const StationData* station,
                      const std::vector<Field>* kept = nullptr);

struct ImportedQso {
  std::optional<QsoRecord> qso;
  std::string refusal;  // German, when qso is empty
  // The record's fields that hold less than the file gave, one German
  // phrase each ("Rufzeichen „DL/QQ1ABC/P“ als „DL/QQ1AB“").
  std::vector<std::string> shortened;
  // Other things worth a word: control characters made blanks, a FREQ
  // that contradicts its BAND.
  std::vector<std::string> notes;
  // The fields of the ADIF record that an export of the record alone
  // would not give back, as the file had them (control characters as
  // blanks), in the file's order.
  std::vector<Field> kept;
};

// The logbook record of an ADIF record, in the forms the entry screen
// stores: date DD.MM.YY, time HHMM, calls, names, QTH, mode and frequency
// upper-cased, an empty name or QTH as one blank.
ImportedQso ImportQso(const Record& record);

// Whether the record takes something from this field; the others
// (COMMENT, GRIDSQUARE, ...) live in the companion file only.
bool IsFieldTaken(const Field& field);

// What makes two QSOs one: call, date, time, band and mode (the submode
// where there is one), in forms that are equal however they were typed
// ("22.12.26" and "221226", "14.2" and "20M"). The full call, mode and
// band, and the seconds of the time, come from the kept values where there
// are such.
struct QsoIdentity {
  std::string key;
  int second = -1;  // 0-59 when TIME_ON had seconds
};
QsoIdentity IdentityOf(const QsoRecord& qso, const std::vector<Field>& kept);
// The identity of a record alone.
std::string DuplicateKey(const QsoRecord& qso);

}  // namespace logbook::adif
