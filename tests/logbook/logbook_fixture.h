// Shared pieces of the logbook tests: hand-written record bytes, a logbook
// written straight to disk, and a log of every screen the program showed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logbook/qso_record.h"
#include "platform/cp437.h"
#include "shell/program.h"
#include "shell/screen.h"
#include "tests/support/fake_machine.h"

namespace logbook::testing {

// A ShortString field written out by hand: length byte, text, zeros.
inline std::string Field(const std::string& text, std::size_t capacity) {
  std::string out(1, static_cast<char>(text.size()));
  out += text;
  out.append(capacity - text.size(), '\0');
  return out;
}

// The 73 bytes of a QSO, field by field in file order.
inline std::string QsoBytes(const std::string& call, const std::string& utc,
                            const std::string& date, const std::string& rstGiven,
                            const std::string& rstReceived, const std::string& name,
                            const std::string& qth, const std::string& mode,
                            const std::string& frequency, const std::string& qslReceived,
                            const std::string& qslSent) {
  return Field(call, 8) + Field(utc, 8) + Field(date, 8) + Field(rstGiven, 3) +
         Field(rstReceived, 3) + Field(name, 8) + Field(qth, 8) + Field(mode, 4) +
         Field(frequency, 4) + Field(qslReceived, 4) + Field(qslSent, 4);
}

// QSO number n of a generated logbook, with the given call.
inline std::string SampleQso(const std::string& call, int n) {
  const std::string minute = std::to_string(n % 60);
  return QsoBytes(call, "12" + std::string(minute.size() < 2 ? "0" : "") + minute, "22.12.26", "59",
                  "57", "HANS", "BERLIN", "SSB", "2M", "", "N");
}

inline std::string KeyBytes(const std::string& call) {
  return Field(call, 8);
}

// Writes logfile.dat and log.idx for these calls, in agreement.
inline void WriteLogbook(const std::vector<std::string>& calls) {
  std::string log;
  std::string index;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    log += SampleQso(calls[i], static_cast<int>(i) + 1);
    index += KeyBytes(calls[i]);
  }
  fake::WriteFileBytes("logfile.dat", log);
  fake::WriteFileBytes("log.idx", index);
}

// The fake machine with color.dat's default colours and the logbook loaded
// from the files, and every screen shown (when the program waited) kept.
struct LogbookTest : ::testing::Test {
  fake::FakeMachine m;
  shell::Program& p = m.program;
  std::vector<std::string> screens;  // UTF-8 dumps

  LogbookTest() {
    p.ScreenForeground = 15;
    p.DisplayType = 3;
    shell::NormalColors(p);
    m.console.OnPresent(
        [this](const platform::TextScreen& s) { screens.push_back(fake::ScreenDump(s)); });
  }
  // Whether any screen shown so far held the text (UTF-8).
  bool Shown(const std::string& text) const {
    for (const std::string& s : screens)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }
  int TimesShown(const std::string& text) const {
    int n = 0;
    for (const std::string& s : screens)
      if (s.find(text) != std::string::npos) ++n;
    return n;
  }
  std::string Row(int row) { return fake::RowText(m.machine.Screen(), row); }
  std::string Text(int column, int row, int length) {
    return fake::TextAt(m.machine.Screen(), column, row, length);
  }
};

}  // namespace logbook::testing
