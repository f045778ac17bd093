#include "logbook/qso_files.h"

#include "logbook/call_index.h"
#include "shell/file_error.h"

namespace logbook {

bool OpenQsoFiles(shell::Program& p, QsoFiles& files) {
  return shell::CheckIo(p, files.index.Reset()) && shell::CheckIo(p, files.log.Reset());
}

void CloseQsoFiles(shell::Program& p, QsoFiles& files) {
  if (files.log.IsOpen()) shell::CheckIo(p, files.log.Close());
  if (files.index.IsOpen()) shell::CheckIo(p, files.index.Close());
}

int ReadQso(platform::RecordFile& log, int32_t number, QsoRecord& qso) {
  if (int code = log.Seek(number - 1)) return code;
  std::string record;
  if (int code = log.Read(record)) return code;
  qso = UnpackQsoRecord(record);
  return 0;
}

int StoreQso(shell::Program& p, QsoFiles& files, int32_t number, const QsoRecord& qso) {
  if (int code = files.log.Seek(number - 1)) return code;
  if (int code = files.log.Write(PackQsoRecord(qso))) return code;
  SetCallIndexSlot(p, number, qso.call);
  int code = files.index.Seek(number - 1);
  if (code == 0) code = files.index.Write(PackCallKey(qso.call));
  if (code == 0) code = files.log.Flush();
  if (code == 0) code = files.index.Flush();
  if (code != 0) {
    // The record went out but its key may not have: an edited QSO would
    // keep its old call in log.idx with both files still the same length,
    // which no start notices, and a key that never came would leave a gap
    // that the next one fills with zeros. log.idx is rebuilt from the
    // records now, and opened again for what follows.
    files.index.Close();
    RebuildCallIndex(p);
    files.index.Reset();
  }
  return code;
}

}  // namespace logbook
