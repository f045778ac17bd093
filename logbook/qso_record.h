// The logbook's files and their records: logfile.dat (one 73-byte QsoRecord
// per QSO, QSO n at record n - 1), log.idx (the call of QSO n as a 9-byte
// key at record n - 1) and stations.dat (the own station data, six 31-byte
// strings). Fields are packed byte for byte as they stand on disk.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/keyed_record_store.h"

namespace logbook {

inline constexpr char kLogFile[] = "logfile.dat";
inline constexpr char kLogIndexFile[] = "log.idx";
inline constexpr char kStationsFile[] = "stations.dat";

// One QSO. The strings hold CP437 text of at most their field's capacity;
// packing cuts longer text.
struct QsoRecord {
  std::string call;
  std::string utcTime;
  std::string date;
  std::string rstGiven;
  std::string rstReceived;
  std::string opName;
  std::string qth;
  std::string mode;
  std::string frequency;
  std::string qslReceived;
  std::string qslSent;
  bool operator==(const QsoRecord&) const = default;
};

// Offsets and capacities of the QsoRecord fields. The order on disk is not
// the screen order: mode lies before frequency, qslReceived before qslSent.
namespace qso {
inline constexpr std::size_t kCallOffset = 0, kCallCapacity = 8;
inline constexpr std::size_t kUtcTimeOffset = 9, kUtcTimeCapacity = 8;
inline constexpr std::size_t kDateOffset = 18, kDateCapacity = 8;
inline constexpr std::size_t kRstGivenOffset = 27, kRstGivenCapacity = 3;
inline constexpr std::size_t kRstReceivedOffset = 31, kRstReceivedCapacity = 3;
inline constexpr std::size_t kOpNameOffset = 35, kOpNameCapacity = 8;
inline constexpr std::size_t kQthOffset = 44, kQthCapacity = 8;
inline constexpr std::size_t kModeOffset = 53, kModeCapacity = 4;
inline constexpr std::size_t kFrequencyOffset = 58, kFrequencyCapacity = 4;
inline constexpr std::size_t kQslReceivedOffset = 63, kQslReceivedCapacity = 4;
inline constexpr std::size_t kQslSentOffset = 68, kQslSentCapacity = 4;
}  // namespace qso

inline constexpr std::size_t kQsoRecordSize = 73;

// QSOs the logbook's screens hold: CallIndex has as many slots, and every
// prompt for a QSO number stops there.
inline constexpr int64_t kLogbookCapacity = 10'000;

// A call key of log.idx: a ShortString of capacity 8.
inline constexpr std::size_t kCallKeyCapacity = 8;
inline constexpr std::size_t kCallKeySize = 1 + kCallKeyCapacity;

std::string PackQsoRecord(const QsoRecord& qso);
// Text of each field; a record shorter than 73 bytes yields what is there.
QsoRecord UnpackQsoRecord(std::string_view record);

// The call of a packed record, without unpacking the rest.
std::string CallOfRecord(std::string_view record);

std::string PackCallKey(std::string_view call);
std::string UnpackCallKey(std::string_view key);

// logfile.dat and log.idx as a keyed-record store: QSOs keyed by their call.
inline constexpr shell::KeyedRecordLayout kQsoStore{kLogFile, kQsoRecordSize, kLogIndexFile,
                                                    kCallKeySize, CallOfRecord};

// The own station data that heads the log sheets, in file order.
struct StationData {
  std::string ownerName;
  std::string street;
  std::string town;
  std::string stationLocator;
  std::string txPower;
  std::string ownCall;
  bool operator==(const StationData&) const = default;
};

inline constexpr std::size_t kStationFieldCapacity = 30;
inline constexpr std::size_t kStationRecordSize = 1 + kStationFieldCapacity;
inline constexpr std::size_t kStationRecordCount = 6;
inline constexpr std::size_t kStationsFileSize = kStationRecordSize * kStationRecordCount;

// The whole of stations.dat, 186 bytes.
std::string PackStationData(const StationData& station);
// From the six records as read; a shorter file yields empty fields.
StationData UnpackStationData(std::string_view bytes);

}  // namespace logbook
