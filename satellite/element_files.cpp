#include "satellite/element_files.h"

#include "platform/cp437.h"
#include "satellite/orbit_model.h"
#include "shell/file_error.h"
#include "shell/own_locator.h"
#include "shell/screen.h"

namespace satellite {
namespace {

// A message in the frame, then the pause that lets the operator read it.
void showMessage(shell::Program& p, std::string_view text, int milliseconds) {
  shell::ClearScreen(p);
  shell::DrawFrame(p);
  shell::WriteCentered(p, text, 10);
  p.machine.Delay(milliseconds);
}

// Reads the sixteen 8-byte records of an element file.
int readElementRecords(platform::RecordFile& file, std::string& bytes) {
  std::string record;
  for (std::size_t n = 0; n < orbit::kElementCount; ++n) {
    if (int code = file.Read(record)) return code;
    bytes += record;
  }
  return 0;
}

}  // namespace

bool LoadElementSet(shell::Program& p, SatelliteContext& ctx) {
  platform::RecordFile file(p.machine.Disk(), ctx.DataFileName, orbit::kElementRecordSize);
  const int opened = file.Reset(platform::Access::Read);
  p.LastIoResult = static_cast<int16_t>(opened);
  if (opened == 2) {
    showMessage(p, "Keine Daten für diesen Satelliten vorhanden . Bitte eingeben"_cp, 2000);
    ctx.ElementStatus = kNoElementFile;
    return false;
  }
  if (!shell::CheckIo(p, opened)) {
    ctx.ElementStatus = kUnreadableElementFile;
    return false;
  }
  std::string bytes;
  int code = readElementRecords(file, bytes);
  const int closed = file.Close();
  if (code == 0) code = closed;
  orbit::KeplerElementSet read;
  if (!shell::CheckIo(p, code) || !orbit::UnpackElementSet(bytes, read)) {
    ctx.ElementStatus = kUnreadableElementFile;
    return false;
  }
  ctx.Elements = read;
  ctx.FileMeanMotion = read.MeanMotion;
  ctx.Model = ChooseOrbitModel(p.machine.Disk(), ctx.DataFileName, read, ctx.SatelliteName,
                               p.SimpleOrbitModel);
  ctx.ModelFaultText.clear();
  ctx.ModelFaultShown = false;
  // The set is computed all the same, with the own model.
  if (orbit::IsModelFault(ctx.Model.choice))
    showMessage(p, ModelFaultMessage(ctx.Model, TwoLineFileName(ctx.DataFileName)), 2000);
  return true;
}

void LoadOwnLocator(shell::Program& p, SatelliteContext& ctx) {
  std::string locator;
  const shell::OwnLocatorRead read = shell::ReadOwnLocator(p, locator);
  // Nothing is computed for a place the file did not give.
  if (read != shell::OwnLocatorRead::kRead) ctx.ElementStatus = kNoLocatorFile;
  if (read == shell::OwnLocatorRead::kUnreadable) return;
  ctx.Site.ActiveLocator = locator;
  if (read != shell::OwnLocatorRead::kNotStored) p.OwnLocator = locator;
}

}  // namespace satellite
