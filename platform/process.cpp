#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace dravik::platform {

Result<ProcessOutcome> RunProgramAndWait(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments,
                                         const std::filesystem::path& workingFolder,
                                         const std::function<void()>& pump,
                                         std::chrono::milliseconds pause) {
  if (!program.is_absolute()) return Fail("not an absolute program path: " + program.string());

  std::vector<std::string> argvStrings;
  argvStrings.push_back(program.string());
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : argvStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return Fail("cannot start " + program.string() + ": " + std::strerror(rc));

  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      ProcessOutcome outcome;
      if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
      }
      // A program that could not be executed after the fork shows as exit
      // code 127 from the spawn helper; it is a failure like any other code.
      return outcome;
    }
    if (done < 0 && errno != EINTR) return Fail(std::string("lost the child process: ") + std::strerror(errno));
    if (pump) pump();
    std::this_thread::sleep_for(pause);
  }
}

std::string DescribeOutcome(const ProcessOutcome& outcome) {
  if (outcome.exited) return "exit code " + std::to_string(outcome.exitCode);
  return "ended by signal " + std::to_string(outcome.signal);
}

}  // namespace dravik::platform
