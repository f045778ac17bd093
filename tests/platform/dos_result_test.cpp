/*
 * Pins the mapping from errno values to DOS-style result codes.
 */
#include "platform/dos_result.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Several errors share one code, so the mapping cannot be reversed: ENOSPC, EFBIG and EDQUOT all
// give 101.
TEST(DosResult, ErrnoTable) {
  struct Case {
    int err;
    int code;
  } cases[] = {
      {0, 0},        {ENOENT, 2},  {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {ELOOP, 3},    {EMFILE, 4},
      {ENFILE, 4},   {EACCES, 5},  {EPERM, 5},    {EISDIR, 5},       {EEXIST, 5},   {EBADF, 6},
      {EINVAL, 12},  {EROFS, 150}, {ENOSPC, 101}, {EFBIG, 101},      {EDQUOT, 101}, {ENXIO, 152},
      {ENODEV, 152}, {EBUSY, 152}, {EPIPE, 160},  {EIO, 162},        {ENOMEM, 162}, {EAGAIN, 162},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::DosResultFromErrno(c.err), c.code) << c.err;
}

}  // namespace
