#include "logbook/adif_qso.h"

#include "logbook/adif_fields.h"
#include "platform/cp437.h"
#include "shell/input_fields.h"
#include "shell/own_qth_file.h"

namespace logbook::adif {
namespace {

constexpr char kAppPrefix[] = "APP_WELLWERK_";

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Application fields keep CP437 text in ASCII, as every .adi field must
// be: a byte beyond ASCII, and '=' itself, is written "=XX" in hex.
std::string escapeAppText(std::string_view cp437) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : cp437) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 0x80 && c != '=') {
      out += c;
    } else {
      out += '=';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Back from escapeAppText; an '=' without two hex digits stays as it is.
std::string unescapeAppText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '=' && i + 2 < text.size()) {
      const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string quoted(std::string_view cp437) {
  return "„" + platform::CpToUtf8(cp437) + "“";
}

// Builds the record and its notes.
class Exporter {
 public:
  Exporter() { out.record.fields.reserve(20); }
  void Text(const char* name, std::string_view cp437, const char* appField, const char* label) {
    const std::string_view t = trimBlanks(cp437);
    if (t.empty()) return;
    bool exact = true;
    const std::string ascii = AsciiOf(t, exact);
    Add(name, ascii);
    if (!exact)
      Keep(appField, cp437,
           std::string(label) + " " + quoted(cp437) + " enthält Zeichen ohne ASCII-Form");
  }
  void Add(const char* name, std::string value) {
    out.record.fields.push_back(Field{name, std::move(value), ""});
  }
  // The typed text in its application field, and a note.
  void Keep(const char* field, std::string_view cp437, std::string note) {
    apps.push_back(Field{AppFieldName(field), escapeAppText(cp437), ""});
    out.notes.push_back(std::move(note));
  }
  ExportedQso Finish() {
    for (Field& f : apps) out.record.fields.push_back(std::move(f));
    return std::move(out);
  }
  ExportedQso out;

 private:
  std::vector<Field> apps;
};

// The import's view of one ADIF record.
class Importer {
 public:
  explicit Importer(const Record& r) : record(r) {}

  // The CP437 text of a field ("" when absent); false on a bad character.
  bool Text(const char* name, std::string& text) {
    const Field* f = record.Find(name);
    return Convert(f, name, text);
  }
  // The typed text kept by an export, if the record has it.
  std::optional<std::string> App(const char* field) const {
    const Field* f = record.Find(AppFieldName(field));
    if (!f) return std::nullopt;
    return unescapeAppText(f->value);
  }
  bool Fits(const std::string& text, std::size_t capacity, const char* label) {
    if (text.size() <= capacity) return true;
    return Refuse(std::string(label) + " " + quoted(text) + " hat mehr als " +
                  std::to_string(capacity) + " Zeichen");
  }
  bool Refuse(std::string why) {
    refusal = std::move(why);
    return false;
  }
  const Record& record;
  std::string refusal;

 private:
  bool Convert(const Field* f, std::string_view name, std::string& text) {
    text.clear();
    if (!f) return true;
    std::string problem;
    std::optional<std::string> cp = Cp437OfAdifText(f->value, problem);
    if (!cp) return Refuse(std::string(name) + ": " + problem);
    text = std::string(trimBlanks(*cp));
    return true;
  }
};

std::string upper(std::string_view cp437) {
  return shell::UpperGerman(cp437);
}

std::string upperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool importFrequency(Importer& in, std::string& frequency) {
  const std::optional<std::string> kept = in.App("FREQUENCY");
  if (kept) {
    frequency = *kept;
    return in.Fits(frequency, qso::kFrequencyCapacity, "Frequenz");
  }
  std::string satellite, freq, band;
  if (!in.Text("SAT_NAME", satellite) || !in.Text("FREQ", freq) || !in.Text("BAND", band))
    return false;
  if (!satellite.empty()) {
    frequency = upper(satellite);
    return in.Fits(frequency, qso::kFrequencyCapacity, "Satellit");
  }
  const std::optional<std::string> megahertz =
      freq.empty() ? std::nullopt : ShortestMegahertz(freq);
  if (!freq.empty() && !megahertz && band.empty())
    return in.Refuse("FREQ " + quoted(freq) + " ist keine Frequenz in MHz");
  if (megahertz && megahertz->size() <= qso::kFrequencyCapacity) {
    frequency = *megahertz;
    return true;
  }
  std::string adifBand = band.empty() ? std::string() : NormalizeBand(band);
  if (!band.empty() && adifBand.empty())
    return in.Refuse("BAND " + quoted(band) + " ist unbekannt");
  if (adifBand.empty() && megahertz) adifBand = BandOfMegahertz(*megahertz);
  if (adifBand.empty()) {
    if (megahertz)
      return in.Refuse("Frequenz " + quoted(*megahertz) +
                       " hat mehr als 4 Zeichen und liegt in keinem Band");
    frequency.clear();
    return true;
  }
  frequency = upperAscii(adifBand);
  if (frequency.size() <= qso::kFrequencyCapacity) return true;
  return in.Refuse((megahertz ? "Frequenz " + quoted(*megahertz) + " und " : std::string()) +
                   "Band " + quoted(adifBand) + " haben mehr als 4 Zeichen");
}

bool importQsl(Importer& in, const char* name, const char* label, std::string& value) {
  const std::optional<std::string> kept = in.App(name);
  if (kept) {
    value = *kept;
    return in.Fits(value, qso::kQslSentCapacity, label);
  }
  std::string text;
  if (!in.Text(name, text)) return false;
  const std::optional<std::string> answer = RecordQslOf(text);
  if (!answer) return in.Refuse(std::string(name) + " " + quoted(text) + " ist unbekannt");
  value = *answer;
  return true;
}

bool importCall(Importer& in, std::string& call) {
  if (std::optional<std::string> kept = in.App("CALL")) {
    call = *kept;
  } else {
    std::string text;
    if (!in.Text("CALL", text)) return false;
    call = upper(text);
  }
  // Blanks only, also in an application field, are no call: the export
  // could not write one back.
  if (trimBlanks(call).empty()) return in.Refuse("kein Rufzeichen (CALL)");
  return in.Fits(call, qso::kCallCapacity, "Rufzeichen");
}

// A date or a time: what an export kept as typed, else the ADIF field,
// which must be there and readable, in the logbook's form.
struct MomentField {
  const char* app;   // the application field of the typed text
  const char* adif;  // the ADIF field
  std::size_t capacity;
  const char* label;    // for a kept text too long
  const char* missing;  // refusal without the field
  const char* notOne;   // refusal of an unreadable value
};

template <typename Value>
bool importMoment(Importer& in, const MomentField& f,
                  std::optional<Value> (*parse)(std::string_view),
                  std::string (*format)(const Value&), std::string& text) {
  if (std::optional<std::string> kept = in.App(f.app)) {
    text = *kept;
    return in.Fits(text, f.capacity, f.label);
  }
  std::string value;
  if (!in.Text(f.adif, value)) return false;
  if (value.empty()) return in.Refuse(f.missing);
  const std::optional<Value> parsed = parse(value);
  if (!parsed) return in.Refuse(std::string(f.adif) + " " + quoted(value) + " " + f.notOne);
  text = format(*parsed);
  return true;
}

bool importDate(Importer& in, std::string& date) {
  return importMoment<Date>(
      in,
      {"DATE", "QSO_DATE", qso::kDateCapacity, "Datum", "kein Datum (QSO_DATE)", "ist kein Datum"},
      ParseAdifDate, FormatRecordDate, date);
}

bool importTime(Importer& in, std::string& utcTime) {
  return importMoment<Time>(in,
                            {"TIME", "TIME_ON", qso::kUtcTimeCapacity, "Uhrzeit",
                             "keine Uhrzeit (TIME_ON)", "ist keine Uhrzeit"},
                            ParseAdifTime, FormatTime, utcTime);
}

// Reports and the other station's name and QTH: taken as they stand.
bool importPlainFields(Importer& in, QsoRecord& q) {
  struct Plain {
    const char* name;  // of the ADIF field and of its application field
    const char* label;
    std::string QsoRecord::*member;
    std::size_t capacity;
    bool upperCase;
    bool blankWhenEmpty;
  };
  const Plain plain[] = {
      {"RST_SENT", "Rapport gegeben", &QsoRecord::rstGiven, qso::kRstGivenCapacity, false, false},
      {"RST_RCVD", "Rapport erhalten", &QsoRecord::rstReceived, qso::kRstReceivedCapacity, false,
       false},
      {"NAME", "Name", &QsoRecord::opName, qso::kOpNameCapacity, true, true},
      {"QTH", "QTH", &QsoRecord::qth, qso::kQthCapacity, true, true},
  };
  for (const Plain& f : plain) {
    std::string& value = q.*f.member;
    if (std::optional<std::string> kept = in.App(f.name)) {
      value = *kept;
    } else {
      std::string text;
      if (!in.Text(f.name, text)) return false;
      value = f.upperCase ? upper(text) : text;
    }
    // An empty application field too: the logbook never holds an empty
    // name or QTH, and an export and import must give back the same QSO.
    if (value.empty() && f.blankWhenEmpty) value = " ";
    if (!in.Fits(value, f.capacity, f.label)) return false;
  }
  return true;
}

bool importMode(Importer& in, std::string& recordMode) {
  if (std::optional<std::string> kept = in.App("MODE")) {
    recordMode = *kept;
  } else {
    std::string mode, submode;
    if (!in.Text("MODE", mode) || !in.Text("SUBMODE", submode)) return false;
    recordMode = upper(RecordModeOf(Mode{mode, submode}));
  }
  return in.Fits(recordMode, qso::kModeCapacity, "Betriebsart");
}

// Field group by field group, in this order: the first refusal is the one
// reported.
bool importQso(Importer& in, QsoRecord& q) {
  return importCall(in, q.call) && importDate(in, q.date) && importTime(in, q.utcTime) &&
         importPlainFields(in, q) && importMode(in, q.mode) && importFrequency(in, q.frequency) &&
         importQsl(in, "QSL_SENT", "QSL abgeschickt", q.qslSent) &&
         importQsl(in, "QSL_RCVD", "QSL eingegangen", q.qslReceived);
}

void exportDateAndTime(Exporter& out, const QsoRecord& qso) {
  if (std::optional<Date> date = ParseTypedDate(qso.date)) {
    out.Add("QSO_DATE", FormatAdifDate(*date));
  } else {
    out.Keep("DATE", qso.date, "Datum " + quoted(qso.date) + " nicht lesbar");
  }
  if (std::optional<Time> time = ParseTypedTime(qso.utcTime)) {
    out.Add("TIME_ON", FormatTime(*time));
  } else {
    out.Keep("TIME", qso.utcTime, "Uhrzeit " + quoted(qso.utcTime) + " nicht lesbar");
  }
}

void exportFrequency(Exporter& out, std::string_view frequency) {
  const FrequencyField f = ParseFrequencyField(frequency);
  switch (f.kind) {
    case FrequencyField::Kind::kEmpty:
      break;
    case FrequencyField::Kind::kMegahertz:
      if (!f.band.empty()) out.Add("BAND", f.band);
      out.Add("FREQ", f.frequency);
      break;
    case FrequencyField::Kind::kBand:
      out.Add("BAND", f.band);
      break;
    case FrequencyField::Kind::kSatellite:
      out.Text("SAT_NAME", f.satellite, "FREQUENCY", "Satellit");
      out.Add("PROP_MODE", "SAT");
      break;
  }
}

void exportMode(Exporter& out, std::string_view recordMode) {
  const Mode mode = AdifModeOf(recordMode);
  if (!mode.mode.empty()) {
    bool exact = true;
    out.Add("MODE", AsciiOf(mode.mode, exact));
    if (!exact)
      out.Keep("MODE", recordMode,
               "Betriebsart " + quoted(recordMode) + " enthält Zeichen ohne ASCII-Form");
  }
  if (!mode.submode.empty()) out.Add("SUBMODE", mode.submode);
}

void exportQsl(Exporter& out, const QsoRecord& qso) {
  struct Qsl {
    const char* name;
    const std::string* value;
    const char* label;
  };
  for (const Qsl& qsl : {Qsl{"QSL_SENT", &qso.qslSent, "QSL abgeschickt"},
                         Qsl{"QSL_RCVD", &qso.qslReceived, "QSL eingegangen"}}) {
    const std::optional<std::string> answer = AdifQslOf(*qsl.value);
    if (!answer) {
      out.Keep(qsl.name, *qsl.value,
               std::string(qsl.label) + " " + quoted(*qsl.value) + " ist weder J noch N");
    } else if (!answer->empty()) {
      out.Add(qsl.name, *answer);
    }
  }
}

void exportStation(Exporter& out, const StationData& station) {
  const std::string_view ownCall = trimBlanks(station.ownCall);
  bool exact = true;
  if (!ownCall.empty()) out.Add("STATION_CALLSIGN", AsciiOf(ownCall, exact));
  const std::string_view locator = trimBlanks(station.stationLocator);
  if (shell::IsValidWorldLocator(locator))
    out.Add("MY_GRIDSQUARE", upperAscii(std::string(locator)));
}

}  // namespace

std::string AppFieldName(std::string_view field) {
  return kAppPrefix + std::string(field);
}

ExportedQso ExportQso(const QsoRecord& qso, const StationData* station) {
  Exporter out;
  out.Text("CALL", qso.call, "CALL", "Rufzeichen");
  if (trimBlanks(qso.call).empty()) out.out.notes.push_back("kein Rufzeichen");
  exportDateAndTime(out, qso);
  exportFrequency(out, qso.frequency);
  exportMode(out, qso.mode);
  out.Text("RST_SENT", qso.rstGiven, "RST_SENT", "Rapport gegeben");
  out.Text("RST_RCVD", qso.rstReceived, "RST_RCVD", "Rapport erhalten");
  out.Text("NAME", qso.opName, "NAME", "Name");
  out.Text("QTH", qso.qth, "QTH", "QTH");
  exportQsl(out, qso);
  if (station) exportStation(out, *station);
  return out.Finish();
}

ImportedQso ImportQso(const Record& record) {
  Importer in(record);
  QsoRecord q;
  if (!importQso(in, q)) return ImportedQso{std::nullopt, in.refusal};
  return ImportedQso{std::move(q), ""};
}

bool IsFieldTaken(const Field& field) {
  static const char* const kTaken[] = {
      "CALL",
      "QSO_DATE",
      "TIME_ON",
      "BAND",
      "FREQ",
      "SAT_NAME",
      "MODE",
      "SUBMODE",
      "RST_SENT",
      "RST_RCVD",
      "NAME",
      "QTH",
      "QSL_SENT",
      "QSL_RCVD",
      // The own station's data lives in stations.dat, not in each QSO.
      "STATION_CALLSIGN",
      "MY_GRIDSQUARE",
  };
  const std::string name = upperAscii(field.name);
  for (const char* taken : kTaken)
    if (name == taken) return true;
  if (name == "PROP_MODE") return upperAscii(std::string(trimBlanks(field.value))) == "SAT";
  return name.rfind(kAppPrefix, 0) == 0;
}

std::string DuplicateKey(const QsoRecord& qso) {
  constexpr char kSeparator = '\x1f';
  std::string key(trimBlanks(qso.call));
  key += kSeparator;
  if (std::optional<Date> date = ParseTypedDate(qso.date)) {
    key += FormatAdifDate(*date);
  } else {
    key += "?" + qso.date;
  }
  key += kSeparator;
  if (std::optional<Time> time = ParseTypedTime(qso.utcTime)) {
    key += FormatTime(*time);
  } else {
    key += "?" + qso.utcTime;
  }
  key += kSeparator;
  const FrequencyField f = ParseFrequencyField(qso.frequency);
  switch (f.kind) {
    case FrequencyField::Kind::kEmpty:
      break;
    case FrequencyField::Kind::kMegahertz:
      key += f.band.empty() ? "f" + f.frequency : f.band;
      break;
    case FrequencyField::Kind::kBand:
      key += f.band;
      break;
    case FrequencyField::Kind::kSatellite:
      key += 's';
      key += upper(f.satellite);
      break;
  }
  return key;
}

}  // namespace logbook::adif
