#include "logbook/station_data.h"

#include <string>

#include "logbook/logbook_screen.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "shell/file_error.h"
#include "shell/input_fields.h"
#include "shell/screen.h"
#include "shell/system_services.h"

namespace logbook {

using shell::Program;

void EnterStationData(Program& p) {
  OpenFramedTitle(p, "Eigene Stationsdaten eingeben zum Druck der Logbuchblätter"_cp, 3);

  // Screen order differs from file order: power and call come before the
  // locator.
  StationData station;
  const struct {
    int row;
    const char* label;
    std::string StationData::*field;
  } questions[] = {
      {5, "Vorname Hausname............:", &StationData::ownerName},
      {7, "Strasse Hausnummer..........:", &StationData::street},
      {9, "PLZ Wohnort.................:", &StationData::town},
      {11, "Sendeleistung...............:", &StationData::txPower},
      {13, "Eigenes Call................:", &StationData::ownCall},
      {15, "QTH-Kenner..................:", &StationData::stationLocator},
  };
  for (const auto& q : questions) {
    shell::WriteAt(p, 15, q.row, q.label);
    // The line stops at what the file keeps, so the echo never runs over
    // the frame and shows just what is stored.
    station.*q.field = shell::UpperGerman(shell::ReadConsoleLine(p, kStationFieldCapacity));
  }
  shell::CheckIo(p,
                 platform::ReplaceFile(p.machine.Disk(), kStationsFile, PackStationData(station)));
}

int ReadStationData(platform::RecordFile& file, StationData& station) {
  std::string bytes;
  std::string record;
  for (std::size_t i = 0; i < kStationRecordCount; ++i) {
    if (int code = file.Read(record)) return code;
    bytes += record;
  }
  if (int code = file.Close()) return code;
  station = UnpackStationData(bytes);
  return 0;
}

}  // namespace logbook
