#include "logbook/qso_batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "logbook/qso_files.h"
#include "platform/dos_result.h"
#include "shell/keyed_record_store.h"
#include "tests/support/fake_machine.h"

namespace logbook {
namespace {

// The companions read the log whole, but no further than the count of the
// logbook reaches: one record past it (a 1 GB file as well) is refused
// without reading the rest.
TEST(ReadQsoLog, ReadsNoFurtherThanTheCount) {
  fake::ScratchDirectory dir;
  platform::Files files;
  const auto most = static_cast<std::uintmax_t>(shell::kMaxStoreRecords) * kQsoRecordSize;
  const struct {
    std::uintmax_t bytes;
    int code;
    std::size_t qsos;
  } cases[] = {
      {most + kQsoRecordSize - 1, 0, static_cast<std::size_t>(shell::kMaxStoreRecords)},
      {most + kQsoRecordSize, platform::kTooLarge, 0},
      {std::uintmax_t{1} << 30, platform::kTooLarge, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    fake::WriteFileBytes(kLogFile, "");
    std::filesystem::resize_file(kLogFile, c.bytes);
    QsoLog log;
    EXPECT_EQ(ReadQsoLog(files, log), c.code);
    EXPECT_EQ(log.qsos.size(), c.qsos);
  }
}

}  // namespace
}  // namespace logbook
