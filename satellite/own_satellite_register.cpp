/*
 * Scans the registry record by record and overwrites the first match, leaving the append to
 * AppendSatelliteName when no record matches or the file is missing.
 */
#include "satellite/own_satellite_register.h"

#include <cstdint>
#include <string>

#include "platform/dos_result.h"
#include "satellite/element_store.h"

namespace satellite {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[k]) != upper(b[k])) return false;
  }
  return true;
}

}  // namespace

int RegisterSatelliteNameOnce(platform::Files& files, std::string_view name) {
  platform::RecordFile file(files, kSatelliteNameFile, kSatelliteNameRecordSize);
  int code = file.Reset();
  if (code == 2) return AppendSatelliteName(files, name);
  if (code) return code;
  int64_t records = 0;
  code = file.Size(records);
  if (code == 0 && records > kMaxSatelliteNames) code = platform::kTooLarge;
  std::string record;
  int64_t found = -1;
  for (int64_t n = 0; code == 0 && n < records && found < 0; ++n) {
    code = file.Read(record);
    if (code == 0 && sameName(UnpackSatelliteName(record), name)) found = n;
  }
  if (code == 0 && found >= 0) {
    // Reading the match moved the position past it: with a match in record 2, the write would land
    // on record 3 without this step back.
    code = file.Seek(found);
    if (code == 0) code = file.Write(PackSatelliteName(name));
    if (code == 0) code = file.Flush();
  }
  // Closed after a failure too, and before AppendSatelliteName works on the same file; an earlier
  // code outranks the one from closing.
  const int closed = file.Close();
  if (code) return code;
  if (closed) return closed;
  return found >= 0 ? 0 : AppendSatelliteName(files, name);
}

}  // namespace satellite
