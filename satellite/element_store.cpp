/*
 * Moves element sets, two-line texts and the register of satellite names between memory and disk,
 * and reports through result codes without showing a message. Element and two-line files are
 * replaced whole, while the register is opened and handled record by record.
 */
#include "satellite/element_store.h"

#include <cstdint>

#include "platform/dos_result.h"
#include "platform/record_codec.h"
#include "satellite/orbit_model.h"

namespace satellite {

int StoreElementSetFile(platform::Files& files, std::string_view name,
                        const orbit::KeplerElementSet& elements) {
  return platform::ReplaceFile(files, name, orbit::PackElementSet(elements));
}

int StoreTwoLineFile(platform::Files& files, std::string_view elementFileName,
                     std::string_view text) {
  return platform::ReplaceFile(files, TwoLineFileName(elementFileName), text);
}

std::string PackSatelliteName(std::string_view name) {
  std::string record(kSatelliteNameRecordSize, '\0');
  platform::PutShortString(record, kSatelliteNameOffset, kRegisteredNameCapacity, name);
  return record;
}

std::string UnpackSatelliteName(std::string_view record) {
  return platform::GetShortString(record, kSatelliteNameOffset, kRegisteredNameCapacity);
}

int AppendSatelliteName(platform::Files& files, std::string_view name) {
  platform::RecordFile file(files, kSatelliteNameFile, kSatelliteNameRecordSize);
  int code = file.Reset();
  // Code 2 means there is no register yet, so an empty one is created.
  if (code == 2) code = file.Rewrite();
  if (code) return code;
  int64_t records = 0;
  code = file.Size(records);
  // Records count from 0, so seeking to the count lands behind the last one: with 3 records the
  // new name becomes record 3.
  if (code == 0) code = file.Seek(records);
  if (code == 0) code = file.Write(PackSatelliteName(name));
  if (code == 0) code = file.Flush();
  const int closed = file.Close();
  return code ? code : closed;
}

int ReadSatelliteNames(platform::Files& files, std::vector<std::string>& names) {
  platform::RecordFile file(files, kSatelliteNameFile, kSatelliteNameRecordSize);
  if (int code = file.Reset(platform::Access::Read)) return code;
  int64_t records = 0;
  int code = file.Size(records);
  if (code == 0 && records > kMaxSatelliteNames) code = platform::kTooLarge;
  std::string record;
  for (int64_t n = 0; code == 0 && n < records; ++n) {
    code = file.Read(record);
    // Names are added behind what the vector already holds, and those read before an error stay in
    // it.
    if (code == 0) names.push_back(UnpackSatelliteName(record));
  }
  const int closed = file.Close();
  // The first error wins; a failed close counts only when everything before it succeeded.
  return code ? code : closed;
}

}  // namespace satellite
