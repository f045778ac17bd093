/*
 * Joins the logbook's record format to the shell's two-file store: QSOs are packed on the way in
 * and unpacked on the way out, and I/O codes go back to the caller.
 */
#include "logbook/qso_files.h"

#include "shell/file_error.h"

namespace logbook {

bool OpenQsoFiles(shell::Program& p, QsoFiles& files) {
  return shell::OpenStore(p, files.store);
}

void CloseQsoFiles(shell::Program& p, QsoFiles& files) {
  shell::CloseStore(p, files.store);
}

int ReadQso(platform::RecordFile& log, int32_t number, QsoRecord& qso) {
  // QSO 1 lies at record 0. A failed seek or read leaves qso as it was.
  if (int code = log.Seek(number - 1)) return code;
  std::string record;
  if (int code = log.Read(record)) return code;
  qso = UnpackQsoRecord(record);
  return 0;
}

int StoreQso(shell::Program& p, QsoFiles& files, int32_t number, const QsoRecord& qso) {
  const shell::StoreResult stored =
      files.store.Store(number, PackQsoRecord(qso), qso.call, p.CallIndex);
  // The rebuild's trouble comes first; the caller shows the code that set it off.
  if (stored.rebuilt) shell::CheckIo(p, stored.rebuildCode);
  return stored.code;
}

}  // namespace logbook
