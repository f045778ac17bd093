#include "shell/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cardfile/card_files.h"
#include "logbook/qso_record.h"
#include "shell/color_file.h"
#include "shell/own_qth_file.h"
#include "tests/support/fake_machine.h"

namespace shell {
namespace {

// Every file name the subsystems declare is in the registry, whether the
// file exists or not.
TEST(DataFiles, TheSubsystemsFilesAreProgramDataFiles) {
  fake::FakeMachine m;
  for (const char* name :
       {logbook::kLogFile, logbook::kLogIndexFile, logbook::kStationsFile, cardfile::kCardDataFile,
        cardfile::kCardIndexFile, cardfile::kCardMaskFile, kColorFile, kOwnQthFile, "satname.dat",
        "OSCAR13.DAT", "RS12.DAT"}) {
    EXPECT_TRUE(IsProgramDataFile(m.machine.Disk(), name)) << name;
    EXPECT_TRUE(IsProgramDataFileOrDatName(m.machine.Disk(), name)) << name;
  }
}

// The log sheets and the ADIF export refuse the program's names; the orbit
// list refuses every name with ".DAT" in it besides.
TEST(DataFiles, WhatEachCheckRefuses) {
  fake::FakeMachine m;
  fake::WriteFileBytes("logfile.dat", "qsos");
  std::filesystem::create_directory("SUB");
  std::filesystem::create_symlink("logfile.dat", "link.txt");
  const struct {
    const char* name;
    bool dataFile;
    bool orDatName;
  } cases[] = {
      {"LOGFILE.DAT", true, true},    {"Log.Idx", true, true},
      {"my_sat1.dat", true, true},    {"ABCDEFGH.DAT", true, true},
      {"ABCDEFGHI.DAT", false, true}, {".dat", false, false},
      {"A-B.DAT", false, true},       {"X.DATEN", false, true},
      {"x.daten", false, false},      {"LOG.IDX2", false, false},
      {"ORBIT.LST", false, false},    {"link.txt", true, true},
      {"./LOG.IDX", true, true},      {"SUB/LOG.IDX", false, false},
      {"SUB/A.DAT", false, true},     {"SUB/../logfile.dat", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsProgramDataFile(m.machine.Disk(), c.name), c.dataFile) << c.name;
    EXPECT_EQ(IsProgramDataFileOrDatName(m.machine.Disk(), c.name), c.orDatName) << c.name;
  }
}

}  // namespace
}  // namespace shell
