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

  // Only an ordinary exit with code 0 is success.
  bool Succeeded() const { return exited && exitCode == 0; }
};

// Starts `program` (an absolute path: never looked up on the PATH) with
// `arguments`, in `workingFolder`, and waits until it ends. Between polls the
// caller's `pump` runs (to let a window process its events), then the wait
// pauses for `pause`. The wait always ends when the process ends, whatever
// its exit code or the signal that ended it. A program that cannot be
// started is an error.
Result<ProcessOutcome> RunProgramAndWait(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments,
                                         const std::filesystem::path& workingFolder,
                                         const std::function<void()>& pump = {},
                                         std::chrono::milliseconds pause = std::chrono::milliseconds(10));

// A short text for a message: "exit code 3", "ended by signal 11".
std::string DescribeOutcome(const ProcessOutcome& outcome);

}  // namespace dravik::platform
