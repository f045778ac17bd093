#include "logbook/adif_qso.h"

#include <algorithm>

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
    // char may be signed: without the cast a byte such as 0x84 would be negative, pass the test
    // below as ASCII and never be escaped.
    const auto b = static_cast<uint8_t>(c);
    // '=' must be escaped too, or typed text could look like an escape: "a=41" goes out as
    // "a=3D41" and comes back whole, where a plain "a=41" would be read as "aA".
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
    // Both digits must lie inside the text: in "A=4" the '=' sits at 1, 1 + 2 is not below 3, and
    // it is copied as it is.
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

// How a value is shown in a message: UTF-8, its control characters as
// blanks already, long values cut.
std::string quoted(std::string_view cp437) {
  constexpr std::size_t kShown = 60;
  std::string shown = platform::CpToUtf8(cp437.substr(0, kShown));
  if (cp437.size() > kShown) shown += "…";
  return "„" + shown + "“";
}

// The same for a value as the ADIF file had it (UTF-8 or not).
std::string quotedAdif(std::string_view value) {
  constexpr std::size_t kShown = 60;
  std::string shown = DisplayOfAdifText(value.substr(0, kShown));
  if (value.size() > kShown) shown += "…";
  return "„" + shown + "“";
}

std::string upper(std::string_view cp437) {
  return shell::UpperGerman(cp437);
}

std::string upperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Builds the record and its notes.
class Exporter {
 public:
  Exporter() { fields.reserve(24); }
  // A text field: its ASCII form, and where that is not the text itself
  // (umlauts, other letters) the exact text in its application field.
  void Text(const char* name, std::string_view cp437, const char* appField, const char* label) {
    const std::string_view t = trimBlanks(cp437);
    if (t.empty()) return;
    bool exact = true;
    std::string ascii = AsciiOf(t, exact);
    if (ascii != t) {
      apps.push_back(Field{AppFieldName(appField), escapeAppText(cp437), ""});
      if (!exact)
        notes.emplace_back(name,
                           std::string(label) + " " + quoted(cp437) + " als " + quoted(ascii));
    }
    Add(name, std::move(ascii));
  }
  void Add(const char* name, std::string value) {
    fields.push_back(Field{name, std::move(value), ""});
  }
  // The typed text in its application field, and a note when the
  // standard field (`standard`, else the field of that name) lacks
  // something.
  void Keep(const char* field, std::string_view cp437, std::string note,
            const char* standard = nullptr) {
    apps.push_back(Field{AppFieldName(field), escapeAppText(cp437), ""});
    if (!note.empty()) notes.emplace_back(standard ? standard : field, std::move(note));
  }
  // Whether a field of the record has its application field already.
  bool HasApp(std::string_view field) const {
    const std::string name = AppFieldName(field);
    return std::any_of(apps.begin(), apps.end(),
                       [&name](const Field& f) { return f.name == name; });
  }
  // What the standard fields and application fields hold so far.
  Record Draft() const {
    Record r{fields};
    r.fields.insert(r.fields.end(), apps.begin(), apps.end());
    return r;
  }
  ExportedQso Finish(const std::vector<Field>* kept) {
    ExportedQso out;
    for (auto& note : notes) {
      // A kept value gives the field back as the file had it.
      const std::string& field = note.first;
      const bool given = kept && std::any_of(kept->begin(), kept->end(),
                                             [&field](const Field& k) { return k.name == field; });
      if (!given) out.notes.push_back(std::move(note.second));
    }
    if (kept) {
      for (const Field& k : *kept) {
        auto same = std::find_if(fields.begin(), fields.end(),
                                 [&k](const Field& f) { return f.name == k.name; });
        if (same != fields.end()) {
          same->value = k.value;
        } else {
          fields.push_back(k);
        }
      }
    }
    out.record.fields = std::move(fields);
    for (Field& f : apps) out.record.fields.push_back(std::move(f));
    return out;
  }
  // Each with the standard field it is about.
  std::vector<std::pair<std::string, std::string>> notes;

 private:
  std::vector<Field> fields;
  std::vector<Field> apps;
};

// The import's view of one ADIF record.
// Whether a record has application fields of this program (a file of
// other loggers has none, so their lookups can be spared).
bool hasOwnAppFields(const Record& record) {
  constexpr std::size_t kPrefix = sizeof kAppPrefix - 1;
  return std::any_of(record.fields.begin(), record.fields.end(), [](const Field& f) {
    if (f.name.size() <= kPrefix) return false;
    for (std::size_t i = 0; i < kPrefix; ++i) {
      const char c = f.name[i];
      if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != kAppPrefix[i])
        return false;
    }
    return true;
  });
}

class Importer {
 public:
  explicit Importer(const Record& r) : record(r), hasApps_(hasOwnAppFields(r)) {}
  bool HasApps() const { return hasApps_; }

  // The CP437 text of a field ("" when absent), trimmed.
  std::string Text(const char* name) {
    const Field* f = record.Find(name);
    if (!f) return "";
    TextFate fate;
    std::string text(trimBlanks(Cp437OfAdifText(f->value, fate)));
    Fate(name, fate);
    return text;
  }
  // The typed text kept by an export, if the record has it.
  std::optional<std::string> App(const char* field) {
    if (!hasApps_) return std::nullopt;
    const Field* f = record.Find(AppFieldName(field));
    if (!f) return std::nullopt;
    bool changed = false;
    std::string text = WithoutControls(unescapeAppText(f->value), changed);
    if (changed) controls.push_back(f->name);
    return text;
  }
  // `value` cut to the field; the cut reported.
  void Fit(std::string& value, std::size_t capacity, const char* label, std::string_view original) {
    if (value.size() <= capacity) return;
    const std::string whole = value;
    value.resize(capacity);
    Shortened(label, original.empty() ? quoted(whole) : quotedAdif(original), value);
  }
  void Shortened(const char* label, const std::string& original, std::string_view stored) {
    out.shortened.push_back(std::string(label) + " " + original + " als " + quoted(stored));
  }
  void Note(std::string note) { out.notes.push_back(std::move(note)); }
  // The original value of a field, for a report.
  std::string Original(const char* name) const {
    const Field* f = record.Find(name);
    return f ? f->value : std::string();
  }
  bool Refuse(std::string why) {
    out.refusal = std::move(why);
    return false;
  }
  void Finish() {
    if (!approximated.empty())
      Note("Zeichen ohne Gegenstück im Zeichensatz des Logbuchs ersetzt in " + list(approximated));
    if (!latin1.empty()) Note("kein UTF-8, als Latin-1 gelesen: " + list(latin1));
    if (!controls.empty()) Note("Steuerzeichen durch Leerzeichen ersetzt in " + list(controls));
  }
  const Record& record;
  ImportedQso out;

 private:
  void Fate(const char* name, const TextFate& fate) {
    if (fate.control) controls.push_back(name);
    if (fate.approximated) approximated.push_back(name);
    if (fate.notUtf8) latin1.push_back(name);
  }
  static std::string list(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
  }
  std::vector<std::string> controls, approximated, latin1;
  bool hasApps_;
};

void importFrequency(Importer& in, std::string& frequency) {
  constexpr std::size_t kCapacity = qso::kFrequencyCapacity;
  if (std::optional<std::string> kept = in.App("FREQUENCY")) {
    frequency = *kept;
    in.Fit(frequency, kCapacity, "Frequenz", "");
    return;
  }
  const std::string satellite = in.Text("SAT_NAME"), freq = in.Text("FREQ"), band = in.Text("BAND");
  if (!satellite.empty()) {
    frequency = SatelliteOfAdif(satellite).record;
    in.Fit(frequency, kCapacity, "Satellit", in.Original("SAT_NAME"));
    return;
  }
  const std::optional<std::string> megahertz =
      freq.empty() ? std::nullopt : ShortestMegahertz(freq);
  if (!freq.empty() && !megahertz) in.Note("FREQ " + quoted(freq) + " ist keine Frequenz in MHz");
  const std::string adifBand = band.empty() ? std::string() : NormalizeBand(band);
  const std::string freqBand = megahertz ? BandOfMegahertz(*megahertz) : std::string();
  if (!band.empty() && adifBand.empty()) in.Note("BAND " + quoted(band) + " ist unbekannt");
  if (megahertz && !adifBand.empty() && freqBand != adifBand) {
    // Mostly kHz written as MHz: the band is what the operator chose.
    in.Note("FREQ " + quoted(freq) + " passt nicht zu BAND " + quoted(band) +
            " (kHz statt MHz?), BAND übernommen");
  } else if (megahertz && megahertz->size() <= kCapacity) {
    frequency = *megahertz;
    return;
  }
  const std::string chosen = !adifBand.empty() ? adifBand : freqBand;
  if (chosen.empty() && megahertz) {
    // In no band: the frequency cut, without a point at its end.
    frequency = megahertz->substr(0, kCapacity);
    if (frequency.back() == '.') frequency.pop_back();
    if (frequency != *megahertz) in.Shortened("Frequenz", quoted(*megahertz), frequency);
    return;
  }
  if (chosen.empty()) {
    // An unknown BAND as written.
    frequency = upperAscii(band);
    in.Fit(frequency, kCapacity, "Band", "");
    return;
  }
  frequency = upperAscii(chosen);
  if (frequency.size() > kCapacity && megahertz) {
    // "1.25M" does not fit; "222" of 222.1 MHz lies in the same band.
    std::string cut = megahertz->substr(0, kCapacity);
    if (!cut.empty() && cut.back() == '.') cut.pop_back();
    if (BandOfMegahertz(cut) == chosen) frequency = cut;
  }
  if (frequency.size() > kCapacity) {
    in.Fit(frequency, kCapacity, "Band", "");
  } else if (megahertz && (adifBand.empty() || freqBand == adifBand)) {
    in.Shortened("Frequenz", quoted(*megahertz), frequency);
  }
}

void importQsl(Importer& in, const char* name, const char* label, std::string& value) {
  if (std::optional<std::string> kept = in.App(name)) {
    value = *kept;
    in.Fit(value, qso::kQslSentCapacity, label, "");
    return;
  }
  const std::string text = in.Text(name);
  const std::optional<std::string> answer = RecordQslOf(text);
  value = answer ? *answer : std::string();
  if (!answer) in.Shortened(label, quoted(text), value);
}

bool importCall(Importer& in, std::string& call) {
  if (std::optional<std::string> kept = in.App("CALL")) {
    call = *kept;
  } else {
    call = upper(in.Text("CALL"));
  }
  // Blanks only, also in an application field, are no call: the export
  // could not write one back.
  if (trimBlanks(call).empty()) return in.Refuse("kein Rufzeichen (CALL)");
  in.Fit(call, qso::kCallCapacity, "Rufzeichen", in.Original("CALL"));
  return true;
}

// A date or a time: what an export kept as typed, else the ADIF field,
// which must be there and readable, in the logbook's form.
struct MomentField {
  const char* app;   // the application field of the typed text
  const char* adif;  // the ADIF field
  std::size_t capacity;
  const char* label;
  const char* missing;  // refusal without the field
  const char* notOne;   // refusal of an unreadable value
};

template <typename Value>
bool importMoment(Importer& in, const MomentField& f,
                  std::optional<Value> (*parse)(std::string_view),
                  std::string (*format)(const Value&), std::string& text) {
  if (std::optional<std::string> kept = in.App(f.app)) {
    text = *kept;
    in.Fit(text, f.capacity, f.label, "");
    return true;
  }
  const std::string value = in.Text(f.adif);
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
void importPlainFields(Importer& in, QsoRecord& q) {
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
    std::string original;
    if (std::optional<std::string> kept = in.App(f.name)) {
      value = *kept;
    } else {
      value = in.Text(f.name);
      if (f.upperCase) value = upper(value);
      original = in.Original(f.name);
    }
    // An empty application field too: the logbook never holds an empty
    // name or QTH, and an export and import must give back the same QSO.
    if (value.empty() && f.blankWhenEmpty) value = " ";
    in.Fit(value, f.capacity, f.label, original);
  }
}

void importMode(Importer& in, std::string& recordMode) {
  if (std::optional<std::string> kept = in.App("MODE")) {
    recordMode = *kept;
    in.Fit(recordMode, qso::kModeCapacity, "Betriebsart", "");
    return;
  }
  const std::string mode = in.Text("MODE"), submode = in.Text("SUBMODE");
  recordMode = upper(RecordModeOf(Mode{mode, submode}));
  in.Fit(recordMode, qso::kModeCapacity, "Betriebsart", "");
}

// Field group by field group, in this order: the first refusal is the one
// reported.
bool importQso(Importer& in, QsoRecord& q) {
  if (!importCall(in, q.call) || !importDate(in, q.date) || !importTime(in, q.utcTime))
    return false;
  importPlainFields(in, q);
  importMode(in, q.mode);
  importFrequency(in, q.frequency);
  importQsl(in, "QSL_SENT", "QSL abgeschickt", q.qslSent);
  importQsl(in, "QSL_RCVD", "QSL eingegangen", q.qslReceived);
  return true;
}

// ExportQso, and without the check of the typed forms when `readBack` is
// false.
ExportedQso exportQso(const QsoRecord& qso, const StationData* station,
                      const std::vector<Field>* kept, bool readBack);

// The fields of `record` that the export of `qso` does not give back:
// those the export has in its own order, the own call and locator, then
// the others in the file's order. An export puts them in this order, so
// that it imported again keeps them alike.
std::vector<Field> keptFields(const Record& record, const QsoRecord& qso, bool hasApps) {
  // What the check of the typed forms adds are application fields only: a
  // file without any cannot hold one of them.
  const ExportedQso exported = exportQso(qso, nullptr, nullptr, hasApps);
  const std::vector<Field>& standard = exported.record.fields;
  const auto position = [&standard](const std::string& name) {
    for (std::size_t i = 0; i < standard.size(); ++i)
      if (standard[i].name == name) return i;
    if (name == "STATION_CALLSIGN") return standard.size();
    if (name == "MY_GRIDSQUARE") return standard.size() + 1;
    return standard.size() + 2;
  };
  std::vector<Field> kept;
  std::vector<std::string> seen;
  for (const Field& f : record.fields) {
    if (f.value.empty()) continue;
    if (std::find(seen.begin(), seen.end(), f.name) != seen.end()) continue;
    seen.push_back(f.name);
    bool changed = false;
    std::string value = WithoutControls(f.value, changed);
    const Field* same = exported.record.Find(f.name);
    if (same && same->value == value) continue;
    kept.push_back(Field{f.name, std::move(value), f.type});
  }
  std::stable_sort(kept.begin(), kept.end(), [&position](const Field& a, const Field& b) {
    return position(a.name) < position(b.name);
  });
  return kept;
}

void exportDateAndTime(Exporter& out, const QsoRecord& qso) {
  if (std::optional<Date> date = ParseTypedDate(qso.date)) {
    out.Add("QSO_DATE", FormatAdifDate(*date));
  } else {
    out.Keep("DATE", qso.date, "Datum " + quoted(qso.date) + " nicht lesbar", "QSO_DATE");
  }
  if (std::optional<Time> time = ParseTypedTime(qso.utcTime)) {
    out.Add("TIME_ON", FormatTime(*time));
  } else {
    out.Keep("TIME", qso.utcTime, "Uhrzeit " + quoted(qso.utcTime) + " nicht lesbar", "TIME_ON");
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
    case FrequencyField::Kind::kSatellite: {
      // The name as the LoTW list writes it ("AO-10"); the typed text
      // comes back from its application field where it is not that.
      const SatelliteName s = SatelliteOfRecord(f.satellite);
      bool exact = true;
      std::string ascii = AsciiOf(s.lotw, exact);
      if (SatelliteOfAdif(ascii).record != f.satellite) out.Keep("FREQUENCY", frequency, "");
      out.Add("SAT_NAME", std::move(ascii));
      out.Add("PROP_MODE", "SAT");
      if (!s.band.empty()) out.Add("BAND", s.band);
      if (!s.bandRx.empty()) out.Add("BAND_RX", s.bandRx);
      break;
    }
  }
}

void exportMode(Exporter& out, std::string_view recordMode) {
  const Mode mode = AdifModeOf(recordMode);
  if (!mode.mode.empty()) {
    bool exact = true;
    const std::string ascii = AsciiOf(mode.mode, exact);
    if (ascii != mode.mode)
      out.Keep(
          "MODE", recordMode,
          exact ? std::string() : "Betriebsart " + quoted(recordMode) + " als " + quoted(ascii));
    out.Add("MODE", ascii);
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

// A field typed in a form that the standard field gives back in another
// ("9:05" as TIME_ON 0905, "3,65" as FREQ 3.65) goes out as typed in its
// application field too: an export imports back to the very same record.
void keepWhatReadsBackOtherwise(Exporter& out, const QsoRecord& qso) {
  struct Member {
    std::string QsoRecord::*member;
    const char* app;
  };
  static constexpr Member kMembers[] = {
      {&QsoRecord::call, "CALL"},
      {&QsoRecord::utcTime, "TIME"},
      {&QsoRecord::date, "DATE"},
      {&QsoRecord::rstGiven, "RST_SENT"},
      {&QsoRecord::rstReceived, "RST_RCVD"},
      {&QsoRecord::opName, "NAME"},
      {&QsoRecord::qth, "QTH"},
      {&QsoRecord::mode, "MODE"},
      {&QsoRecord::frequency, "FREQUENCY"},
      {&QsoRecord::qslSent, "QSL_SENT"},
      {&QsoRecord::qslReceived, "QSL_RCVD"},
  };
  const Record draft = out.Draft();
  Importer in(draft);
  QsoRecord back;
  if (!importQso(in, back)) return;  // no call: nothing to import back
  for (const Member& m : kMembers)
    if (back.*m.member != qso.*m.member && !out.HasApp(m.app)) out.Keep(m.app, qso.*m.member, "");
}

const Field* findKept(const std::vector<Field>& kept, std::string_view name) {
  for (const Field& f : kept)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace

std::string AppFieldName(std::string_view field) {
  return kAppPrefix + std::string(field);
}

ExportedQso ExportQso(const QsoRecord& qso, const StationData* station,
                      const std::vector<Field>* kept) {
  return exportQso(qso, station, kept, true);
}

namespace {

ExportedQso exportQso(const QsoRecord& qso, const StationData* station,
                      const std::vector<Field>* kept, bool readBack) {
  Exporter out;
  out.Text("CALL", qso.call, "CALL", "Rufzeichen");
  if (trimBlanks(qso.call).empty()) out.notes.emplace_back("CALL", "kein Rufzeichen");
  exportDateAndTime(out, qso);
  exportFrequency(out, qso.frequency);
  exportMode(out, qso.mode);
  out.Text("RST_SENT", qso.rstGiven, "RST_SENT", "Rapport gegeben");
  out.Text("RST_RCVD", qso.rstReceived, "RST_RCVD", "Rapport erhalten");
  out.Text("NAME", qso.opName, "NAME", "Name");
  out.Text("QTH", qso.qth, "QTH", "QTH");
  exportQsl(out, qso);
  if (readBack) keepWhatReadsBackOtherwise(out, qso);
  if (station) exportStation(out, *station);
  return out.Finish(kept);
}

}  // namespace

ImportedQso ImportQso(const Record& record) {
  Importer in(record);
  QsoRecord q;
  if (!importQso(in, q)) {
    in.out.shortened.clear();
    in.out.notes.clear();
    return std::move(in.out);
  }
  in.Finish();
  in.out.kept = keptFields(record, q, in.HasApps());
  in.out.qso = std::move(q);
  return std::move(in.out);
}

bool IsFieldTaken(const Field& field) {
  static const char* const kTaken[] = {
      "CALL",    "QSO_DATE", "TIME_ON",  "BAND", "FREQ", "SAT_NAME", "MODE",
      "SUBMODE", "RST_SENT", "RST_RCVD", "NAME", "QTH",  "QSL_SENT", "QSL_RCVD",
  };
  const std::string name = upperAscii(field.name);
  for (const char* taken : kTaken)
    if (name == taken) return true;
  if (name == "PROP_MODE") return upperAscii(std::string(trimBlanks(field.value))) == "SAT";
  return name.rfind(kAppPrefix, 0) == 0;
}

QsoIdentity IdentityOf(const QsoRecord& qso, const std::vector<Field>& kept) {
  constexpr char kSeparator = '\x1f';
  QsoIdentity id;
  std::string& key = id.key;
  const Field* call = findKept(kept, "CALL");
  key = call ? upperAscii(std::string(trimBlanks(call->value))) : std::string(trimBlanks(qso.call));
  key += kSeparator;
  if (std::optional<Date> date = ParseTypedDate(qso.date)) {
    key += FormatAdifDate(*date);
  } else {
    key += "?" + qso.date;
  }
  key += kSeparator;
  if (std::optional<Time> time = ParseTypedTime(qso.utcTime)) {
    key += FormatTime(*time);
    // Seconds count where the file had them for the same minute.
    const Field* on = findKept(kept, "TIME_ON");
    if (on && on->value.size() == 6 && on->value.compare(0, 4, FormatTime(*time)) == 0 &&
        ParseAdifTime(on->value))
      id.second = (on->value[4] - '0') * 10 + (on->value[5] - '0');
  } else {
    key += "?" + qso.utcTime;
  }
  key += kSeparator;
  const FrequencyField f = ParseFrequencyField(qso.frequency);
  const Field* band = findKept(kept, "BAND");
  const std::string keptBand = band ? NormalizeBand(band->value) : std::string();
  if (f.kind == FrequencyField::Kind::kSatellite) {
    key += "s" + SatelliteOfRecord(f.satellite).record;
  } else if (!keptBand.empty()) {
    key += keptBand;
  } else if (f.kind == FrequencyField::Kind::kMegahertz) {
    key += f.band.empty() ? "f" + f.frequency : f.band;
  } else if (f.kind == FrequencyField::Kind::kBand) {
    key += f.band;
  }
  key += kSeparator;
  Mode mode = AdifModeOf(upper(qso.mode));
  if (const Field* m = findKept(kept, "MODE")) mode.mode = m->value;
  if (const Field* m = findKept(kept, "SUBMODE")) mode.submode = m->value;
  key += upperAscii(std::string(trimBlanks(RecordModeOf(mode))));
  return id;
}

std::string DuplicateKey(const QsoRecord& qso) {
  return IdentityOf(qso, {}).key;
}

}  // namespace logbook::adif
