// Files held in memory in place of the disk: the readers and writers of the
// text-file layer see the same lines and bytes as on the disk, and the disk
// is left alone.

#include "platform/memory_files.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/tests/scratch_folder_test.h"
#include "platform/text_file.h"

namespace dravik::platform {
namespace {

namespace fs = std::filesystem;

class MemoryFilesTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    UseMemoryFiles(&files_);
  }
  void TearDown() override {
    UseMemoryFiles(nullptr);
    ScratchFolderTest::TearDown();
  }
  MemoryFiles files_;
};

std::vector<std::string> LinesOf(const fs::path& path) {
  std::vector<std::string> lines;
  TextInFile in(path);
  for (std::string line; in.ReadLine(line);) lines.push_back(line);
  return lines;
}

TEST_F(MemoryFilesTest, ReadersTakeAFileHeldInMemoryAndNotTheDisk) {
  Put(dir_ / "a.txt", "disk\r\n");
  files_.Put(dir_ / "a.txt", std::string_view("one\r\ntwo\rthree\nfour"));
  EXPECT_EQ(LinesOf(dir_ / "a.txt"), (std::vector<std::string>{"one", "two\rthree", "four"}));
  // However the path is put together.
  for (const fs::path& spelled :
       {dir_ / "." / "a.txt", fs::path(dir_.native() + "//a.txt"), dir_ / "x" / ".." / "a.txt"}) {
    EXPECT_EQ(LinesOf(spelled), LinesOf(dir_ / "a.txt")) << spelled;
  }
  files_.Put(dir_ / "sub" / ".." / "a.txt", std::string_view("five"));
  EXPECT_EQ(LinesOf(dir_ / "a.txt"), std::vector<std::string>{"five"});
  files_.Put(dir_ / "a.txt", std::string_view("one\r\ntwo\rthree\nfour"));
  auto whole = ReadTextLinesBytes(dir_ / "a.txt");
  ASSERT_TRUE(whole);
  EXPECT_EQ(*whole, (std::vector<std::string>{"one", "two\rthree", "four"}));

  TextInFile chunks(dir_ / "a.txt");
  std::string chunk;
  ASSERT_TRUE(chunks.GetLine(chunk, 2));
  EXPECT_EQ(chunk, "on");
  ASSERT_TRUE(chunks.GetLine(chunk, 10));
  EXPECT_EQ(chunk, "e\n");
  EXPECT_EQ(chunks.LineNumber(), 1);
}

TEST_F(MemoryFilesTest, AFileNotHeldIsReadFromTheDisk) {
  Put(dir_ / "b.txt", "disk\r\n");
  EXPECT_EQ(LinesOf(dir_ / "b.txt"), std::vector<std::string>{"disk"});
  EXPECT_FALSE(TextInFile(dir_ / "missing.txt").IsOpen());
}

TEST_F(MemoryFilesTest, AnEmptyFileHeldIsOpenAndAtItsEnd) {
  files_.Put(dir_ / "empty.txt", std::string());
  TextInFile in(dir_ / "empty.txt");
  EXPECT_TRUE(in.IsOpen());
  EXPECT_TRUE(in.AtEnd());
  std::string line = "kept";
  EXPECT_FALSE(in.ReadLine(line));
  EXPECT_EQ(line, "kept");
}

TEST_F(MemoryFilesTest, WritersPutTheirBytesIntoMemoryOnlyWhenCommitted) {
  {
    TextOutFile out(dir_ / "c.txt");
    ASSERT_TRUE(out.IsOpen());
    out.WriteLine("first");
    // More than one block of the writer.
    out.Write(std::string(70000, 'x'));
    out.Printf("\n%d\n", 12);
    ASSERT_TRUE(out.Commit());
  }
  std::string bytes;
  ASSERT_TRUE(files_.Get(dir_ / "c.txt", bytes));
  EXPECT_EQ(bytes, "first\r\n" + std::string(70000, 'x') + "\r\n12\r\n");
  EXPECT_TRUE(fs::is_empty(dir_));

  {
    TextOutFile abandoned(dir_ / "d.txt");
    abandoned.WriteLine("never");
  }
  EXPECT_FALSE(files_.Holds(dir_ / "d.txt"));

  ASSERT_TRUE(SaveFileAtomically(dir_ / "e.txt", "raw\n"));
  ASSERT_TRUE(files_.Get(dir_ / "e.txt", bytes));
  EXPECT_EQ(bytes, "raw\n");
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(MemoryFilesTest, ANumberThatIsNotFiniteStillRefusesTheFile) {
  TextOutFile out(dir_ / "f.txt");
  out.Printf("%g\n", std::numeric_limits<double>::quiet_NaN());
  EXPECT_FALSE(out.Commit());
  EXPECT_FALSE(files_.Holds(dir_ / "f.txt"));
}

}  // namespace
}  // namespace dravik::platform
