#pragma once
// Starting a child program and waiting for it while the caller keeps its own
// window alive.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/result.h"

namespace dravik::platform {

struct ProcessOutcome {
  bool exited = false;  // ended through exit(), not a signal
  int exitCode = -1;    // valid when exited
  int signal = 0;       // the signal that ended it, when !exited
  // What the program wrote on its standard error (its own report of a
  // failure), at most kErrorOutputKept bytes of it; the whole of it has been
  // copied to this program's standard error as well.
  std::string errorOutput;
  // Ended by the caller's stop request (killed), not by itself.
  bool stopped = false;

  // Only an ordinary exit with code 0 is success.
  bool Succeeded() const { return exited && exitCode == 0; }
};

// The part of a child's standard error kept for a message; a program that
// writes more is reporting something other than one failure.
inline constexpr std::size_t kErrorOutputKept = 16 * 1024;

// Starts `program` (an absolute path: never looked up on the PATH) with
// `arguments`, in `workingFolder`, and waits until it ends. Between polls the
// caller's `pump` runs (to let a window process its events), then the wait
// pauses for `pause`; without a pump there is nothing to do between polls,
// and the wait sleeps until the child ends. The wait always ends when the process ends, whatever
// its exit code or the signal that ended it. The child's standard error goes
// to a temporary file outside the working folder (removed at once, so nothing
// is left behind whatever happens) and is read when the child has ended. A
// program that cannot be started is an error.
//
// `stopRequested`, asked after each pump, ends the wait early: the child is
// killed outright (it gets no chance to write anything more, as when the
// engineer ends it from the task manager), waited for, and the outcome is
// marked stopped. It is only asked where there is a pump, for only the
// pump's events can ask for a stop.
Result<ProcessOutcome> RunProgramAndWait(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments,
                                         const std::filesystem::path& workingFolder,
                                         const std::function<void()>& pump = {},
                                         std::chrono::milliseconds pause = std::chrono::milliseconds(10),
                                         const std::function<bool()>& stopRequested = {});

// A short text for a message: "exit code 3", "ended by signal 11".
std::string DescribeOutcome(const ProcessOutcome& outcome);

}  // namespace dravik::platform
