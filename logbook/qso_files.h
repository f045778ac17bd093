// logfile.dat and log.idx opened together, and the steps that read and
// store one QSO in them.
#pragma once

#include <cstdint>

#include "logbook/qso_record.h"
#include "platform/files.h"
#include "shell/keyed_record_store.h"
#include "shell/program.h"

namespace logbook {

struct QsoFiles {
  explicit QsoFiles(platform::Files& files)
      : store(files, kQsoStore), log(store.Data()), index(store.Index()) {}
  shell::KeyedRecordStore store;
  platform::RecordFile& log;
  platform::RecordFile& index;
};

// Opens log.idx, then logfile.dat, for reading and writing; errors are
// shown.
bool OpenQsoFiles(shell::Program& p, QsoFiles& files);
// Closes logfile.dat, then log.idx, whichever is open; errors are shown.
void CloseQsoFiles(shell::Program& p, QsoFiles& files);

// Reads QSO n (from 1).
int ReadQso(platform::RecordFile& log, int32_t number, QsoRecord& qso);

// Stores QSO n at record n - 1 of both files: the record, then its key,
// each flushed to the device before the next step. CallIndex follows the
// record once it is on the device; when a later step fails, log.idx and
// CallIndex are rebuilt from logfile.dat (a failed rebuild is shown). The
// code of the first step that failed, 0 when all went well.
int StoreQso(shell::Program& p, QsoFiles& files, int32_t number, const QsoRecord& qso);

}  // namespace logbook
