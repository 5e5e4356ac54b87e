#include "platform/text_file.h"
#include "platform/stale_temporary_files.h"
#include "platform/tests/scratch_folder_test.h"
#include "platform/deferred_sync.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace dravik::platform {
namespace {
namespace fs = std::filesystem;

class TextFileTest : public ScratchFolderTest {};

TEST_F(TextFileTest, Utf8RoundTripWritesWindowsBytesWithCrLf) {
  const std::vector<std::string> lines = {"計　算　中", "～－‐─│○◎", "ﾊﾞｰｼﾞｮﾝ", "ソ表能", ""};
  fs::path file = dir_ / "round.txt";
  ASSERT_TRUE(WriteTextLinesUtf8(file, lines));
  EXPECT_EQ(Bytes(file),
            "\x8C\x76\x81\x40\x8E\x5A\x81\x40\x92\x86\r\n"
            "\x81\x60\x81\x7C\x81\x5D\x84\x9F\x84\xA0\x81\x9B\x81\x9D\r\n"
            "\xCA\xDE\xB0\xBC\xDE\xAE\xDD\r\n"
            "\x83\x5C\x95\x5C\x94\x5C\r\n"
            "\r\n");
  auto back = ReadTextLinesUtf8(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, lines);
}

TEST_F(TextFileTest, ReadsLfOnlyFilesAndKeepsLoneCarriageReturns) {
  fs::path file = dir_ / "lf.txt";
  Put(file, "one\ntwo\r\nthree\rstill three");
  auto lines = ReadTextLinesBytes(file);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three\rstill three"}));
}

TEST_F(TextFileTest, GetLineSplitsLongLinesAndLeavesBufferAtEnd) {
  fs::path file = dir_ / "long.txt";
  Put(file, std::string(300, 'x') + "\r\nlast\r\n");
  TextInFile in(file);
  std::string line;
  ASSERT_TRUE(in.GetLine(line, 255));
  EXPECT_EQ(line, std::string(255, 'x'));
  ASSERT_TRUE(in.GetLine(line, 255));
  EXPECT_EQ(line, std::string(45, 'x') + "\n");
  ASSERT_TRUE(in.GetLine(line, 255));
  EXPECT_EQ(line, "last\n");
  EXPECT_FALSE(in.GetLine(line, 255));
  EXPECT_EQ(line, "last\n");
}

TEST_F(TextFileTest, PrintfTranslatesEveryLineEnd) {
  fs::path file = dir_ / "out.csv";
  TextOutFile out(file);
  out.Printf("%d,%.3f\n", 3, 1.5);
  out.Printf("%s|%d\n\n", "x\ny", 7);  // in an argument, and two in a row
  out.Printf("%.2e\n", 1.5);            // a format the C library writes
  const std::string longer(3000, 'z');  // more than a line is gathered in
  out.Printf("%s\n", longer.c_str());
  out.Write("a\nb\n");
  ASSERT_TRUE(out.Commit());
  EXPECT_EQ(Bytes(file), "3,1.500\r\nx\r\ny|7\r\n\r\n1.50e+00\r\n" + longer + "\r\na\r\nb\r\n");

  // The lines are counted as they are written: a value the files cannot
  // hold is named on its own line.
  TextOutFile counted(file);
  counted.Printf("%s\n%d\n\n", "a\nb", 1);
  counted.Printf("%.1f\n", std::numeric_limits<double>::infinity());
  const Status done = counted.Commit();
  ASSERT_FALSE(done);
  EXPECT_NE(done.error().find("line 5 would hold inf"), std::string::npos) << done.error();
}

// A value that is not a number of the run files is refused at Commit(),
// naming the first line that would hold one; the old file stays, and no
// temporary is left. Values just inside the limit are written. The same
// holds for the conversions formatted without the C library and for those
// it formats.
TEST_F(TextFileTest, NumbersTheFilesCannotHoldRefuseTheFile) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    const char* text;  // nullptr: written
  } const cases[] = {
      {inf, "out.csv line 2 would hold inf,"},
      {-inf, "out.csv line 2 would hold -inf,"},
      {std::numeric_limits<double>::quiet_NaN(), "out.csv line 2 would hold nan,"},
      {-1e308, "out.csv line 2 would hold -1e+308,"},
      {1e15, "out.csv line 2 would hold 1e+15,"},
      {-999999999999999.0, nullptr},
  };
  const char* const formats[] = {"%5.1f,%d,%.3f\n", "%5.1f,%d,%.3e\n", "%05.1f,%d,%.3f\n", "%5.1f,%i,%.3g\n"};
  for (const char* format : formats) {
    for (const Case& c : cases) {
      fs::path file = dir_ / "out.csv";
      Put(file, "old\r\n");
      TextOutFile out(file);
      out.Printf("%d,%s\n", 1, "a");
      out.Printf(format, 1.0, 2, c.value);
      out.Printf("%.3f\n", inf);  // a later one is not the one named
      if (c.text == nullptr) {
        // The last line breaks the rule too; the value itself is written.
        const Status done = out.Commit();
        ASSERT_FALSE(done);
        EXPECT_NE(done.error().find("line 3 would hold inf"), std::string::npos) << done.error();
        continue;
      }
      EXPECT_FALSE(out.Good());
      const Status done = out.Commit();
      ASSERT_FALSE(done) << c.value;
      EXPECT_NE(done.error().find(c.text), std::string::npos) << done.error();
      EXPECT_EQ(Bytes(file), "old\r\n");
      int entries = 0;
      for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++entries;
      EXPECT_EQ(entries, 1);
    }
  }
}

TEST_F(TextFileTest, LineNumberCountsEveryLineAlsoInPieces) {
  fs::path file = dir_ / "in.txt";
  Put(file, "$a\r\n" + std::string(300, 'x') + "\nlast");
  TextInFile in(file);
  std::string line;
  ASSERT_TRUE(in.GetLine(line, 255));
  EXPECT_EQ(in.LineNumber(), 1);
  ASSERT_TRUE(in.GetLine(line, 255));
  EXPECT_EQ(in.LineNumber(), 2);
  ASSERT_TRUE(in.GetLine(line, 255));  // the rest of the long line
  EXPECT_EQ(in.LineNumber(), 2);
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "last");
  EXPECT_EQ(in.LineNumber(), 3);
}

TEST_F(TextFileTest, UncommittedFileLeavesTheOldOneAndNoTemporary) {
  fs::path file = dir_ / "keep.txt";
  Put(file, "old\r\n");
  {
    TextOutFile out(file);
    out.Write("new\n");
  }
  EXPECT_EQ(Bytes(file), "old\r\n");
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 1);
}

// The temporary file a writer holds open while it writes is of the naming
// a run removes when it starts, as a killed program would leave it; files of
// any other name stay, the engineer's own dot-files among them, also those
// that end in a point and six letters.
TEST_F(TextFileTest, StaleTemporaryFilesOfTheWritersNamingAreRemovedAndNoOther) {
  {
    TextOutFile out(dir_ / "CAL_FLG");
    ASSERT_TRUE(out.IsOpen());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(IsTemporaryFileName(names[0])) << names[0];
    // What a killed writer leaves: its temporary file, never renamed.
    fs::copy_file(dir_ / names[0], dir_ / ".sandrix.csv.dravik-tmp.Zz09aB");
  }
  const std::vector<std::string> kept = {"CAL_FLG.abcdef",
                                         ".gitkeep",
                                         ".CAL_FLG.abcdef",
                                         ".NEWFILE.QDM.backup",
                                         ".UNTITLED.qdm.backup",
                                         ".CAL_FLG.dravik-tmp.abcde",
                                         ".CAL_FLG.dravik-tmp.abc-ef",
                                         ".dravik-tmp.abcdef",
                                         "CAL_FLG.dravik-tmp.abcdef",
                                         ".CAL_FLG.dravik-tmpXabcdef"};
  for (const std::string& name : kept) Put(dir_ / name, "x");
  Put(dir_ / ".QDM_WIN.CAL.dravik-tmp.k3J9qZ", "half a file");
  fs::create_directory(dir_ / ".DATA.dravik-tmp.abcdef");
  auto removed = RemoveStaleTemporaryFiles(dir_);
  ASSERT_TRUE(removed) << removed.error();
  EXPECT_EQ(*removed, 2);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = kept;
  expected.push_back(".DATA.dravik-tmp.abcdef");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

// A temporary file made for a writer outside the text layer (the viewer's
// PDF) is of the same naming, beside its target, new and with the
// permissions of a new file; a folder that is not there is its errno.
TEST_F(TextFileTest, ATemporaryFileForAnyWriterIsOfTheNamingARunRemoves) {
  fs::path temp;
  const int fd = CreateTemporaryFileFor(dir_ / "report.pdf", temp);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_EQ(temp.parent_path(), dir_);
  EXPECT_EQ(temp.filename().string().rfind(".report.pdf.dravik-tmp.", 0), 0u) << temp;
  EXPECT_TRUE(IsTemporaryFileName(temp.filename().string())) << temp;
  struct stat st {};
  ASSERT_EQ(::stat(temp.c_str(), &st), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  EXPECT_EQ(st.st_size, 0);
  auto removed = RemoveStaleTemporaryFiles(dir_);
  ASSERT_TRUE(removed) << removed.error();
  EXPECT_EQ(*removed, 1);

  fs::path none;
  errno = 0;
  EXPECT_LT(CreateTemporaryFileFor(dir_ / "missing" / "report.pdf", none), 0);
  EXPECT_EQ(errno, ENOENT);
}

// A target that already holds the very bytes is left in place (the same
// file, no temporary left); any difference, also one of length alone,
// replaces it. Large files are compared block by block as they are written.
TEST_F(TextFileTest, ATargetHoldingTheSameBytesStaysAndAnyOtherIsReplaced) {
  const std::string big(200000, 'b');
  struct Case {
    std::string old;      // bytes on disk before
    std::string written;  // given to Write (LF line ends)
    bool stays;
  } const cases[] = {
      {"a\r\nb\r\n", "a\nb\n", true},
      {"a\r\nc\r\n", "a\nb\n", false},
      {"a\r\nb\r\nc", "a\nb\n", false},  // the old file is longer
      {"a\r\n", "a\nb\n", false},          // the old file is shorter
      {"", "", true},
      {"x", "", false},
      {big + "\r\n", big + "\n", true},
      {big + "c\r\n", big + "\n", false},
      {big.substr(1) + "\r\n", big + "\n", false},
  };
  for (const Case& c : cases) {
    for (const bool deferred : {false, true}) {
      const fs::path file = dir_ / "same.txt";
      Put(file, c.old);
      struct stat before {};
      ASSERT_EQ(::stat(file.c_str(), &before), 0);
      {
        std::optional<DeferredFileSync> durable;
        if (deferred) durable.emplace();
        TextOutFile out(file);
        out.Write(c.written);
        ASSERT_TRUE(out.Commit());
        if (durable) {
          ASSERT_TRUE(durable->Finish());
        }
      }
      struct stat after {};
      ASSERT_EQ(::stat(file.c_str(), &after), 0);
      std::string expected;
      for (char ch : c.written) expected += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
      EXPECT_EQ(Bytes(file), expected);
      EXPECT_EQ(after.st_ino == before.st_ino, c.stays) << c.old.substr(0, 10) << " deferred " << deferred;
      int entries = 0;
      for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_)) ++entries;
      EXPECT_EQ(entries, 1);
      fs::remove(file);
    }
  }
}

TEST_F(TextFileTest, WriteIntoMissingFolderFails) {
  auto status = WriteTextLinesUtf8(dir_ / "no" / "such.txt", {"x"});
  EXPECT_FALSE(status);
  EXPECT_FALSE(status.error().empty());
}

TEST_F(TextFileTest, TextOutsideCp932IsRefusedAndNothingIsWritten) {
  fs::path file = dir_ / "emoji.txt";
  EXPECT_FALSE(WriteTextLinesUtf8(file, {"ok", "\xF0\x9F\x98\x80"}));
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(TextFileTest, SaveFileAtomicallyWritesBytesAsGiven) {
  fs::path file = dir_ / "raw.bin";
  ASSERT_TRUE(SaveFileAtomically(file, std::string("a\nb\0c", 5)));
  EXPECT_EQ(Bytes(file), std::string("a\nb\0c", 5));
}

// The engineer reads why a file was not written in the program's own words:
// the file, what could not be done, and why.
TEST_F(TextFileTest, AFileThatCannotBeMadeIsReportedInJapanese) {
  fs::path file = dir_ / "missing" / "PROJECT.QDM";
  auto saved = SaveFileAtomically(file, "a\r\n");
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error(), file.string() + " を作成できません（フォルダが見つかりません）");
  auto read = ReadTextLinesUtf8(file);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), file.string() + " を開けません");
}


// Inside a deferred-sync scope a committed file is in place at once (a
// program reads back what it wrote earlier in the run); Finish() flushes the
// folders written, and fails when one of them is gone, so the program
// reports the failure instead of success.
TEST_F(TextFileTest, DeferredSyncKeepsFilesInPlaceAndFailsWhenAFolderIsGone) {
  EXPECT_FALSE(DeferSyncOf(dir_ / "a.txt"));  // outside a scope: flushed at once
  {
    DeferredFileSync durable;
    fs::create_directories(dir_ / "DATA");
    TextOutFile out(dir_ / "DATA" / "a.txt");
    out.WriteLine("1");
    ASSERT_TRUE(out.Commit());
    EXPECT_EQ(Bytes(dir_ / "DATA" / "a.txt"), "1\r\n");
    {
      DeferredFileSync inner;  // a nested scope leaves the outer one's folders
    }
    EXPECT_TRUE(durable.Finish());
    EXPECT_TRUE(durable.Finish());  // nothing written since: nothing to flush
  }
  {
    DeferredFileSync durable;
    fs::create_directories(dir_ / "gone");
    TextOutFile out(dir_ / "gone" / "b.txt");
    out.WriteLine("2");
    ASSERT_TRUE(out.Commit());
    fs::remove_all(dir_ / "gone");
    const Status flushed = durable.Finish();
    ASSERT_FALSE(flushed);
    EXPECT_NE(flushed.error().find("gone"), std::string::npos) << flushed.error();
  }
  EXPECT_FALSE(DeferSyncOf(dir_ / "c.txt"));
}

}  // namespace
}  // namespace dravik::platform
