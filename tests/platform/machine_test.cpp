#include "platform/machine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos_result.h"
#include "platform/files.h"
#include "tests/support/fake_machine.h"

namespace {

// Devices left out are the machine's stand-ins: no printer (160 on every
// write, as with no printer set up), no interpreter (-1, as when it cannot
// start), the system's clock.
TEST(Machine, DevicesLeftOutAreTheStandIns) {
  fake::ScratchDirectory dir;
  fake::FakeClock never;
  fake::ScriptedConsole console{never};
  platform::Machine machine(console);
  EXPECT_EQ(machine.LinePrinter().Write("x"), platform::kDeviceWriteFault);
  EXPECT_EQ(machine.Interpreter().Run("echo x"), -1);
  machine.PcSpeaker().Sound(440);
  machine.PcSpeaker().NoSound();
  const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  EXPECT_NEAR(static_cast<double>(machine.DosClock().NowMicros()), static_cast<double>(now), 5e6);
}

// Devices given are the ones used, the printer under the disk's fault switch.
TEST(Machine, DevicesGivenAreUsedAndThePrinterTakesTheDisksFaults) {
  fake::ScratchDirectory dir;
  fake::FakeClock clock(123'456'789);
  fake::ScriptedConsole console{clock};
  platform::Printer printer("printer.out");
  fake::RecordingInterpreter interpreter;
  interpreter.result = 7;
  platform::Machine machine(console,
                            {.clock = &clock, .printer = &printer, .interpreter = &interpreter});
  EXPECT_EQ(machine.DosClock().NowMicros(), 123'456'789);
  EXPECT_EQ(machine.Interpreter().Run("dir"), 7);
  EXPECT_EQ(interpreter.lines, std::vector<std::string>{"dir"});
  machine.Disk().Faults().Arm(platform::kPrinterDevice, platform::FileOp::Write, 2, 159);
  EXPECT_EQ(machine.LinePrinter().Write("a"), 0);
  EXPECT_EQ(machine.LinePrinter().Write("b"), 159);
  EXPECT_EQ(machine.LinePrinter().Close(), 0);
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), "a");
}

}  // namespace
