#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/dos_result.h"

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

}  // namespace
