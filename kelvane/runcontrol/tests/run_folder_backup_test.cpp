// What a run keeps of the program folder and puts back: only the files a
// run writes or deletes, only what the run changed, and nothing at all from
// a backup that does not hold what was taken. Each case runs with the files
// kept as hard links and as copies (a file system without hard links).

#include "kelvane/runcontrol/run_folder_backup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/runcontrol/program_failure_messages.h"
#include "run_test_folder.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeUserInterface;
using testing::RunTestFolder;
using Files = std::map<std::string, std::string>;

std::string BackupFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// As the programs and the desktop program's writer write: a new file
// renamed over the old one.
void Replace(const fs::path& path, const std::string& bytes) {
  const fs::path temp = fs::path(path).concat(".new");
  std::ofstream(temp, std::ios::binary) << bytes;
  fs::rename(temp, path);
}

// Every regular file of the program folder and of its subfolders, the
// backup's too, by path from the program folder.
Files Everything(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).generic_string()] = BackupFileBytes(entry.path());
  return files;
}

TEST(RunFiles, OnlyTheFilesARunWritesOrDeletesAreItsOwn) {
  struct Case {
    const char* path;
    bool written;  // a run for the data name P1 may write it
    bool touched;  // ... or delete it
  };
  const Case cases[] = {
      {"CAL_FLG", true, true},
      {"QDM_WIN.CAL", true, true},
      {"WIN_QDM2.CAL", true, true},
      {"CAL_DONE", true, true},
      {"CHKLIST.TMP", true, true},
      {"hbz_data.csv", true, true},
      {"フレーム計算の確認.txt", true, true},
      {"WDX_00CHK.PDT", true, true},
      {"CHKLIST12.PFM", true, true},
      {"zm_tks10.pzk", true, true},
      {".CAL_FLG.dravik-tmp.a8Zk0Q", true, true},
      {"DATA/P1.sbk", true, true},
      {"DATA/P1.HTG", true, true},
      {"DATA/.P1.cmb.dravik-tmp.000000", true, true},
      // Deleted before a run, never written by one.
      {"notes.csv", false, true},
      {"MEMO.CSV", false, true},
      // The engineer's, the installation's, another project's.
      {"memo.txt", false, false},
      {".notes.csv.dravik-tmp.a8Zk0Q", false, false},
      {"NEWFILE.QDM", false, false},
      {"Kt_s_jpn.kui", false, false},
      {"sandrix", false, false},
      {"DATA/P1.qdm", false, false},
      {"DATA/P1.qnb", false, false},
      {"DATA/P1.sbkB", false, false},
      {"DATA/P2.sbk", false, false},
      {"DATA/P10.sbk", false, false},
      {"DATA/notes.csv", false, false},
      {"TKDATA/truck.TKD", false, false},
      {"DATA/sub/P1.sbk", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWrittenByARun(c.path, "P1"), c.written) << c.path;
    EXPECT_EQ(IsTouchedByARun(c.path, "P1"), c.touched) << c.path;
  }
}

class RunFolderBackupTest : public ::testing::TestWithParam<FileKeeping> {
 protected:
  void SetUp() override { Lay(); }

  // A program folder after an earlier run of P1, with the engineer's files
  // beside its results; whatever stood there before is gone.
  void Lay() {
    for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
    fs::create_directories(folder / "DATA");
    for (const auto& [name, bytes] : Files{{"CAL_FLG", "0\r\nP1\r\n"},
                                           {"hbz_data.csv", "hbz\r\n"},
                                           {"WDX_00CHK.PDT", "check list\r\n"},
                                           {"notes.csv", "the engineer's table\r\n"},
                                           {"memo.txt", "a note\r\n"},
                                           {"NEWFILE.QDM", "template\r\n"},
                                           {"DATA/P1.qdm", "project P1\r\n"},
                                           {"DATA/P1.sbk", "slab of P1\r\n"},
                                           {"DATA/P1.sbkB", "saved slab of P1\r\n"},
                                           {"DATA/P1.cmb", "combinations of P1\r\n"},
                                           {"DATA/P2.sbk", "slab of P2\r\n"}})
      std::ofstream(folder / name, std::ios::binary) << bytes;
    taken = Everything(folder.path());
  }

  // What a run does before it is cut short: the desktop program deletes
  // the tables and print files and writes its flag; the programs write
  // their files, one new, one left half-written.
  void Run() {
    ASSERT_TRUE(DeleteRunOutputs(folder.path()));
    Replace(folder / "CAL_FLG", "1\r\nP1\r\n");
    Replace(folder / "DATA" / "P1.sbk", "new slab\r\n");
    Replace(folder / "DATA" / "P1.sgp", "new slab print\r\n");
    Replace(folder / "hbz_data.csv", "new hbz\r\n");
    std::ofstream(folder / ".cj_mmm.csv.dravik-tmp.Qq33Rr", std::ios::binary) << "half";
  }

  RunTestFolder folder;
  Files taken;
};

// What the run changed is as taken again, and only that: the engineer's
// projects, note and saved copy as he left them, whatever he did after the
// run began; his table the run deleted is back unless he put another there.
TEST_P(RunFolderBackupTest, PutsBackWhatTheRunChangedAndNothingElse) {
  auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
  ASSERT_TRUE(backup) << backup.error();
  Run();
  // The engineer, meanwhile: a project saved over, a new one, a note, a
  // table of his own under a name a run deletes.
  const Files engineers = {{"DATA/P1.qdm", "P1 saved again\r\n"},
                           {"DATA/P3.qdm", "project P3\r\n"},
                           {"memo.txt", "the note changed\r\n"},
                           {"mine.csv", "a new table of his\r\n"}};
  for (const auto& [name, bytes] : engineers) Replace(folder / name, bytes);

  const RestoreReport report = backup->Restore();
  ASSERT_EQ(report.end, RestoreReport::End::Restored) << report.reason;
  Files expected = taken;
  for (const auto& [name, bytes] : engineers) expected[name] = bytes;
  EXPECT_EQ(Everything(folder.path()), expected);
  EXPECT_EQ(report.putBack, (std::vector<std::string>{"CAL_FLG", "WDX_00CHK.PDT", "hbz_data.csv", "notes.csv",
                                                     "DATA/P1.sbk"}));
  EXPECT_EQ(report.removed, (std::vector<std::string>{".cj_mmm.csv.dravik-tmp.Qq33Rr", "DATA/P1.sgp"}));
  EXPECT_TRUE(report.leftChanged.empty());
}

// The engineer's own table, which the run deleted, there again with other
// content: left as it is, and named; the run's own files go back.
TEST_P(RunFolderBackupTest, AFileTheRunDeletedThatIsThereAgainIsLeftAndNamed) {
  auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
  ASSERT_TRUE(backup) << backup.error();
  Run();
  Replace(folder / "notes.csv", "his table, made again\r\n");
  const RestoreReport report = backup->Restore();
  ASSERT_EQ(report.end, RestoreReport::End::Restored) << report.reason;
  Files expected = taken;
  expected["notes.csv"] = "his table, made again\r\n";
  EXPECT_EQ(Everything(folder.path()), expected);
  EXPECT_EQ(report.leftChanged, std::vector<std::string>{"notes.csv"});
  const auto box = RestoreMessage(report, folder.path(), false);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, "確認");
  EXPECT_EQ(box->text,
            "計算を中止し、計算を始める前のファイルに戻しました。\r"
            "元に戻したファイル（4 個）：CAL_FLG、WDX_00CHK.PDT、hbz_data.csv、DATA/P1.sbk\r"
            "削除した計算途中のファイル（2 個）：.cj_mmm.csv.dravik-tmp.Qq33Rr、DATA/P1.sgp\r"
            "計算を始めた後に変更されていたため、そのままにしたファイル（1 個）：notes.csv");
}

// A backup that does not hold what was taken is refused whole: nothing in
// the program folder is removed or put back, the backup stays as it is, and
// the box names its folder. Among them the folder that lost its files when
// it was renamed whole (FAT through FUSE), where an empty listing must not
// read as "nothing was there".
TEST_P(RunFolderBackupTest, ABackupThatDoesNotHoldWhatWasTakenIsRefusedAndRemovesNothing) {
  struct Damage {
    const char* what;
    void (*apply)(const fs::path& backup);
  };
  const Damage damages[] = {
      {"emptied after the rename",
       [](const fs::path& backup) {
         for (const auto& entry : fs::directory_iterator(backup)) fs::remove_all(entry.path());
       }},
      {"the record gone", [](const fs::path& backup) { fs::remove(backup / kRunBackupManifestName); }},
      {"the record cut short",
       [](const fs::path& backup) {
         std::string text = BackupFileBytes(backup / kRunBackupManifestName);
         text.erase(text.rfind("files\t"));
         std::ofstream(backup / kRunBackupManifestName, std::ios::binary | std::ios::trunc) << text;
       }},
      {"a kept file the run deleted gone", [](const fs::path& backup) { fs::remove(backup / "WDX_00CHK.PDT"); }},
      {"a kept file cut short",
       [](const fs::path& backup) {
         fs::remove(backup / "DATA" / "P1.sbk");
         std::ofstream(backup / "DATA" / "P1.sbk", std::ios::binary) << "slab";
       }},
  };
  for (const Damage& damage : damages) {
    Lay();
    Files before = taken;
    {
      auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
      ASSERT_TRUE(backup) << backup.error();
      EXPECT_TRUE(RunFolderBackup::HoldsWhatWasTaken(folder.path())) << damage.what;
      Run();
      damage.apply(folder / kRunBackupFolderName);
      // The same check keeps a run from beginning on such a backup.
      EXPECT_FALSE(RunFolderBackup::HoldsWhatWasTaken(folder.path())) << damage.what;
      const Files cut = Everything(folder.path());
      // A cancel now, and the next start.
      const RestoreReport cancelled = backup->Restore();
      EXPECT_EQ(cancelled.end, RestoreReport::End::Refused) << damage.what;
      EXPECT_EQ(Everything(folder.path()), cut) << damage.what;
      FakeUserInterface ui;
      EXPECT_FALSE(RecoverRunCutShort(folder.path(), ui)) << damage.what;
      EXPECT_EQ(Everything(folder.path()), cut) << damage.what;
      ASSERT_EQ(ui.messages.size(), 1u) << damage.what;
      EXPECT_EQ(ui.messages[0].title, "計算エラー");
      EXPECT_EQ(ui.messages[0].text.rfind("計算を始める前のファイルを保存したフォルダー " +
                                              (folder / kRunBackupFolderName).string() +
                                              " に、保存したときのファイルがそろっていないため、元に戻しませんでした。"
                                              "どのファイルも削除していません。\r",
                                          0),
                0u)
          << ui.messages[0].text;
    }
    // The object gone, the backup still stands.
    EXPECT_TRUE(fs::is_directory(folder / kRunBackupFolderName)) << damage.what;
    // The engineer's files were never at stake.
    for (const char* name : {"memo.txt", "NEWFILE.QDM", "DATA/P1.qdm", "DATA/P1.sbkB", "DATA/P2.sbk"})
      EXPECT_EQ(BackupFileBytes(folder / name), before[name]) << damage.what << ": " << name;
  }
}

// A restore cut short (a folder stood where a file goes back) is made again
// from what it left: the files it had put back stay, the rest follow.
TEST_P(RunFolderBackupTest, ARestoreCutShortIsFinishedByTheNextOne) {
  auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
  ASSERT_TRUE(backup) << backup.error();
  Run();
  fs::create_directory(folder / "hbz_data.csv.d");
  fs::remove(folder / "hbz_data.csv");
  fs::rename(folder / "hbz_data.csv.d", folder / "hbz_data.csv");
  const RestoreReport failed = backup->Restore();
  ASSERT_EQ(failed.end, RestoreReport::End::Failed);
  EXPECT_NE(failed.reason.find("hbz_data.csv"), std::string::npos) << failed.reason;
  EXPECT_EQ(failed.putBack, (std::vector<std::string>{"CAL_FLG", "WDX_00CHK.PDT"}));
  fs::remove(folder / "hbz_data.csv");

  ASSERT_TRUE(RunFolderBackup::Interrupted(folder.path()));
  const RestoreReport again = RunFolderBackup::RecoverInterrupted(folder.path());
  ASSERT_EQ(again.end, RestoreReport::End::Restored) << again.reason;
  EXPECT_EQ(again.putBack, (std::vector<std::string>{"hbz_data.csv", "notes.csv", "DATA/P1.sbk"}));
  EXPECT_TRUE(again.removed.empty());
  EXPECT_EQ(Everything(folder.path()), taken);
}

// A run that changed nothing (cut short before its first write): nothing is
// put back or removed, and only the run's files were kept.
TEST_P(RunFolderBackupTest, KeepsOnlyTheRunsFilesAndPutsBackNothingUnchanged) {
  auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
  ASSERT_TRUE(backup) << backup.error();
  Files kept = Everything(folder / kRunBackupFolderName);
  kept.erase(kRunBackupManifestName);
  EXPECT_EQ(kept, (Files{{"CAL_FLG", taken["CAL_FLG"]},
                         {"WDX_00CHK.PDT", taken["WDX_00CHK.PDT"]},
                         {"hbz_data.csv", taken["hbz_data.csv"]},
                         {"notes.csv", taken["notes.csv"]},
                         {"DATA/P1.cmb", taken["DATA/P1.cmb"]},
                         {"DATA/P1.sbk", taken["DATA/P1.sbk"]}}));
  const RestoreReport report = backup->Restore();
  ASSERT_EQ(report.end, RestoreReport::End::Restored) << report.reason;
  EXPECT_TRUE(report.putBack.empty());
  EXPECT_TRUE(report.removed.empty());
  EXPECT_EQ(Everything(folder.path()), taken);
}

// How a run ends before its changes are undone: the engineer's cancel (the
// backup restored by the run), or a crash of the desktop program (a child
// takes the backup and runs, then ends without a word) and the next start.
enum class Ending { Cancel, Crash };

class EngineersFilesTest : public RunFolderBackupTest {
 protected:
  // What the restore of the run that ended so did.
  RestoreReport RunAndUndo(Ending ending) {
    if (ending == Ending::Cancel) {
      auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
      EXPECT_TRUE(backup) << backup.error();
      if (!backup) return {};
      Run();
      return backup->Restore();
    }
    const pid_t child = ::fork();
    if (child == 0) {
      auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
      if (!backup) ::_exit(2);
      Run();
      ::_exit(::testing::Test::HasFailure() ? 3 : 0);
    }
    int status = -1;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(RunFolderBackup::Interrupted(folder.path()));
    FakeUserInterface ui;
    EXPECT_TRUE(RecoverRunCutShort(folder.path(), ui));
    EXPECT_EQ(ui.messages.size(), 1u);
    return RestoreReport{};
  }
};

struct Mode {
  mode_t mode;
  std::int64_t modified;  // ns
};

Mode ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return {st.st_mode & 07777, static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The engineer's symbolic links named like a run's files, one a run only
// deletes and one a run writes, and his read-only files of the same kind
// with a date of their own: the run takes the links away, never what they
// point to; a cancel, and the start after a crash, put each back as it was,
// a link as the link, a read-only file read-only and of its own date, kept
// as a link or as a copy alike.
TEST_P(EngineersFilesTest, LinksAndReadOnlyFilesComeBackAsTheyWere) {
  for (Ending ending : {Ending::Cancel, Ending::Crash}) {
    const char* what = ending == Ending::Cancel ? "cancel" : "crash";
    Lay();
    fs::create_directories(folder / "elsewhere");
    std::ofstream(folder / "elsewhere" / "survey.csv", std::ios::binary) << "the engineer's survey\r\n";
    std::ofstream(folder / "elsewhere" / "print.sgp", std::ios::binary) << "a print of his own\r\n";
    fs::create_symlink("elsewhere/survey.csv", folder / "survey.csv");
    fs::create_symlink("../elsewhere/print.sgp", folder / "DATA" / "P1.sgp");
    // Read-only, and of a day long past.
    const struct timespec times[2] = {{1577934245, 0}, {1577934245, 123456789}};
    for (const char* name : {"notes.csv", "hbz_data.csv"}) {
      ASSERT_EQ(::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0), 0);
      ASSERT_EQ(::chmod((folder / name).c_str(), 0444), 0);
    }
    const Mode notes = ModeOf(folder / "notes.csv"), hbz = ModeOf(folder / "hbz_data.csv");
    taken = Everything(folder.path());

    const RestoreReport report = RunAndUndo(ending);
    if (ending == Ending::Cancel) {
      ASSERT_EQ(report.end, RestoreReport::End::Restored) << report.reason;
      EXPECT_EQ(report.putBack, (std::vector<std::string>{"CAL_FLG", "WDX_00CHK.PDT", "hbz_data.csv", "notes.csv",
                                                         "survey.csv", "DATA/P1.sbk", "DATA/P1.sgp"}));
      EXPECT_EQ(report.removed, std::vector<std::string>{".cj_mmm.csv.dravik-tmp.Qq33Rr"});
    }
    EXPECT_FALSE(fs::exists(folder / kRunBackupFolderName)) << what;
    ASSERT_TRUE(fs::is_symlink(folder / "survey.csv")) << what;
    EXPECT_EQ(fs::read_symlink(folder / "survey.csv"), "elsewhere/survey.csv") << what;
    ASSERT_TRUE(fs::is_symlink(folder / "DATA" / "P1.sgp")) << what;
    EXPECT_EQ(fs::read_symlink(folder / "DATA" / "P1.sgp"), "../elsewhere/print.sgp") << what;
    // What the links point to was never written, and all is as taken.
    EXPECT_EQ(Everything(folder.path()), taken) << what;
    for (const auto& [name, before] : {std::pair{"notes.csv", notes}, std::pair{"hbz_data.csv", hbz}}) {
      const Mode after = ModeOf(folder / name);
      EXPECT_EQ(after.mode, 0444u) << what << ": " << name;
      EXPECT_EQ(after.modified, before.modified) << what << ": " << name;
    }
    for (const char* name : {"notes.csv", "hbz_data.csv"}) ::chmod((folder / name).c_str(), 0644);
  }
}

// A gathering cut short (the desktop program killed while it kept the
// files) is gone after the next start, without a box, and nothing of the
// program folder with it: the kept names are second names of files that
// are all in their places.
TEST_P(EngineersFilesTest, AGatheringCutShortIsRemovedAtTheNextStart) {
  const fs::path partial = folder / kPartialRunBackupFolderName;
  fs::create_directories(partial / "DATA");
  fs::create_hard_link(folder / "notes.csv", partial / "notes.csv");
  fs::create_hard_link(folder / "DATA" / "P1.sbk", partial / "DATA" / "P1.sbk");
  std::ofstream(partial / kRunBackupManifestName, std::ios::binary) << "dravik run backup 1\ndata\tP1\n";
  ASSERT_FALSE(RunFolderBackup::Interrupted(folder.path()));
  FakeUserInterface ui;
  EXPECT_TRUE(RecoverRunCutShort(folder.path(), ui));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(fs::exists(partial));
  EXPECT_EQ(Everything(folder.path()), taken);
}

// The backup that lost its files when its folder was renamed whole (as
// FAT through FUSE does): the run is refused with a box that says the
// backup cannot be kept on that file system, not to try again.
TEST_P(EngineersFilesTest, ABackupTheFileSystemCannotKeepIsToldAsSuch) {
  {
    auto backup = RunFolderBackup::Take(folder.path(), "P1", GetParam());
    ASSERT_TRUE(backup) << backup.error();
    for (const auto& entry : fs::directory_iterator(folder / kRunBackupFolderName)) fs::remove_all(entry.path());
    const Status held = RunFolderBackup::HoldsWhatWasTaken(folder.path());
    ASSERT_FALSE(held);
    const std::string reason = BackupNotKeptReason(held.error());
    EXPECT_TRUE(BackupNotKeptByFileSystem(reason));
    EXPECT_FALSE(BackupNotKeptByFileSystem(held.error()));
    const RunMessage box = RunFileMessage(reason, folder.path(), "計算");
    EXPECT_EQ(box.title, "計算エラー");
    EXPECT_EQ(box.text, "プログラムフォルダーのあるファイルシステムでは計算を始める前のファイルを保存しておけないため、"
                        "計算を中止しました。\r保存しておけないと、計算を中止したときや異常終了したときに元のファイルに戻せません。"
                        "プログラムフォルダー " + folder.path().string() +
                        " を、ファイルを保存しておけるドライブ（ローカルディスクなど）に置いて下さい。\r\r詳細：\r" + reason);
    EXPECT_EQ(box.text.find("もう一度実行"), std::string::npos);
  }
  // Any other failure of the run's own file work keeps its words.
  EXPECT_NE(RunFileMessage("QDM_WIN.CAL: Is a directory", folder.path(), "計算").text.find("もう一度実行して下さい"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Keeping, EngineersFilesTest,
                         ::testing::Values(FileKeeping::LinkWherePossible, FileKeeping::CopyOnly),
                         [](const ::testing::TestParamInfo<FileKeeping>& info) {
                           return info.param == FileKeeping::CopyOnly ? "Copies" : "Links";
                         });

INSTANTIATE_TEST_SUITE_P(Keeping, RunFolderBackupTest,
                         ::testing::Values(FileKeeping::LinkWherePossible, FileKeeping::CopyOnly),
                         [](const ::testing::TestParamInfo<FileKeeping>& info) {
                           return info.param == FileKeeping::CopyOnly ? "Copies" : "Links";
                         });

}  // namespace
}  // namespace dravik::kelvane
