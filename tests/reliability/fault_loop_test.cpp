// The fault loop: every operation that writes runs once for each file
// operation it makes, with exactly that operation failing. After each run
// the error was shown, what was stored before is still there byte for byte,
// and the next start finds files that agree with each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cardfile/card_entry.h"
#include "cardfile/card_files.h"
#include "cardfile/card_menu.h"
#include "cardfile/card_print.h"
#include "cardfile/card_search.h"
#include "logbook/adif_transfer.h"
#include "logbook/call_index.h"
#include "logbook/log_sheets.h"
#include "logbook/logbook_state.h"
#include "logbook/qsl_labels.h"
#include "logbook/qso_entry.h"
#include "logbook/qso_record.h"
#include "logbook/qso_search.h"
#include "logbook/station_data.h"
#include "moon/eme_menu.h"
#include "moon/eme_screens.h"
#include "orbit/kepler_elements.h"
#include "platform/dos_result.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "programs/install/colour_installer.h"
#include "programs/wellwerk-tle/tle_import.h"
#include "satellite/element_entry.h"
#include "satellite/element_files.h"
#include "satellite/orbit_lists.h"
#include "satellite/own_satellite_register.h"
#include "satellite/own_satellites.h"
#include "satellite/satellite_context.h"
#include "shell/color_file.h"
#include "shell/file_error.h"
#include "shell/own_qth_file.h"
#include "shell/screen.h"
#include "shell/system_services.h"
#include "tests/cardfile/card_bytes.h"
#include "tests/logbook/logbook_fixture.h"
#include "tests/orbit/published_sets.h"
#include "tests/satellite/worked_case.h"
#include "tests/support/fake_machine.h"

namespace reliability {
namespace {

using platform::FileOp;

// How a file's content may change under a fault.
enum class Kind {
  Whole,    // replaced whole: the old content or the complete new one
  Records,  // fixed-size records: each old one kept or changed as intended
  Derived,  // an index: judged by the next start, which rebuilds it
  Output,   // a listing the operator asked for: whatever came out
};

struct DataFile {
  const char* name;
  Kind kind;
  std::size_t recordSize = 0;
};

// Every file an operation here may write, and how it is judged.
const DataFile kDataFiles[] = {
    {"logfile.dat", Kind::Records, 73}, {"log.idx", Kind::Derived},
    {"stations.dat", Kind::Whole},      {"datei.dat", Kind::Records, 636},
    {"datei.idx", Kind::Derived},       {"maske.dat", Kind::Whole},
    {"QTH.dat", Kind::Whole},           {"color.dat", Kind::Whole},
    {"OSCAR10.DAT", Kind::Whole},       {"satname.dat", Kind::Records, 256},
    {"MEINSAT.DAT", Kind::Whole},       {"NEUSAT.DAT", Kind::Whole},
    {"SHEET.prt", Kind::Output},        {"ORBIT.LST", Kind::Output},
};

using Snapshot = std::map<std::string, std::string>;  // file name -> bytes

Snapshot TakeSnapshot(const std::filesystem::path& dir) {
  Snapshot s;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().filename() != "printer.out")
      s[entry.path().filename().string()] = fake::ReadFileBytes(entry.path());
  return s;
}

std::optional<std::string> In(const Snapshot& s, const std::string& name) {
  auto it = s.find(name);
  if (it == s.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> RecordsOf(const std::optional<std::string>& bytes, std::size_t size) {
  std::vector<std::string> out;
  if (!bytes) return out;
  for (std::size_t at = 0; at + size <= bytes->size(); at += size)
    out.push_back(bytes->substr(at, size));
  return out;
}

struct Session;

// One operation under the loop.
struct Operation {
  std::string name;
  std::vector<std::string> targets;  // the files the faults go to
  std::function<void()> seed;        // the files stored before it runs
  // What the menu has opened before the operator chooses it; faults count
  // from after it.
  std::function<void(Session&)> open;
  // Scripts the keys and runs it.
  std::function<void(Session&)> run;
  // The next start: opens the files as the program does and checks that
  // they agree; gtest failures name the run.
  std::function<void(Session&)> nextStart;
  // A text that tells the failure when the operation has its own message
  // instead of the file-error window.
  std::string ownErrorText;
  // For an operation that stores twice: its first step alone, whose result
  // is as good an outcome as the whole one.
  std::function<void(Session&)> firstStep;
};

struct Session {
  fake::FakeMachine m;
  shell::Program& p = m.program;
  logbook::LogbookState logbook;
  cardfile::CardFile cards;
  satellite::SatelliteContext satellite;
  moon::EmeState eme;
  int errorWindows = 0;
  bool ownErrorShown = false;
  std::string messages;  // what a command-line program wrote to standard error

  explicit Session(const std::string& ownErrorText) {
    p.ScreenForeground = 15;
    p.DisplayType = 3;
    shell::NormalColors(p);
    // Every file-error window gets its key at once, wherever the script is.
    m.console.OnPresent([this, ownErrorText](const platform::TextScreen& s) {
      if (fake::TextAt(s, 19, 8, 42).find("Fehlermeldung") != std::string::npos &&
          fake::TextAt(s, 19, 13, 42).find("Weiter mit beliebiger Taste") != std::string::npos) {
        ++errorWindows;
        m.console.KeysNext(" ");
      }
      if (!ownErrorText.empty() && fake::ScreenDump(s).find(ownErrorText) != std::string::npos)
        ownErrorShown = true;
    });
  }
};

// ---- the next start of each subsystem ----

void LogbookNextStart(Session& r) {
  shell::Program next{r.m.machine};
  ASSERT_TRUE(logbook::PrepareCallIndex(next)) << "the logbook does not open";
  const std::vector<std::string> qsos =
      RecordsOf(fake::ReadFileBytes("logfile.dat"), logbook::kQsoRecordSize);
  const std::vector<std::string> keys =
      RecordsOf(fake::ReadFileBytes("log.idx"), logbook::kCallKeySize);
  EXPECT_EQ(static_cast<std::size_t>(next.QsoCount), qsos.size());
  EXPECT_EQ(keys.size(), qsos.size());
  ASSERT_EQ(next.CallIndex.size(), qsos.size());
  for (std::size_t i = 0; i < qsos.size(); ++i) {
    const std::string call = logbook::UnpackQsoRecord(qsos[i]).call;
    EXPECT_EQ(next.CallIndex[i], call) << "index slot " << i + 1;
    EXPECT_EQ(logbook::UnpackCallKey(keys[i]), call) << "log.idx key " << i + 1;
  }
  // The session that met the fault goes on: its next QSO must land right
  // after the last one on disk, not past it.
  EXPECT_LE(static_cast<std::size_t>(r.p.QsoCount), qsos.size()) << "count in the session";
}

void CardNextStart(Session& r) {
  cardfile::CardFile next;
  shell::Program fresh{r.m.machine};
  cardfile::PrepareCardIndex(fresh, next);
  cardfile::LoadCardMask(fresh, next);
  EXPECT_EQ(fresh.LastIoResult, 0);
  const std::vector<std::string> records =
      RecordsOf(fake::ReadFileBytes("datei.dat"), cardfile::kCardRecordSize);
  const std::vector<std::string> keys =
      RecordsOf(fake::ReadFileBytes("datei.idx"), cardfile::kCardKeySize);
  EXPECT_EQ(static_cast<std::size_t>(next.CardCount), records.size());
  EXPECT_EQ(keys.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string key = cardfile::CardKeyOf(cardfile::UnpackCardRecord(records[i]));
    EXPECT_EQ(next.Slot(static_cast<int>(i) + 1), key) << "index slot " << i + 1;
    EXPECT_EQ(cardfile::UnpackCardKey(keys[i]), key) << "datei.idx key " << i + 1;
  }
  EXPECT_LE(static_cast<std::size_t>(r.cards.CardCount), records.size()) << "count in the session";
}

// A file the operation was to create may still be missing: the next
// start creates it then.
void QthNextStart(Session& r) {
  std::string locator;
  const int code = shell::LoadOwnQthFile(r.m.machine.Disk(), locator);
  EXPECT_TRUE(code == 0 || code == platform::kFileNotFound) << code;
  if (code == 0) {
    EXPECT_TRUE(shell::IsValidWorldLocator(locator)) << locator;
  }
}

void ColorNextStart(Session& r) {
  shell::ColorSettings settings;
  const int code = shell::LoadColorFile(r.m.machine.Disk(), settings);
  EXPECT_TRUE(code == 0 || code == platform::kFileNotFound) << code;
}

void StationNextStart(Session& r) {
  logbook::StationData station;
  platform::RecordFile file(r.m.machine.Disk(), logbook::kStationsFile,
                            logbook::kStationRecordSize);
  EXPECT_EQ(file.Reset(platform::Access::Read), 0);
  EXPECT_EQ(logbook::ReadStationData(file, station), 0);
}

void ElementNextStart(Session& r) {
  shell::Program fresh{r.m.machine};
  satellite::SatelliteContext ctx;
  ctx.DataFileName = "OSCAR10.DAT";
  EXPECT_TRUE(satellite::LoadElementSet(fresh, ctx));
}

void SatNameNextStart(Session& r) {
  std::vector<std::string> names;
  EXPECT_EQ(satellite::ReadSatelliteNames(r.m.machine.Disk(), names), 0);
}

// The registry opens, and a satellite it names has an element file that
// loads (the name is registered only once the set is stored); an element
// file there without the name loads too.
void OwnSatelliteNextStart(Session& r, const std::string& name) {
  std::vector<std::string> names;
  ASSERT_EQ(satellite::ReadSatelliteNames(r.m.machine.Disk(), names), 0);
  const bool registered = std::find(names.begin(), names.end(), name) != names.end();
  const std::string file = name + ".DAT";
  if (!registered && !std::filesystem::exists(file)) return;
  shell::Program fresh{r.m.machine};
  satellite::SatelliteContext ctx;
  ctx.DataFileName = file;
  EXPECT_TRUE(satellite::LoadElementSet(fresh, ctx))
      << file << (registered ? " registered but does not load" : " does not load");
}

void NothingStored(Session&) {}

// ---- what is there before ----

const std::vector<std::string> kCalls = {"DL1ABC", "QQ1AB/P", "F5XYZ"};

void SeedLogbook() {
  logbook::testing::WriteLogbook(kCalls);
}

void SeedCards() {
  using cardfile::test::RecordBytes;
  using cardfile::test::Short;
  fake::WriteFileBytes("datei.dat", RecordBytes({"HANS", "DL1ABC", "AM MARKT 3"}) +
                                        RecordBytes({"ERIKA", "DK9ZZ", "WEG 1"}));
  fake::WriteFileBytes("datei.idx", Short("DL1ABC", 16) + Short("DK9ZZ", 16));
  std::string mask;
  for (int k = 1; k <= 12; ++k)
    mask += Short(k == 2 ? cardfile::test::kIndexLabel : cardfile::test::kDefaultLabel, 26);
  fake::WriteFileBytes("maske.dat", mask);
}

void SeedQth() {
  fake::WriteFileBytes("QTH.dat", std::string("\x06JO40AA", 7));
}

void SeedAll() {
  SeedLogbook();
  SeedCards();
  SeedQth();
  fake::WriteFileBytes("color.dat", std::string("\x01\x0e\x02", 3));
  fake::WriteFileBytes("stations.dat",
                       logbook::testing::Field("HANS", 30) + std::string(5 * 31, '\0'));
  std::string elements(128, '\0');
  elements[7] = 0x40;  // 2.0 as the first double, the rest 0
  fake::WriteFileBytes("OSCAR10.DAT", elements);
  fake::WriteFileBytes("satname.dat", cardfile::test::Short("MEINSAT", 255));
}

// ---- running them ----

// What a command-line part puts before its message when it reported a
// failure (its status or its report), for the check that one came.
const std::string kReported = "(reported) ";

const std::string kQso1 = "dl9new\r1230\r22.12.26\r59\r57\rhans\rberlin\r2m\rssb\rj\r\r";
const std::string kQso2 = "dk2xx\r1301\r22.12.26\r55\r56\r\r\r70cm\rfm\r\rn\r";

void NothingOpen(Session&) {}

// The satellite menu has loaded the worked set (as UO14) and the own
// locator; the start moment 17.12.2026 22:00 UTC, so a list to the end of
// the day has a few lines.
void OpenOrbitList(Session& r) {
  satellite::UseWorkedSatellite(r.m, r.satellite);
  r.satellite.SatelliteName = "UO14";
  r.p.CurrentDay = 17;
  r.p.CurrentMonth = 12;
  r.p.CurrentYearSince1900 = 126;
  r.satellite.UtcHours = 22;
}

// The nine values of the entry screen, from its RETURN to the J.
const std::string kTypedSet = "\r126350.5\r51.64\r120.5\r0.0005\r90\r270\r15.5\r\r50000\rJ";

void SeedOwnSatellite() {
  SeedAll();
  orbit::KeplerElementSet old = satellite::WorkedElements();
  old.MeanMotion = 14.2;
  fake::WriteFileBytes("MEINSAT.DAT", orbit::PackElementSet(old));
}

void OpenLogbook(Session& r) {
  ASSERT_TRUE(logbook::PrepareCallIndex(r.p));
}

void OpenCards(Session& r) {
  cardfile::PrepareCardIndex(r.p, r.cards);
  cardfile::LoadCardMask(r.p, r.cards);
}

// The operations, each from the point where the operator starts it.
std::vector<Operation> Operations() {
  using fake::kEnd;
  using fake::kEsc;
  const std::string ctrlY(1, '\x19');
  return {
      {"Programmstart, log.idx zu kurz (Neuaufbau)",
       {"logfile.dat", "log.idx"},
       [] {
         SeedAll();
         fake::WriteFileBytes("log.idx", logbook::testing::KeyBytes(kCalls[0]));
       },
       NothingOpen,
       [](Session& r) { logbook::PrepareCallIndex(r.p); },
       LogbookNextStart,
       {},
       {}},
      {"Kartei öffnen, datei.idx zu kurz, maske.dat fehlt",
       {"datei.dat", "datei.idx", "maske.dat"},
       [] {
         SeedAll();
         fake::WriteFileBytes("datei.idx", cardfile::test::Short("DL1ABC", 16));
         std::filesystem::remove("maske.dat");
       },
       NothingOpen,
       OpenCards,
       CardNextStart,
       {},
       {}},
      {"QSO-Eingabe, zwei QSOs",
       {"logfile.dat", "log.idx"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys(kQso1 + "0" + kQso2 + kEsc);
         logbook::EnterQsos(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       {}},
      {"QSO-Eingabe, dann editieren",
       {"logfile.dat", "log.idx"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys(kQso1 + "1" + "x" + kEsc);
         logbook::EnterQsos(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       [](Session& r) {
         r.m.console.Keys(kQso1 + kEsc);
         logbook::EnterQsos(r.p, r.logbook);
       }},
      {"QSO editieren (Nummer)",
       {"logfile.dat", "log.idx"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys("2\r1x" + kEsc);
         logbook::ShowQsoByNumber(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       {}},
      {"QSO editieren (Suche)",
       {"logfile.dat", "log.idx"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys("F5\r3x" + kEsc);
         logbook::SearchQsosByCall(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       {}},
      {"Alle QSOs löschen",
       {"logfile.dat", "log.idx"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys("j\r");
         logbook::DeleteAllQsos(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       {}},
      {"QSL-Etiketten drucken und QSOs markieren",
       {platform::kPrinterDevice, "logfile.dat"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys("1\r3\r\r");
         logbook::PrintQslLabels(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       {}},
      {"Logbuchblätter in eine Datei",
       {"SHEET.prt", "stations.dat", "logfile.dat"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys("1\r3\rjsheet\r");
         logbook::PrintLogSheets(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       {}},
      {"Logbuchblätter auf den Drucker",
       {platform::kPrinterDevice, "stations.dat", "logfile.dat"},
       SeedAll,
       OpenLogbook,
       [](Session& r) {
         r.m.console.Keys("1\r3\rn\r");
         logbook::PrintLogSheets(r.p, r.logbook);
       },
       LogbookNextStart,
       {},
       {}},
      {"Stationsdaten",
       {"stations.dat"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         r.m.console.Keys("erika muster\rweg 1\r12345 dorf\r100 w\rdl9new\rjo62qm\r");
         logbook::EnterStationData(r.p);
       },
       StationNextStart,
       {},
       {}},
      {"Karteikarten eingeben, zwei Karten",
       {"datei.dat", "datei.idx", "maske.dat"},
       SeedAll,
       OpenCards,
       [](Session& r) {
         r.m.console.Keys("eins\rschulze" + kEnd + "0" + "zwei\rmeier" + kEnd + kEnd);
         cardfile::EnterCards(r.p, r.cards);
       },
       CardNextStart,
       {},
       {}},
      {"Karteikarte editieren",
       {"datei.dat", "datei.idx"},
       SeedAll,
       OpenCards,
       [](Session& r) {
         r.m.console.Keys("2\r1x" + kEnd);
         cardfile::ShowCardByNumber(r.p, r.cards);
       },
       CardNextStart,
       {},
       {}},
      {"Alle Karteikarten löschen",
       {"datei.dat", "datei.idx"},
       SeedAll,
       OpenCards,
       [](Session& r) {
         r.m.console.Keys("j");
         cardfile::DeleteAllCards(r.p, r.cards);
       },
       CardNextStart,
       {},
       {}},
      {"Maske editieren",
       {"maske.dat"},
       SeedAll,
       OpenCards,
       [ctrlY](Session& r) {
         r.m.console.Keys(ctrlY + "rufzeichen" + kEnd);
         cardfile::EditMask(r.p, r.cards);
       },
       CardNextStart,
       {},
       {}},
      {"Eigener QTH-Kenner (Hauptmenü 8)",
       {"QTH.dat"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         r.m.console.Keys("jo62qm\r");
         shell::EnterOwnQth(r.p);
       },
       QthNextStart,
       {},
       {}},
      {"QTH.dat angelegt beim EME-Menü",
       {"QTH.dat"},
       [] {},
       NothingOpen,
       [](Session& r) { moon::LoadEmeLocator(r.p); },
       QthNextStart,
       {},
       {}},
      {"color.dat angelegt beim Start",
       {"color.dat"},
       [] {},
       NothingOpen,
       [](Session& r) { shell::LoadColors(r.p); },
       ColorNextStart,
       {},
       {}},
      {"Install speichert color.dat",
       {"color.dat"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         r.m.console.Keys("2\r1\r14\rj");
         install::RunInstaller(r.p);
       },
       ColorNextStart,
       "Fehler beim Schreiben der Datei",
       {}},
      {"Keplerelemente eingeben (OSCAR10.DAT)",
       {"OSCAR10.DAT"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         r.m.console.Keys("a\r126350.5\r51.64\r120.5\r0.0005\r90\r270\r15.5\r\r50000\rJx");
         satellite::EnterElementSet(r.p, r.satellite, false);
       },
       ElementNextStart,
       {},
       {}},
      {"Umlaufliste in eine Datei (ORBIT.LST)",
       {"ORBIT.LST"},
       SeedAll,
       OpenOrbitList,
       [](Session& r) {
         r.m.console.Keys("60\r17\rnjorbit.lst\r");
         satellite::PrintOrbitList(r.p, r.satellite);
       },
       NothingStored,
       {},
       {}},
      {"Umlaufliste auf den Drucker",
       {platform::kPrinterDevice},
       SeedAll,
       OpenOrbitList,
       [](Session& r) {
         r.m.console.Keys("60\r17\rnn\r");
         satellite::PrintOrbitList(r.p, r.satellite);
       },
       NothingStored,
       {},
       {}},
      {"Eigenen Satelliten anlegen (NEUSAT)",
       {"NEUSAT.DAT", "satname.dat"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         r.m.console.Keys("neusat\r" + kTypedSet);
         satellite::CreateOwnSatellite(r.p, r.satellite);
       },
       [](Session& r) { OwnSatelliteNextStart(r, "NEUSAT"); },
       {},
       {}},
      {"Eigenen Satelliten ändern (MEINSAT)",
       {"MEINSAT.DAT", "satname.dat"},
       SeedOwnSatellite,
       NothingOpen,
       [](Session& r) {
         r.m.console.Keys("meinsat\r" + kTypedSet);
         satellite::ChangeOwnSatellite(r.p, r.satellite);
       },
       [](Session& r) { OwnSatelliteNextStart(r, "MEINSAT"); },
       {},
       {}},
      {"Eigenen Satelliten ändern, Datfile fehlt (NEUSAT)",
       {"NEUSAT.DAT", "satname.dat"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         r.m.console.Keys("neusat\r" + kTypedSet);
         satellite::ChangeOwnSatellite(r.p, r.satellite);
       },
       [](Session& r) { OwnSatelliteNextStart(r, "NEUSAT"); },
       {},
       {}},
      {"Übersicht eigener Satelliten, satname.dat fehlt",
       {"satname.dat"},
       [] {
         SeedAll();
         std::filesystem::remove("satname.dat");
       },
       NothingOpen,
       [](Session& r) { satellite::ListOwnSatellites(r.p); },
       [](Session& r) {
         // Created empty, or still missing after the fault.
         std::vector<std::string> names;
         const int code = satellite::ReadSatelliteNames(r.m.machine.Disk(), names);
         EXPECT_TRUE(code == 0 || code == platform::kFileNotFound) << code;
         EXPECT_TRUE(names.empty());
       },
       {},
       {}},
      {"satname.dat, ein Satellit dazu",
       {"satname.dat"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         shell::CheckIo(r.p, satellite::AppendSatelliteName(r.m.machine.Disk(), "ZWEITSAT"));
       },
       SatNameNextStart,
       {},
       {}},
      {"satname.dat, ein Name schon eingetragen",
       {"satname.dat"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         shell::CheckIo(r.p, satellite::RegisterSatelliteNameOnce(r.m.machine.Disk(), "MeinSat"));
       },
       SatNameNextStart,
       {},
       {}},
      {"wellwerk-tle, ein Satz",
       {"ISSZARYA.DAT", "satname.dat"},
       [] {
         SeedAll();
         fake::WriteFileBytes("amateur.txt", published::kIss);
       },
       NothingOpen,
       [](Session& r) {
         std::istringstream in;
         std::ostringstream out, err;
         const int status =
             tle::RunTleProgram({"amateur.txt"}, in, out, err, r.m.machine.Disk(), 1795132800);
         if (status != tle::kExitDone) r.messages = kReported + err.str();
       },
       SatNameNextStart,
       kReported,
       {}},
      {"wellwerk-adif: Import von zwei QSOs",
       {"logfile.dat", "log.idx"},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         logbook::adif::ImportReport report;
         if (!logbook::adif::ImportLog(
                 r.m.machine.Disk(),
                 "<CALL:5>QQ3EF<QSO_DATE:8>20261222<TIME_ON:4>1300<BAND:3>40m<MODE:2>CW<EOR>\n"
                 "<CALL:5>QQ2CD<QSO_DATE:8>20261222<TIME_ON:4>1200<FREQ:7>145.500<MODE:2>FM<EOR>\n",
                 report))
           r.messages = kReported + report.failure;
       },
       LogbookNextStart,
       kReported,
       {}},
      {"EME-Liste über Drucker",
       {platform::kPrinterDevice},
       SeedAll,
       NothingOpen,
       [](Session& r) {
         r.p.OwnLocator = "JO40AA";
         moon::EmeState& s = r.eme;
         s.mode = moon::kPrinterList;
         s.day = s.month = s.listDay = s.listMonth = 1;
         s.year = 1990;
         s.listYear = 90;
         s.ut = 0;
         s.interval = 240;
         r.m.console.Keys("\r");
         moon::RunMoonLoop(r.p, s);
       },
       NothingStored,
       {},
       {}},
      {"Karteikarten drucken",
       {platform::kPrinterDevice, "datei.dat"},
       SeedAll,
       OpenCards,
       [](Session& r) {
         r.m.console.Keys("1\r2\r");
         cardfile::PrintCards(r.p, r.cards);
       },
       CardNextStart,
       {},
       {}},
      {"Adressenlabels drucken",
       {platform::kPrinterDevice, "datei.dat"},
       SeedAll,
       OpenCards,
       [](Session& r) {
         r.m.console.Keys("1\r2\r");
         cardfile::PrintAddressLabels(r.p, r.cards);
       },
       CardNextStart,
       {},
       {}},
  };
}

// The code each kind of operation fails with: what the device would say.
int CodeFor(FileOp op) {
  switch (op) {
    case FileOp::Open:
      return platform::kAccessDenied;
    case FileOp::Read:
      return platform::kDiskReadError;
    case FileOp::Write:
    case FileOp::Close:
    case FileOp::Sync:
      return platform::kDiskWriteError;
  }
  return platform::kDiskWriteError;
}

const char* OpName(FileOp op) {
  switch (op) {
    case FileOp::Open:
      return "open";
    case FileOp::Read:
      return "read";
    case FileOp::Write:
      return "write";
    case FileOp::Close:
      return "close";
    case FileOp::Sync:
      return "sync";
  }
  return "?";
}

// One run: seeded files, the fault armed (none when nth is 0), the
// operation. False when the operation hung or crashed on the fake machine.
struct Outcome {
  bool ran = false;
  int seen = 0;  // operations of that kind on the target
  int errorWindows = 0;
  bool ownErrorShown = false;
  std::string messages;  // what a command-line program wrote to standard error
  Snapshot before, after;
};

Outcome RunOnce(const Operation& op, const std::function<void(Session&)>& run, Session& r,
                const std::string& target, FileOp kind, int nth) {
  Outcome out;
  op.seed();
  out.before = TakeSnapshot(r.m.dir.Path());
  op.open(r);
  platform::FaultSwitch& faults = r.m.machine.Disk().Faults();
  // Armed with a file no one opens, the switch counts from here on.
  faults.Arm("(counting)", FileOp::Open, 1, 0);
  if (nth > 0) faults.Arm(target, kind, nth, CodeFor(kind));
  try {
    run(r);
    out.ran = true;
  } catch (const fake::OutOfKeys&) {
    out.ran = false;
  }
  out.seen = faults.Seen(target, kind);
  out.errorWindows = r.errorWindows;
  // A program's last screen stays on the terminal without a wait.
  const auto says = [&](const std::string& text) {
    return !op.ownErrorText.empty() && text.find(op.ownErrorText) != std::string::npos;
  };
  out.ownErrorShown = r.ownErrorShown || says(fake::ScreenDump(r.m.Screen())) || says(r.messages);
  faults.Clear();
  out.after = TakeSnapshot(r.m.dir.Path());
  return out;
}

const DataFile* FindDataFile(const std::string& name) {
  for (const DataFile& f : kDataFiles)
    if (name == f.name) return &f;
  return nullptr;
}

// Every file as before or as the run without a fault left it; records one
// by one, and new records only those the run without a fault added.
void ExpectStoredKept(const Snapshot& before, const Snapshot& after,
                      const std::vector<Snapshot>& references) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : before) names.insert(name);
  for (const auto& [name, bytes] : after) names.insert(name);
  for (const Snapshot& reference : references)
    for (const auto& [name, bytes] : reference) names.insert(name);
  for (const std::string& name : names) {
    const DataFile* f = FindDataFile(name);
    const auto old = In(before, name);
    const auto now = In(after, name);
    bool asReference = false;
    for (const Snapshot& reference : references)
      asReference = asReference || In(reference, name) == now;
    if (!f) {
      EXPECT_TRUE(old == now || asReference) << "stray file " << name;
      continue;
    }
    switch (f->kind) {
      case Kind::Derived:
      case Kind::Output:
        break;
      case Kind::Whole:
        EXPECT_TRUE(now == old || asReference) << name << " is neither the old nor the new";
        break;
      case Kind::Records: {
        const auto o = RecordsOf(old, f->recordSize);
        const auto n = RecordsOf(now, f->recordSize);
        EXPECT_EQ(now.value_or("").size() % f->recordSize, 0u) << name << " holds a torn record";
        // Every old record kept, or changed as one of the runs without a
        // fault changed it; what came after them is, in order, part of
        // what one of those runs added.
        bool matched = false;
        for (const Snapshot& reference : references) {
          const auto w = RecordsOf(In(reference, name), f->recordSize);
          bool ok = true;
          for (std::size_t i = 0; i < o.size(); ++i) {
            if (i >= n.size())
              ok = ok && w.size() <= i;
            else
              ok = ok && (n[i] == o[i] || (i < w.size() && n[i] == w[i]));
          }
          std::size_t next = o.size();
          for (std::size_t i = o.size(); ok && i < n.size(); ++i) {
            while (next < w.size() && w[next] != n[i]) ++next;
            ok = next < w.size();
            ++next;
          }
          matched = matched || ok;
        }
        EXPECT_TRUE(matched) << name << ": records lost, changed or never entered";
        break;
      }
    }
  }
}

TEST(FaultLoop, EveryFileOperationOfEveryWriterFailsInTurn) {
  int operations = 0;
  int runs = 0;
  int faults = 0;
  for (const Operation& op : Operations()) {
    SCOPED_TRACE(op.name);
    ++operations;
    const int runsBefore = runs;
    const int faultsBefore = faults;
    std::vector<Snapshot> references;
    for (const auto& run : {op.run, op.firstStep}) {
      if (!run) continue;
      Session r(op.ownErrorText);
      Outcome clean = RunOnce(op, run, r, op.targets.front(), FileOp::Open, 0);
      ASSERT_TRUE(clean.ran) << "the run without a fault needs more keys";
      ASSERT_EQ(clean.errorWindows, 0) << "the run without a fault showed an error";
      ASSERT_FALSE(clean.ownErrorShown) << "the run without a fault reported an error";
      references.push_back(clean.after);
      op.nextStart(r);
      ++runs;
    }
    for (const std::string& target : op.targets) {
      for (FileOp kind : {FileOp::Open, FileOp::Read, FileOp::Write, FileOp::Close, FileOp::Sync}) {
        for (int nth = 1;; ++nth) {
          Session r(op.ownErrorText);
          Outcome out = RunOnce(op, op.run, r, target, kind, nth);
          ++runs;
          const bool hit = out.seen >= nth;
          SCOPED_TRACE(target + " " + OpName(kind) + " #" + std::to_string(nth) +
                       (hit ? "" : " (not reached)"));
          EXPECT_TRUE(out.ran) << "hung or crashed";
          if (!out.ran) break;
          if (hit) {
            ++faults;
            EXPECT_TRUE(out.errorWindows > 0 || out.ownErrorShown) << "no error shown";
          } else {
            EXPECT_EQ(out.after, references.front()) << "a run without a fault differs";
          }
          ExpectStoredKept(out.before, out.after, references);
          op.nextStart(r);
          if (!hit) break;
        }
      }
    }
    // Every operation here touches a file, so each must have met faults.
    EXPECT_GT(faults, faultsBefore) << "no fault reached the operation";
    std::printf("fault loop: %-45s %3d runs, %3d faults injected\n", op.name.c_str(),
                runs - runsBefore, faults - faultsBefore);
  }
  std::printf("fault loop: %d operations, %d runs, %d faults injected\n", operations, runs, faults);
}

}  // namespace
}  // namespace reliability
