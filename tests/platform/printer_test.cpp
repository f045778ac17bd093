#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/dos_result.h"
#include "platform/files.h"
#include "tests/support/fake_machine.h"

namespace {

// A printer command that ends without reading: the writes fail with 160, and
// the program lives on (the death test would see it killed by SIGPIPE).
TEST(PrinterDeathTest, CommandThatStopsReadingGivesDeviceWriteFault) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::Printer printer("|exit 0");
        const std::string page(1 << 16, 'x');  // more than a pipe holds
        int code = 0;
        for (int i = 0; i < 8 && code == 0; ++i) code = printer.Write(page);
        std::_Exit(code == platform::kDeviceWriteFault ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

// The fault switch fails the n-th write or close of "PRN"; the job goes on
// around the failed write, and a failed close still ends the job.
TEST(Printer, TheFaultSwitchFailsItsNthWriteAndClose) {
  fake::ScratchDirectory dir;
  platform::Files files;
  platform::Printer printer("printer.out");
  printer.SetFaults(&files.Faults());
  files.Faults().Arm(platform::kPrinterDevice, platform::FileOp::Write, 2, 159);
  files.Faults().Arm("prn", platform::FileOp::Close, 1, 160);
  EXPECT_EQ(printer.Write("a"), 0);
  EXPECT_EQ(printer.Write("b"), 159);  // not printed
  EXPECT_EQ(printer.Write("c"), 0);
  EXPECT_EQ(printer.Close(), 160);
  EXPECT_EQ(printer.Write("d"), 0);
  EXPECT_EQ(printer.Close(), 0);
  EXPECT_EQ(fake::ReadFileBytes("printer.out"), "acd");
}

}  // namespace
