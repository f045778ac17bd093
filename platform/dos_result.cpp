/*
 * Folds errno values into the few DOS codes callers work with; the result depends on the argument
 * alone, so errno must be passed on before another call can change it.
 */
#include "platform/dos_result.h"

#include <cerrno>

namespace platform {

int DosResultFromErrno(int err) {
  switch (err) {
    case 0:
      return kOk;
    case ENOENT:
      return kFileNotFound;
    // For logs/a.dat where logs is a plain file, ENOTDIR gives 3, not 2.
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
      return kAccessDenied;
    case EBADF:
      return kInvalidHandle;
    case EINVAL:
      return kInvalidAccessCode;
    case EROFS:
      return kWriteProtected;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return kDiskWriteError;
    case ENXIO:
    case ENODEV:
    case EBUSY:
      return kDriveNotReady;
    case EPIPE:
      return kDeviceWriteFault;
    default:  // EIO and whatever else the device says
      return kHardwareFailure;
  }
}

}  // namespace platform
