// What the process does on signals: whatever ends it, the terminal is left
// as it was found, and a reader that goes away (a printer pipe) does not
// kill it.
#pragma once

#include <string_view>

namespace platform {

// From now on every signal that would end the process (but SIGKILL, and
// SIGPIPE and SIGXFSZ, which become write errors) or an uncaught exception
// first writes the leave sequence to `fd` and puts back the terminal modes
// `fd` has now, then ends the process as the signal would have. Only
// async-signal-safe calls run then (write, tcsetattr). It also takes
// SurviveFileSizeLimit.
void GuardTerminal(int fd);
// What to send the terminal then (mouse reporting off, main screen back,
// cursor shown); copied now, up to 255 bytes.
void SetLeaveSequence(std::string_view sequence);
// Stops guarding: the program has put the terminal back itself.
void ReleaseTerminal();

// A write to a pipe without a reader fails with EPIPE instead of ending the
// process. Handled by a handler that does nothing rather than ignored, so
// that commands started from the program get the default back on exec.
void SurviveBrokenPipes();

// A write beyond the file-size limit (ulimit -f, a quota) fails with EFBIG,
// a DOS write error, instead of ending the process; handled the same way.
void SurviveFileSizeLimit();

// Whether the signal's default action ends the process (with or without a
// core dump), rather than ignoring it, stopping or continuing it.
bool EndsProcessByDefault(int sig);

}  // namespace platform
