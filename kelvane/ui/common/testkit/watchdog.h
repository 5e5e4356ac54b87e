#pragma once
// A test that drives the windows can hang where a figure never finishes
// drawing: the event loop stops and CTest's own time limit ends the test
// minutes later without saying where. The watchdog is told each step as it
// starts ("pier 5: the pile plan, row 3 selected"); a step that lasts longer
// than its limit ends the whole test program at once, with the step named on
// standard error, so that the hang is a failure the log explains.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace dravik::kelvane::ui::testkit {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // The step that starts now; its limit runs from here.
  void Step(std::string step) {
    {
      std::lock_guard lock(mutex_);
      step_ = std::move(step);
      ++count_;
    }
    changed_.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!done_) {
      const unsigned long seen = count_;
      if (changed_.wait_for(lock, limit_, [&] { return done_ || count_ != seen; })) continue;
      std::fprintf(stderr, "\nHANG: %s did not end within %lld s\n", step_.c_str(),
                   static_cast<long long>(limit_.count()));
      std::fflush(stderr);
      std::_Exit(3);
    }
  }

  std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string step_ = "the start";
  unsigned long count_ = 0;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace dravik::kelvane::ui::testkit
