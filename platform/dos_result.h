// DOS result codes of file and printer operations, and the one place where
// the errors of the operating system become such codes.
#pragma once

namespace platform {

enum DosResult : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  // What stands under a data file's name is no file (a FIFO, a device, a
  // directory): refused like a file without access.
  kNotARegularFile = kAccessDenied,
  kInvalidHandle = 6,
  // DOS's "not enough memory": a file holds more than its reader can take.
  kTooLarge = 8,
  kInvalidAccessCode = 12,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotAssigned = 102,
  kFileNotOpen = 103,
  kFileNotOpenForInput = 104,
  kFileNotOpenForOutput = 105,
  kWriteProtected = 150,
  kDriveNotReady = 152,
  kDeviceWriteFault = 160,
  kDeviceReadFault = 161,
  kHardwareFailure = 162,
};

// Maps an errno value to the nearest DOS result code.
int DosResultFromErrno(int err);

}  // namespace platform
