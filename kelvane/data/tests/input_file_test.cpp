// The frame of the input data file over the sections of the design conditions
// and the pier dimensions: the lines written for a project worked out by hand,
// reading them back, and what a write or a read changes of the program state,
// above all what a refused or failed one leaves alone.

#include "kelvane/data/input_file.h"

#include <gtest/gtest.h>

#include "fake_user_interface.h"
#include "platform/text_file.h"
#include "sample_input.h"

namespace dravik::kelvane {
namespace {

using testing::BuiltSections;
using testing::FakeUserInterface;
using testing::FileBytes;
using testing::ReadBytes;
using testing::SampleInput;
using testing::SampleLines;
using testing::TempFolder;
using testing::WriteBytes;

// Builds a project whose names, versions and flags all differ from what a successful write or read
// leaves behind. FileVersion 31100 would become 31200, "OLD" would become the new name and
// DataChanged -1 would become 0, so a success shows as a change and a failure can be checked as no
// change. A new field that a write or read updates should start here at some other value for the
// same reason.
ProgramState SampleState() {
  ProgramState state;
  state.data = SampleInput();
  state.ProgramVersion = 31200;
  state.FileVersion = 31100;
  state.DataChanged = -1;
  state.CalcNeeded = -1;
  state.ProjectFileName = "OLD.qdm";
  state.ProjectName = "OLD";
  state.DataFolder = "/nowhere";
  // Loads that a read clears, and one it keeps.
  state.data.externalLoads.ConcentratedLoadCount[0] = 2;
  state.data.externalLoads.ConcentratedLoads[0].V[1] = 150.0;
  state.data.externalLoads.WindLoad = 33.0;
  return state;
}

// The state a read starts from in a new session: nothing of the sample but
// what the pages rebuild and what the file does not carry.
ProgramState OtherState() {
  // ProjectFileName is left unset here, so a test that reads into this state sets it to the file's
  // name first.
  ProgramState state;
  state.ProgramVersion = 31200;
  state.DataChanged = -1;
  state.CalcNeeded = -1;
  InputData sample = SampleInput();
  // The check position rows and their captions are copied from the sample because a read does not
  // restore them. Without them a state read back could not be compared with the one written, nor
  // be written again to the same lines.
  state.data.pier.CheckPositionRowsPar = sample.pier.CheckPositionRowsPar;
  state.data.pier.CheckPositionRowsPerp = sample.pier.CheckPositionRowsPerp;
  state.data.pier.SelectedCheckPositionTextPar = sample.pier.SelectedCheckPositionTextPar;
  state.data.pier.SelectedCheckPositionTextPerp = sample.pier.SelectedCheckPositionTextPerp;
  return state;
}

TEST(InputFileWriter, WritesTheLinesWorkedOutByHand) {
  TempFolder folder;
  ProgramState state = SampleState();
  FakeUserInterface ui;
  auto path = folder / "SAMPLE.qdm";
  ASSERT_TRUE(WriteInputSections(state, ui, path, InputFileMode::Project, BuiltSections()));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ReadBytes(path), FileBytes(SampleLines()));
}

TEST(InputFileWriter, RoundTripsEveryLineByteForByte) {
  TempFolder folder;
  ProgramState first = SampleState();
  FakeUserInterface ui;
  ASSERT_TRUE(WriteInputSections(first, ui, folder / "A.qdm", InputFileMode::Project, BuiltSections()));

  // The second state shares only the copied check positions with the first, so other sample values
  // found in it after the read must have come through the file.
  ProgramState second = OtherState();
  second.ProjectFileName = "A.qdm";
  ASSERT_TRUE(ReadInputSections(second, ui, folder / "A.qdm", BuiltSections()));
  ASSERT_TRUE(WriteInputSections(second, ui, folder / "B.qdm", InputFileMode::Project, BuiltSections()));
  // Comparing the bytes of the two files also catches a value that reads back nearly right but is
  // then formatted differently, which a comparison of fields alone would not place.
  EXPECT_EQ(ReadBytes(folder / "B.qdm"), ReadBytes(folder / "A.qdm"));
  EXPECT_TRUE(ui.messages.empty());

  // Every field these sections carry came back (and a pile value never set
  // reads as 200).
  InputData expected = first.data;
  expected.conditions.PileValue200 = 200.0;
  EXPECT_EQ(second.data.conditions, expected.conditions);
  // These rows are taken from the state under test, which leaves them out of the comparison below.
  // CheckPositionRowsPerp is still compared.
  expected.pier.CheckPositionRowsPar = second.data.pier.CheckPositionRowsPar;
  EXPECT_EQ(second.data.pier, expected.pier);
}

TEST(InputFileWriter, ProjectWriteNamesTheProjectAndMarksItSaved) {
  TempFolder folder;
  ProgramState state = SampleState();
  FakeUserInterface ui;
  auto path = folder / "桟橋A.qdm";
  ASSERT_TRUE(WriteInputSections(state, ui, path, InputFileMode::Project, BuiltSections()));
  // The sample starts at 31100, so 31200 shows that a write stamps the state with the program's
  // version.
  EXPECT_EQ(state.FileVersion, 31200);
  EXPECT_EQ(state.DataFolder, folder.path());
  EXPECT_EQ(state.ProjectFileName, "桟橋A.qdm");
  EXPECT_EQ(state.ProjectName, "桟橋A");
  EXPECT_EQ(ui.caption, "Dravik - 桟橋A");
  EXPECT_EQ(state.DataChanged, 0);
  // Saving clears only the change flag. A calculation that was due before the save is still due
  // after it.
  EXPECT_EQ(state.CalcNeeded, -1);
  EXPECT_EQ(state.data.conditions.RebarAllowable, 176.0);
  EXPECT_EQ(state.data.pier.SavedPileSpacingPar, state.data.pier.PileSpacingPar);
  EXPECT_EQ(state.data.pier.SavedPileSpacingPerp, state.data.pier.PileSpacingPerp);
  // SampleState sets no snapshot, so these sizes must be taken during the write.
  EXPECT_EQ(state.snapshot.SnapshotGridSize[0], 3.0);
  EXPECT_EQ(state.snapshot.SnapshotGridSize[1], 2.0);
  // One busy period is entered and, by the time the write returns, left again. A count of 2 would
  // mean that nested steps each raise it.
  EXPECT_EQ(ui.busyCount, 1);
  EXPECT_FALSE(ui.busyNow);
}

TEST(InputFileWriter, CalculationWriteKeepsNameAndChangeFlag) {
  TempFolder folder;
  ProgramState state = SampleState();
  FakeUserInterface ui;
  // The calculation file goes through the same sections as a project file, but it is not a save:
  // the version is stamped, while the names, the caption and DataChanged stay. If this mode
  // cleared DataChanged, running a calculation would make unsaved edits look saved.
  ASSERT_TRUE(WriteInputSections(state, ui, folder / "QDM_WIN.CAL", InputFileMode::Calculation, BuiltSections()));
  EXPECT_EQ(state.FileVersion, 31200);
  EXPECT_EQ(state.ProjectFileName, "OLD.qdm");
  EXPECT_EQ(state.ProjectName, "OLD");
  EXPECT_EQ(ui.caption, "(untouched)");
  EXPECT_EQ(state.DataChanged, -1);
}

// One way to make a write fail. `spoil` is a plain function pointer, so the lambdas given for it
// cannot capture anything and must make their change through the state passed in.
struct FailedWrite {
  const char* what;
  void (*spoil)(ProgramState&);
  bool missingFolder;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name for the
// parameter. It has to stay in the same namespace as the struct.
void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.what; }

class InputFileWriterFails : public ::testing::TestWithParam<FailedWrite> {};

// One report, the previous file untouched, and nothing of the state changed:
// the project still counts as unsaved under its old name.
TEST_P(InputFileWriterFails, ReportsOnceAndChangesNothing) {
  TempFolder folder;
  ProgramState state = SampleState();
  GetParam().spoil(state);
  // The copy is taken after the spoiling, so the comparisons below measure only what the write
  // did. Taken earlier, it would differ by the spoilt value itself.
  const ProgramState before = state;
  FakeUserInterface ui;
  auto path = GetParam().missingFolder ? folder / "no_such_folder" / "A.qdm" : folder / "A.qdm";
  // An older file is put in place first, so that a write which truncates its target before finding
  // the bad value is caught.
  if (!GetParam().missingFolder) WriteBytes(path, "previous file\r\n");

  EXPECT_FALSE(WriteInputSections(state, ui, path, InputFileMode::Project, BuiltSections()));
  ASSERT_EQ(ui.messages.size(), 1u) << GetParam().what;
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Exclamation);
  // Write failures carry an empty title and the Exclamation icon, whereas a refused file is
  // reported under "ファイルエラー" with the Critical icon.
  EXPECT_EQ(ui.messages[0].title, "");
  EXPECT_EQ(ui.caption, "(untouched)");
  EXPECT_FALSE(ui.busyNow);
  EXPECT_EQ(state.data, before.data);
  EXPECT_EQ(state.FileVersion, before.FileVersion);
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.ProjectName, "OLD");
  EXPECT_EQ(state.DataFolder, before.DataFolder);
  if (GetParam().missingFolder) {
    EXPECT_FALSE(std::filesystem::exists(path));
  } else {
    EXPECT_EQ(ReadBytes(path), "previous file\r\n");
    // Counts the entries of the folder. Exactly one, the previous file, means that the failed
    // write left no partial or temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
  }
}

// The cases cover a path that cannot be created, numbers too wide for their columns, text the file
// cannot carry and counts that disagree with their arrays. For example, 1.0e18 has 19 digits
// before any decimals, and cutting Piles to 2 leaves indexes 0 and 1, although the sample has a
// pile entry at index 2. Each lambda spoils one value, so the report can have only that cause.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFileWriterFails,
    ::testing::Values(
        FailedWrite{"folder does not exist", [](ProgramState&) {}, true},
        FailedWrite{"plan length too wide", [](ProgramState& s) { s.data.pier.PlanLength = 1.0e7; }, false},
        FailedWrite{"value fills a second field",
                    [](ProgramState& s) { s.data.pier.SlabThickness[0] = 1234567.0; }, false},
        FailedWrite{"cargo too wide for 20 columns",
                    [](ProgramState& s) { s.data.conditions.CargoVolume = 1.0e18; }, false},
        FailedWrite{"title with a line break",
                    [](ProgramState& s) { s.data.conditions.JobTitle = "一行目\r\n二行目"; }, false},
        FailedWrite{"title outside CP932", [](ProgramState& s) { s.data.conditions.JobTitle = "😀"; }, false},
        FailedWrite{"no pile rows", [](ProgramState& s) { s.data.pier.PileRowsPerp = 0; }, false},
        FailedWrite{"positions fewer than rows",
                    [](ProgramState& s) { s.data.pier.PileSpacingPar.resize(3); }, false},
        FailedWrite{"selected check position not listed",
                    [](ProgramState& s) { s.data.pier.SelectedCheckPositionPar = 2; }, false},
        FailedWrite{"pile grid smaller than the rows",
                    [](ProgramState& s) { s.data.PileGrid[0].Piles.resize(2); }, false}));

TEST(InputFileReader, ReadsWhatTheFileCarriesAndNamesTheProject) {
  TempFolder folder;
  auto path = folder / "SAMPLE.qdm";
  WriteBytes(path, FileBytes(SampleLines()));
  ProgramState state = SampleState();
  // Cleared so that the 200 expected below cannot be left over from the sample.
  state.data.conditions.PileValue200 = 0.0;
  state.ProjectFileName = "SAMPLE.qdm";
  state.data.pier.SelectedCheckPositionTextPar = "前の見出し";
  FakeUserInterface ui;

  ASSERT_TRUE(ReadInputSections(state, ui, path, BuiltSections()));
  EXPECT_TRUE(ui.messages.empty());
  // The version comes from the file's first line, not from the program. Here both are 31200; the
  // test with 31004 tells them apart.
  EXPECT_EQ(state.FileVersion, 31200);
  EXPECT_EQ(state.PileLayoutLoaded, -1);
  EXPECT_EQ(ui.caption, "Dravik - SAMPLE");
  EXPECT_EQ(state.ProjectName, "SAMPLE");
  EXPECT_EQ(state.DataChanged, 0);
  EXPECT_EQ(state.CalcNeeded, -1);
  EXPECT_FALSE(ui.busyNow);
  // Loads of the previous project that the file fills are gone; wind stays.
  EXPECT_EQ(state.data.externalLoads.ConcentratedLoadCount[0], 0);
  EXPECT_EQ(state.data.externalLoads.ConcentratedLoads[0].V[1], 0.0);
  EXPECT_EQ(state.data.externalLoads.WindLoad, 33.0);
  EXPECT_EQ(state.data.conditions.PileValue200, 200.0);
  EXPECT_EQ(state.data.conditions.RebarAllowable, 176.0);
  // Captions are written for the calculation, never read back.
  EXPECT_EQ(state.data.pier.SelectedCheckPositionTextPar, "前の見出し");
  EXPECT_EQ(state.data.pier.PileSpacingPar, (std::vector<double>{0, 5, 10, 15, 20}));
  EXPECT_EQ(state.data.pier.SavedPileSpacingPerp, (std::vector<double>{0, 6, 12, 18}));
  EXPECT_EQ(state.data.PileGrid[0].Piles[1].PileCount, 2);
  EXPECT_EQ(state.data.PileGrid[0].Piles[2].PileCount, 3);
  EXPECT_EQ(state.snapshot.SnapshotGridSize[0], 3.0);
  // The snapshot has to be taken after the loads are cleared and filled. Taken before, it would
  // still hold the 150.0 of the previous project and the new one would seem edited at once.
  EXPECT_EQ(state.snapshot.SnapshotExternalLoads, state.data.externalLoads);
}

// The last four characters are dropped whatever they are, so ".CDT" and ".qdm" behave alike. A
// name of exactly four characters gives an empty name, while a shorter one gives no name at all,
// and callers must tell these two apart.
TEST(InputFileReader, ProjectNameIsTheFileNameLessFourCharacters) {
  EXPECT_EQ(ProjectNameOf("UNTITLED.CDT"), "UNTITLED");
  EXPECT_EQ(ProjectNameOf("桟橋.qdm"), "桟橋");
  EXPECT_EQ(ProjectNameOf(".qdm"), "");
  EXPECT_EQ(ProjectNameOf("abc"), std::nullopt);
}

// A project not yet saved is headed 無題, as its window's caption names it;
// a saved one by its name, even one saved as UNTITLED.qdm.
TEST(InputFileReader, AnUnsavedProjectIsHeadedAsItsCaptionNamesIt) {
  // The file name decides, not the project name: both of the first two calls pass "UNTITLED", but
  // only the .CDT one is headed 無題. "abc" is too short to yield a name, so the second argument is
  // returned.
  EXPECT_EQ(ReportTitleOf("UNTITLED.CDT", "UNTITLED"), "無題");
  EXPECT_EQ(ReportTitleOf("UNTITLED.qdm", "UNTITLED"), "UNTITLED");
  EXPECT_EQ(ReportTitleOf("桟橋.qdm", "桟橋"), "桟橋");
  EXPECT_EQ(ReportTitleOf("abc", "kept"), "kept");
}

struct RefusedFile {
  const char* what;
  std::vector<std::string> lines;  // the sample's lines when empty
  const char* firstLine;           // replaces line 1 when set
  std::size_t keepLines;           // cut the file after so many lines (0: whole)
  // Compared only as a prefix, so a case can stop before the part of the message that varies.
  const char* messageStart;
};

std::vector<std::string> RefusedLines(const RefusedFile& c) {
  std::vector<std::string> lines = SampleLines();
  // A null pointer keeps the sample's version line, but an empty string counts as set and gives an
  // empty first line, which the "empty first line" case relies on.
  if (c.firstLine) lines[0] = c.firstLine;
  // Applied after the replacement. The number must not exceed the sample's line count, as resize
  // would then add empty lines instead of cutting.
  if (c.keepLines) lines.resize(c.keepLines);
  return lines;
}

void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.what; }

class InputFileReaderRefuses : public ::testing::TestWithParam<RefusedFile> {};

// A refused file changes nothing: every field (the external loads included),
// the version, the names, the caption, the change flags and the snapshots.
TEST_P(InputFileReaderRefuses, WithOneMessageAndChangesNothing) {
  const RefusedFile& c = GetParam();
  TempFolder folder;
  auto path = folder / "NEW.qdm";
  WriteBytes(path, FileBytes(RefusedLines(c)));
  ProgramState state = SampleState();
  state.ProjectFileName = "NEW.qdm";
  // A successful read sets this to -1, so starting from 0 reveals a flag raised before the file
  // was fully accepted.
  state.PileLayoutLoaded = 0;
  const ProgramState before = state;
  FakeUserInterface ui;

  EXPECT_FALSE(ReadInputFile(state, ui, path));
  ASSERT_EQ(ui.messages.size(), 1u) << c.what;
  EXPECT_EQ(ui.messages[0].title, "ファイルエラー");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
  // rfind limited to position 0 is a test for a prefix: it gives 0 when the text starts with
  // messageStart and npos otherwise.
  EXPECT_EQ(ui.messages[0].text.rfind(c.messageStart, 0), 0u) << ui.messages[0].text;
  EXPECT_EQ(state.data, before.data);
  EXPECT_EQ(state.FileVersion, 31100);
  EXPECT_EQ(state.DataChanged, -1);
  EXPECT_EQ(state.ProjectName, "OLD");
  EXPECT_EQ(state.PileLayoutLoaded, 0);
  EXPECT_EQ(state.snapshot, before.snapshot);
  EXPECT_EQ(ui.caption, "(untouched)");
  EXPECT_FALSE(ui.busyNow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputFileReaderRefuses,
    ::testing::Values(
        RefusedFile{"newer version", {}, " 31201", 0, "開こうとしているファイルは\r現在使用しているシステム"},
        RefusedFile{"number beyond 16 bits", {}, " 99999", 0, "開こうとしているファイルは\r現在使用しているシステム"},
        RefusedFile{"not a number", {}, "abc", 0, "開こうとしているファイルは\r1行目に"},
        RefusedFile{"a number and text", {}, "31200x", 0, "開こうとしているファイルは\r1行目に"},
        RefusedFile{"below the oldest layout", {}, " 29999", 0, "開こうとしているファイルは\r1行目に"},
        RefusedFile{"empty first line", {}, "", 0, "開こうとしているファイルは\r1行目に"},
        RefusedFile{"ends inside the head block", {}, nullptr, 20, "開こうとしているファイルは途中で終わっています（21 行目"},
        RefusedFile{"ends inside the positions", {}, nullptr, 60, "開こうとしているファイルは途中で終わっています"},
        RefusedFile{"ends inside the durability lines", {}, nullptr, 72, "開こうとしているファイルは途中で終わっています"}));

TEST(InputFileReader, NewerVersionMessageIsTheSystemsOwn) {
  TempFolder folder;
  auto path = folder / "NEW.qdm";
  // Only two lines follow the reader's way in, so the version must be judged before the rest is
  // read. Otherwise the message would be that the file ends too early.
  WriteBytes(path, FileBytes({" 31201", "title"}));
  ProgramState state = SampleState();
  FakeUserInterface ui;
  EXPECT_FALSE(ReadInputFile(state, ui, path));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "開こうとしているファイルは\r"
            "現在使用しているシステムのバージョンよりも新しいバージョンで作成されたものです。\r"
            "本システムを最新版にしてから開いて下さい");
}

TEST(InputFileReader, EmptyFileIsRefused) {
  TempFolder folder;
  auto path = folder / "EMPTY.qdm";
  WriteBytes(path, "");
  ProgramState state = SampleState();
  const ProgramState before = state;
  FakeUserInterface ui;
  EXPECT_FALSE(ReadInputFile(state, ui, path));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(state.data, before.data);
}

TEST(InputFileReader, PathThatCannotBeOpenedIsReportedAndChangesNothing) {
  TempFolder folder;
  auto path = folder / "MISSING.qdm";
  ProgramState state = SampleState();
  const ProgramState before = state;
  FakeUserInterface ui;
  EXPECT_FALSE(ReadInputFile(state, ui, path));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, path.string() + "ファイルを開けません");
  EXPECT_EQ(ui.messages[0].title, "");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
  // The file is opened before the busy state is shown, so a failure to open never raises it. The
  // same holds for text that cannot be decoded.
  EXPECT_EQ(ui.busyCount, 0);
  EXPECT_EQ(state.data, before.data);
  EXPECT_EQ(state.FileVersion, before.FileVersion);
}

TEST(InputFileReader, BytesThatAreNotTextAreRefusedNamingTheirLine) {
  TempFolder folder;
  auto path = folder / "BROKEN.qdm";
  std::string bytes = FileBytes(SampleLines());
  // 0x81 0x20 at the start of line 3: a lead byte of a two-byte character
  // followed by one that cannot end it.
  bytes.insert(bytes.find("\r\n", bytes.find("\r\n") + 2) + 2, "\x81\x20");
  WriteBytes(path, bytes);
  ProgramState state = SampleState();
  const ProgramState before = state;
  FakeUserInterface ui;
  EXPECT_FALSE(ReadInputFile(state, ui, path));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, path.string() +
                                     "\r開こうとしているファイルの 3 行目は文字として読めません"
                                     "（Shift-JIS のテキストではありません）。\r読み込みを中止しました");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(ui.busyCount, 0);
  EXPECT_EQ(state.data, before.data);
  EXPECT_EQ(state.FileVersion, before.FileVersion);
}

TEST(InputFileReader, VersionLineMayCarryBlanksAroundTheNumber) {
  TempFolder folder;
  auto path = folder / "A.qdm";
  std::vector<std::string> lines = SampleLines();
  // An older version within the accepted range, with a blank on both sides. The state takes 31004
  // from the file instead of the program's 31200.
  lines[0] = " 31004 ";
  WriteBytes(path, FileBytes(lines));
  ProgramState state = OtherState();
  state.ProjectFileName = "A.qdm";
  FakeUserInterface ui;
  ASSERT_TRUE(ReadInputSections(state, ui, path, BuiltSections()));
  EXPECT_EQ(state.FileVersion, 31004);
}

}  // namespace
}  // namespace dravik::kelvane
