#include "platform/process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace dravik::platform {

namespace {

// The unnamed temporary file a child writes its standard error to, read back
// when it has ended. Without one (no temporary folder) the child writes to
// ours, as it would have anyway.
class ErrorCapture {
 public:
  ErrorCapture() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) folder = "/tmp";
    std::string name = (folder / "dravik-stderr-XXXXXX").string();
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ >= 0) ::unlink(name.c_str());
  }
  ~ErrorCapture() {
    if (fd_ >= 0) ::close(fd_);
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  int fd() const { return fd_; }

  // Copies everything the child wrote to our standard error and keeps the
  // first kErrorOutputKept bytes.
  std::string Collect() {
    std::string kept;
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) < 0) return kept;
    char buffer[4096];
    for (;;) {
      ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      CopyToOwnError(buffer, static_cast<std::size_t>(n));
      if (kept.size() < kErrorOutputKept)
        kept.append(buffer, std::min(static_cast<std::size_t>(n), kErrorOutputKept - kept.size()));
    }
    return kept;
  }

 private:
  static void CopyToOwnError(const char* bytes, std::size_t size) {
    while (size > 0) {
      ssize_t n = ::write(STDERR_FILENO, bytes, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      bytes += n;
      size -= static_cast<std::size_t>(n);
    }
  }

  int fd_ = -1;
};

// A descriptor that becomes readable when the child ends, so that the wait
// between two looks ends at once with the child rather than after the whole
// pause: a calculation starts five programs one after the other. Without
// one (a kernel before 5.3) the wait sleeps through the pause.
class ChildEndSignal {
 public:
  explicit ChildEndSignal(pid_t pid) : fd_(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0))) {}
  ~ChildEndSignal() {
    if (fd_ >= 0) ::close(fd_);
  }
  ChildEndSignal(const ChildEndSignal&) = delete;
  ChildEndSignal& operator=(const ChildEndSignal&) = delete;

  void WaitAtMost(std::chrono::milliseconds pause) const {
    if (fd_ < 0) {
      std::this_thread::sleep_for(pause);
      return;
    }
    pollfd ended{fd_, POLLIN, 0};
    ::poll(&ended, 1, static_cast<int>(pause.count()));
  }

 private:
  int fd_;
};

}  // namespace

Result<ProcessOutcome> RunProgramAndWait(const std::filesystem::path& program,
                                         const std::vector<std::string>& arguments,
                                         const std::filesystem::path& workingFolder,
                                         const std::function<void()>& pump,
                                         std::chrono::milliseconds pause,
                                         const std::function<bool()>& stopRequested) {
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
  ErrorCapture errors;
  if (errors.fd() >= 0) posix_spawn_file_actions_adddup2(&actions, errors.fd(), STDERR_FILENO);

  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return Fail("cannot start " + program.string() + ": " + std::strerror(rc));

  const ChildEndSignal ended(pid);
  bool stopped = false;
  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid, &status, pump && !stopped ? WNOHANG : 0);
    if (done == pid) {
      ProcessOutcome outcome;
      outcome.stopped = stopped;
      if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
      }
      // A program that could not be executed after the fork shows as exit
      // code 127 from the spawn helper; it is a failure like any other code.
      outcome.errorOutput = errors.Collect();
      return outcome;
    }
    if (done < 0 && errno != EINTR) return Fail(std::string("lost the child process: ") + std::strerror(errno));
    if (done < 0) continue;
    if (pump) pump();
    if (pump && stopRequested && stopRequested()) {
      // SIGKILL cannot be caught: the child ends whatever it is doing, and
      // the next waitpid blocks until it has.
      ::kill(pid, SIGKILL);
      stopped = true;
      continue;
    }
    ended.WaitAtMost(pause);
  }
}

std::string DescribeOutcome(const ProcessOutcome& outcome) {
  if (outcome.exited) return "exit code " + std::to_string(outcome.exitCode);
  return "ended by signal " + std::to_string(outcome.signal);
}

}  // namespace dravik::platform
