/*
 * Translates the logbook's structs to and from their bytes on disk. Two tables of member pointers
 * drive both directions, so packing and unpacking cannot disagree about a field's place. The call
 * also has its own routes: CallOfRecord lifts it out of a packed record, and the key functions
 * convert it by the layout in kQsoStore.
 */
#include "logbook/qso_record.h"

#include "platform/record_codec.h"

namespace logbook {
namespace {

using platform::GetShortString;
using platform::PutShortString;

// Every field of a QsoRecord with its place on disk, in file order.
struct QsoField {
  // A field takes 1 + capacity bytes: call fills 0 to 8, so utcTime starts at 9.
  std::string QsoRecord::*member;
  std::size_t offset;
  std::size_t capacity;
};

constexpr std::array<QsoField, 11> kQsoFields{{
    {&QsoRecord::call, qso::kCallOffset, qso::kCallCapacity},
    {&QsoRecord::utcTime, qso::kUtcTimeOffset, qso::kUtcTimeCapacity},
    {&QsoRecord::date, qso::kDateOffset, qso::kDateCapacity},
    {&QsoRecord::rstGiven, qso::kRstGivenOffset, qso::kRstGivenCapacity},
    {&QsoRecord::rstReceived, qso::kRstReceivedOffset, qso::kRstReceivedCapacity},
    {&QsoRecord::opName, qso::kOpNameOffset, qso::kOpNameCapacity},
    {&QsoRecord::qth, qso::kQthOffset, qso::kQthCapacity},
    {&QsoRecord::mode, qso::kModeOffset, qso::kModeCapacity},
    {&QsoRecord::frequency, qso::kFrequencyOffset, qso::kFrequencyCapacity},
    {&QsoRecord::qslReceived, qso::kQslReceivedOffset, qso::kQslReceivedCapacity},
    {&QsoRecord::qslSent, qso::kQslSentOffset, qso::kQslSentCapacity},
}};

// The last field must end exactly at the record's end: 68 + 1 + 4 = 73.
static_assert(qso::kQslSentOffset + 1 + qso::kQslSentCapacity == kQsoRecordSize);

// The position in this table is the record number in stations.dat, so reordering it would swap
// fields in existing files.
constexpr std::array<std::string StationData::*, kStationRecordCount> kStationFields{
    &StationData::ownerName,      &StationData::street,  &StationData::town,
    &StationData::stationLocator, &StationData::txPower, &StationData::ownCall,
};

}  // namespace

std::string PackQsoRecord(const QsoRecord& qso) {
  // Starting at full size gives 73 bytes even for a QSO whose fields are all empty.
  std::string record(kQsoRecordSize, '\0');
  for (const QsoField& f : kQsoFields) PutShortString(record, f.offset, f.capacity, qso.*f.member);
  return record;
}

QsoRecord UnpackQsoRecord(std::string_view record) {
  QsoRecord qso;
  for (const QsoField& f : kQsoFields) qso.*f.member = GetShortString(record, f.offset, f.capacity);
  return qso;
}

std::string CallOfRecord(std::string_view record) {
  return GetShortString(record, qso::kCallOffset, qso::kCallCapacity);
}

std::string PackCallKey(std::string_view call) {
  return shell::PackKey(kQsoStore, call);
}

std::string UnpackCallKey(std::string_view key) {
  return shell::UnpackKey(kQsoStore, key);
}

std::string PackStationData(const StationData& station) {
  std::string bytes(kStationsFileSize, '\0');
  // Record i starts at i * 31, so ownCall, the sixth, begins at byte 155 and ends at 185.
  for (std::size_t i = 0; i < kStationFields.size(); ++i)
    PutShortString(bytes, i * kStationRecordSize, kStationFieldCapacity,
                   station.*kStationFields[i]);
  return bytes;
}

StationData UnpackStationData(std::string_view bytes) {
  StationData station;
  for (std::size_t i = 0; i < kStationFields.size(); ++i)
    station.*kStationFields[i] =
        GetShortString(bytes, i * kStationRecordSize, kStationFieldCapacity);
  return station;
}

}  // namespace logbook
