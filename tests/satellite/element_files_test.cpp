/*
 * Runs the loaders for element sets, the satellite name register and the observer's locator
 * against files in a scratch directory, and checks both the data and what the operator sees. A
 * missing file brings a message held for a fixed time, a damaged one an error window that waits
 * for a key, so that key is queued before the call. Failures are reported as a DOS result and, for
 * the loaders that take a context, as its ElementStatus.
 */
#include "satellite/element_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/dos_result.h"
#include "satellite/own_satellite_register.h"
#include "shell/own_qth_file.h"
#include "tests/support/fake_machine.h"

namespace satellite {
namespace {

using fake::TextAt;

void UseDefaultColors(fake::FakeMachine& m) {
  m.program.ScreenForeground = 15;
  m.program.DisplayType = 3;
}

TEST(LoadElementSet, MissingFileGivesTheMessageAndNoElementFile) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  ctx.DataFileName = "OSCAR12.dat";
  // A marker value: finding 99 again after the call proves that a failed load did not touch the
  // set already in memory.
  ctx.Elements.Epoch = 99;
  const int64_t before = m.clock.SystemMillis();
  EXPECT_FALSE(LoadElementSet(m.program, ctx));
  EXPECT_EQ(ctx.ElementStatus, kNoElementFile);
  EXPECT_EQ(m.program.LastIoResult, 2);
  EXPECT_EQ(TextAt(m.Screen(), 10, 10, 62),
            " Keine Daten für diesen Satelliten vorhanden . Bitte eingeben ");
  // The machine's clock moves by exactly the time the message is held, two seconds here.
  EXPECT_EQ(m.clock.SystemMillis() - before, 2000);
  EXPECT_EQ(ctx.Elements.Epoch, 99);
}

TEST(LoadElementSet, ShortFileGivesTheErrorWindowAndKeepsTheSet) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  orbit::KeplerElementSet stored;
  stored.Epoch = 126350.5;
  // A full set is sixteen 8-byte doubles, 128 bytes. Cutting it to 120 drops the last value, so
  // the read ends early with result 100, the DOS code for a disk read error.
  fake::WriteFileBytes(m.dir.Path() / "RS10.DAT", orbit::PackElementSet(stored).substr(0, 120));
  SatelliteContext ctx;
  ctx.DataFileName = "Rs10.dat";  // the computing menu's spelling finds it
  ctx.Elements.Epoch = 99;
  std::string window;
  // The window is gone once the key closes it, so its text has to be caught while it is presented.
  // Only the first match is kept.
  m.console.OnPresent([&](const platform::TextScreen& s) {
    if (window.empty() && TextAt(s, 20, 10, 17) == "  Fehlercode: 100")
      window = TextAt(s, 20, 11, 40);
  });
  m.console.Keys(" ");
  EXPECT_FALSE(LoadElementSet(m.program, ctx));
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(window, "  Disketten/Festplatten-Lesefehler!     ");
  EXPECT_EQ(ctx.ElementStatus, kUnreadableElementFile);
  EXPECT_EQ(m.program.LastIoResult, 100);
  EXPECT_EQ(ctx.Elements.Epoch, 99);
}

TEST(LoadElementSet, OpenAndCloseFaultsGiveTheWindow) {
  // A new machine for each operation keeps an armed fault, the queued key and the screen of one
  // case out of the next.
  for (platform::FileOp op : {platform::FileOp::Open, platform::FileOp::Close}) {
    fake::FakeMachine m;
    UseDefaultColors(m);
    fake::WriteFileBytes(m.dir.Path() / "OSCAR15.DAT",
                         orbit::PackElementSet(orbit::KeplerElementSet{}));
    m.machine.Disk().Faults().Arm("OSCAR15.dat", op, 1, 5);
    SatelliteContext ctx;
    ctx.DataFileName = "OSCAR15.dat";
    int shown = 0;
    m.console.OnPresent([&](const platform::TextScreen& s) {
      if (TextAt(s, 20, 10, 15) == "  Fehlercode: 5") ++shown;
    });
    m.console.Keys(" ");
    EXPECT_FALSE(LoadElementSet(m.program, ctx));
    EXPECT_GT(shown, 0);
    // A failed close rejects the load just as a failed open does, although the file itself holds a
    // complete set.
    EXPECT_EQ(ctx.ElementStatus, kUnreadableElementFile);
    EXPECT_EQ(m.program.LastIoResult, 5);
  }
}

TEST(SatelliteNames, RecordsOf256BytesAppendedInOrder) {
  fake::FakeMachine m;
  platform::Files& files = m.machine.Disk();
  std::vector<std::string> names;
  // Result 2 is DOS's "file not found". The first append below then has to create the register.
  EXPECT_EQ(ReadSatelliteNames(files, names), 2);
  EXPECT_EQ(AppendSatelliteName(files, "MYSAT"), 0);
  EXPECT_EQ(AppendSatelliteName(files, "AO_7"), 0);
  const std::string bytes = fake::ReadFileBytes(m.dir.Path() / "satname.dat");
  ASSERT_EQ(bytes.size(), 512u);
  EXPECT_EQ(bytes.substr(0, 6), "\x05MYSAT");
  // A record is a length byte, the characters and zero padding: 1 + 5 + 250 = 256 bytes for MYSAT.
  EXPECT_EQ(bytes.substr(6, 250), std::string(250, '\0'));
  // The literal is split because A is a hexadecimal digit: written together, the escape would take
  // it in as part of the number.
  EXPECT_EQ(bytes.substr(256, 5),
            "\x04"
            "AO_7");
  ASSERT_EQ(ReadSatelliteNames(files, names), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"MYSAT", "AO_7"}));
}

// A register of more names than a 16-bit count numbers is no register: not
// read (a 1 GB one costs nothing), and no name is looked up or added.
TEST(SatelliteNames, ARegisterBeyondTheCountIsNotRead) {
  fake::FakeMachine m;
  platform::Files& files = m.machine.Disk();
  const auto path = m.dir.Path() / "satname.dat";
  // The first size is a single record over the limit, the second far beyond it.
  for (std::uintmax_t bytes :
       {std::uintmax_t{256} * (kMaxSatelliteNames + 1), std::uintmax_t{1} << 30}) {
    // Rewriting the file first brings it back to one short name, and resizing then extends it with
    // zero bytes.
    fake::WriteFileBytes(path, "\x05MYSAT");
    std::filesystem::resize_file(path, bytes);
    std::vector<std::string> names;
    EXPECT_EQ(ReadSatelliteNames(files, names), platform::kTooLarge);
    EXPECT_TRUE(names.empty());
    // MYSAT is the first record, yet the call reports the size error instead of finding the name,
    // and the file keeps its length.
    EXPECT_EQ(RegisterSatelliteNameOnce(files, "MYSAT"), platform::kTooLarge);
    EXPECT_EQ(std::filesystem::file_size(path), bytes);
  }
  // Exactly at the limit the register is still read. The zero-filled records count as names too,
  // which is why the list reaches the full number.
  std::filesystem::resize_file(path, 256 * kMaxSatelliteNames);
  std::vector<std::string> names;
  EXPECT_EQ(ReadSatelliteNames(files, names), 0);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kMaxSatelliteNames));
}

TEST(LoadOwnLocator, ReadsQthDat) {
  fake::FakeMachine m;
  ASSERT_EQ(shell::StoreOwnQthFile(m.machine.Disk(), "JN58TD"), 0);
  SatelliteContext ctx;
  LoadOwnLocator(m.program, ctx);
  EXPECT_EQ(ctx.Site.ActiveLocator, "JN58TD");
  // The locator goes to two places, the context's site and the program, and both must agree after
  // loading.
  EXPECT_EQ(m.program.OwnLocator, "JN58TD");
  EXPECT_EQ(ctx.ElementStatus, kStatusNormal);
}

TEST(LoadOwnLocator, MissingFileIsCreatedWithTheDefault) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  SatelliteContext ctx;
  const int64_t before = m.clock.SystemMillis();
  LoadOwnLocator(m.program, ctx);
  // The status still reports the missing file although the default locator is already in place, so
  // this visit differs from the next one, which loads normally.
  EXPECT_EQ(ctx.ElementStatus, kNoLocatorFile);
  EXPECT_EQ(ctx.Site.ActiveLocator, "JO40AA");
  EXPECT_EQ(TextAt(m.Screen(), 10, 10, 63),
            " Keinen QTH-Kenner! Bitte eingeben mit Option 8 des Hauptmenüs ");
  EXPECT_EQ(m.clock.SystemMillis() - before, 1000);
  // The stored record is seven bytes, the length 6 followed by the six characters of the locator.
  EXPECT_EQ(fake::ReadFileBytes(m.dir.Path() / "QTH.dat"), std::string("\x06JO40AA", 7));
  // The next visit finds it.
  SatelliteContext again;
  LoadOwnLocator(m.program, again);
  EXPECT_EQ(again.ElementStatus, kStatusNormal);
  EXPECT_EQ(again.Site.ActiveLocator, "JO40AA");
}

TEST(LoadOwnLocator, UnreadableFileGivesTheWindowAndStopsTheComputation) {
  fake::FakeMachine m;
  UseDefaultColors(m);
  fake::WriteFileBytes(m.dir.Path() / "qth.dat", "\x06JO");  // shorter than a record
  SatelliteContext ctx;
  m.console.Keys(" ");
  LoadOwnLocator(m.program, ctx);
  EXPECT_TRUE(m.console.ScriptDone());
  EXPECT_EQ(m.program.LastIoResult, 100);
  EXPECT_EQ(ctx.ElementStatus, kNoLocatorFile);
  // Unlike a missing file, a damaged one is not answered with the default: the locator stays
  // empty, while the status is the same as for a missing file.
  EXPECT_EQ(ctx.Site.ActiveLocator, "");
}

}  // namespace
}  // namespace satellite
