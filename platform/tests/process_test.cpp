#include "platform/process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <fstream>

namespace dravik::platform {
namespace {
namespace fs = std::filesystem;

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dravik_process_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Script(const std::string& name, const std::string& body) {
    fs::path p = dir_ / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
    return p;
  }

  fs::path dir_;
};

TEST_F(ProcessTest, ReportsExitCodesAndRunsInTheWorkingFolder) {
  fs::path work = dir_ / "work";
  fs::create_directories(work);
  auto script = Script("child", "pwd > where.txt; exit \"$1\"");
  for (int code : {0, 1, 3}) {
    auto outcome = RunProgramAndWait(script, {std::to_string(code)}, work);
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_TRUE(outcome->exited);
    EXPECT_EQ(outcome->exitCode, code);
    EXPECT_EQ(outcome->Succeeded(), code == 0);
  }
  std::ifstream where(work / "where.txt");
  std::string line;
  std::getline(where, line);
  EXPECT_EQ(fs::canonical(line), fs::canonical(work));
}

// The wait ends with the child, not at the end of the pause it was in: with
// a pause of a minute, a child that ends at once is back long before one
// pause is over, its events pumped meanwhile.
TEST_F(ProcessTest, TheWaitEndsWhenTheChildEndsNotAfterThePause) {
  auto script = Script("quick", "sleep 0.2; exit 0");
  int pumps = 0;
  const auto start = std::chrono::steady_clock::now();
  auto outcome = RunProgramAndWait(script, {}, dir_, [&] { ++pumps; }, std::chrono::minutes(1));
  const auto waited = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_TRUE(outcome->Succeeded());
  EXPECT_GE(pumps, 1);
  EXPECT_LT(waited, std::chrono::seconds(30));
}

TEST_F(ProcessTest, ACrashEndsTheWaitAsAFailure) {
  auto script = Script("crash", "kill -SEGV $$");
  int pumps = 0;
  auto outcome = RunProgramAndWait(script, {}, dir_, [&] { ++pumps; });
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->exited);
  EXPECT_EQ(outcome->signal, SIGSEGV);
  EXPECT_FALSE(outcome->Succeeded());
}

// A program that hangs is ended by a stop request from the pump's events:
// killed, waited for, and reported as stopped, not as its own failure.
TEST_F(ProcessTest, AStopRequestEndsAHangingChild) {
  auto script = Script("hang", "exec sleep 600");
  int pumps = 0;
  const auto start = std::chrono::steady_clock::now();
  auto outcome = RunProgramAndWait(script, {}, dir_, [&] { ++pumps; }, std::chrono::milliseconds(10),
                                   [&] { return pumps >= 3; });
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_TRUE(outcome->stopped);
  EXPECT_FALSE(outcome->exited);
  EXPECT_EQ(outcome->signal, SIGKILL);
  EXPECT_FALSE(outcome->Succeeded());
  EXPECT_EQ(pumps, 3);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// A child that ends by itself is not stopped, whatever the stop request
// says afterwards.
TEST_F(ProcessTest, AChildThatEndsByItselfIsNotStopped) {
  auto script = Script("quick", "exit 0");
  auto outcome = RunProgramAndWait(script, {}, dir_, [] {}, std::chrono::milliseconds(10), [] { return false; });
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->stopped);
  EXPECT_TRUE(outcome->Succeeded());
}

TEST_F(ProcessTest, PumpsWhileWaiting) {
  auto script = Script("slow", "sleep 0.2");
  int pumps = 0;
  auto outcome = RunProgramAndWait(script, {}, dir_, [&] { ++pumps; });
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->Succeeded());
  EXPECT_GT(pumps, 1);
}

// The child's own report of a failure is kept for a message and copied to
// our standard error; no file of it remains, neither in the working folder
// nor in the temporary folder.
TEST_F(ProcessTest, KeepsWhatTheChildWritesOnStandardError) {
  fs::path work = dir_ / "work";
  fs::path temp = dir_ / "temp";
  fs::create_directories(work);
  fs::create_directories(temp);
  const char* savedTemp = std::getenv("TMPDIR");
  const std::string saved = savedTemp ? savedTemp : "";
  ::setenv("TMPDIR", temp.c_str(), 1);
  auto script = Script("failing", "echo 'on standard output'; printf 'QDM_WIN.CALファイルが見つかりません\\n' >&2; exit 1");
  ::testing::internal::CaptureStderr();
  auto outcome = RunProgramAndWait(script, {}, work);
  const std::string ours = ::testing::internal::GetCapturedStderr();
  if (savedTemp) ::setenv("TMPDIR", saved.c_str(), 1); else ::unsetenv("TMPDIR");
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_EQ(outcome->exitCode, 1);
  EXPECT_EQ(outcome->errorOutput, "QDM_WIN.CALファイルが見つかりません\n");
  EXPECT_EQ(ours, "QDM_WIN.CALファイルが見つかりません\n");
  EXPECT_TRUE(fs::is_empty(work));
  EXPECT_TRUE(fs::is_empty(temp));
}

TEST_F(ProcessTest, KeepsTheBeginningOfALongReport) {
  // 40000 bytes, more than is kept.
  auto script = Script("talkative", "i=0; while [ $i -lt 4000 ]; do printf '123456789\\n' >&2; i=$((i+1)); done");
  ::testing::internal::CaptureStderr();
  auto outcome = RunProgramAndWait(script, {}, dir_);
  const std::string ours = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->Succeeded());
  EXPECT_EQ(outcome->errorOutput.size(), kErrorOutputKept);
  EXPECT_EQ(outcome->errorOutput.substr(0, 10), "123456789\n");
  EXPECT_EQ(ours.size(), 40000u);
}

TEST_F(ProcessTest, RefusesRelativePathsAndMissingPrograms) {
  EXPECT_FALSE(RunProgramAndWait("sh", {}, dir_));
  auto missing = RunProgramAndWait(dir_ / "nothing", {}, dir_);
  // Either the start fails or the child reports it could not run.
  EXPECT_TRUE(!missing || !missing->Succeeded());
}

}  // namespace
}  // namespace dravik::platform
