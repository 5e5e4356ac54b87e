// The whole-file helpers of the desktop program: the lines they read are the
// lines TextInFile reads, and the bytes they write are what TextOutFile
// writes for the same lines.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text_file.h"
#include "platform/tests/scratch_folder_test.h"

namespace dravik::platform {
namespace {
namespace fs = std::filesystem;

class TextLinesTest : public ScratchFolderTest {
 protected:
  // A reader of whole files given a damaged file names the damaged line as
  // ReadTextLinesUtf8 names it, and fails on a missing file as it does.
  template <class Read>
  void ExpectDamageNamedAsTheLinesReaderNamesIt(Read read) {
    const fs::path file = dir_ / "broken.txt";
    Put(file, "one\r\n\x8C\x76\r\nthree \x81\r\nfour\r\n");
    int notText = 0;
    auto text = read(file, &notText);
    ASSERT_FALSE(text);
    EXPECT_EQ(notText, 3);
    EXPECT_EQ(text.error(), ReadTextLinesUtf8(file).error());
    auto missing = read(dir_ / "missing.txt", nullptr);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), ReadTextLinesUtf8(dir_ / "missing.txt").error());
  }
};

struct SplitCase {
  std::string bytes;
  std::vector<std::string> lines;
};

const SplitCase kSplitCases[] = {
    {"", {}},
    {"\n", {""}},
    {"\r\n", {""}},
    {"one", {"one"}},
    {"one\r\n", {"one"}},
    {"one\r\ntwo", {"one", "two"}},
    {"one\n\ntwo\n", {"one", "", "two"}},
    {"\r\r\n", {"\r"}},          // only the CR right before the LF ends the line
    {"end\r", {"end\r"}},        // a CR at the end of the file stays
    {"a\rb\r\n\r\n", {"a\rb", ""}},
    {std::string("nul\0byte\r\n", 10), {std::string("nul\0byte", 8)}},
};

TEST_F(TextLinesTest, ReadsTheLinesTextInFileReads) {
  int n = 0;
  for (const SplitCase& c : kSplitCases) {
    const fs::path file = dir_ / ("case" + std::to_string(n++));
    Put(file, c.bytes);
    auto lines = ReadTextLinesBytes(file);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, c.lines) << testing::PrintToString(c.bytes);
    std::vector<std::string> streamed;
    TextInFile in(file);
    for (std::string line; in.ReadLine(line);) streamed.push_back(line);
    EXPECT_EQ(streamed, c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(TextLinesTest, ReadsAFileLargerThanOneReadBuffer) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; i < 20000; ++i) {
    expected.push_back("line " + std::to_string(i) + "　計");
    bytes += "line " + std::to_string(i) + "\x81\x40\x8C\x76\r\n";
  }
  const fs::path file = dir_ / "large.txt";
  Put(file, bytes);
  auto lines = ReadTextLinesUtf8(file);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, expected);
  ASSERT_TRUE(WriteTextLinesUtf8(dir_ / "again.txt", expected));
  EXPECT_EQ(Bytes(dir_ / "again.txt"), bytes);
}

TEST_F(TextLinesTest, NamesTheLineThatIsNotCp932) {
  const fs::path file = dir_ / "broken.txt";
  Put(file, "one\r\n\x8C\x76\r\nthree \x81\r\nfour\r\n");
  auto lines = ReadTextLinesUtf8(file);
  ASSERT_FALSE(lines);
  EXPECT_NE(lines.error().find("line 3 is not CP932"), std::string::npos) << lines.error();
  EXPECT_FALSE(ReadTextLinesUtf8(dir_ / "missing.txt"));
  EXPECT_FALSE(ReadTextLinesBytes(dir_ / "missing.txt"));
}

// The lines read as UTF-8 are the lines read as bytes, each converted; a
// line that ends in the first byte of a double-byte character is not text,
// whatever line end or next line follows it.
TEST_F(TextLinesTest, ReadsAsUtf8EachLineTheBytesReadConverted) {
  int n = 0;
  for (const SplitCase& c : kSplitCases) {
    const fs::path file = dir_ / ("sound" + std::to_string(n++));
    Put(file, c.bytes + "\x8C\x76\x81\x40x\r\n\r\n\x82\xA0");
    auto bytes = ReadTextLinesBytes(file);
    auto lines = ReadTextLinesUtf8(file);
    ASSERT_TRUE(bytes && lines) << testing::PrintToString(c.bytes);
    std::vector<std::string> converted;
    for (const std::string& line : *bytes) converted.push_back(*Cp932ToUtf8(line));
    EXPECT_EQ(*lines, converted) << testing::PrintToString(c.bytes);
  }
  const char* const kEnds[] = {"\n", "\r\n", "\r"};
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (const char* end : kEnds) {
      const fs::path file = dir_ / "lead.txt";
      Put(file, "one\r\ntwo" + std::string(1, static_cast<char>(lead)) + end + "three\r\n");
      int notText = 0;
      auto lines = ReadTextLinesUtf8(file, &notText);
      EXPECT_FALSE(lines) << lead << testing::PrintToString(end);
      EXPECT_EQ(notText, 2) << lead << testing::PrintToString(end);
    }
  }
}

// A line end inside a line is written as CR LF like every other, as
// TextOutFile writes it.
TEST_F(TextLinesTest, WritesEveryLineEndAsCrLf) {
  const std::vector<std::string> lines = {"a\nb", "", "計\n", "end"};
  ASSERT_TRUE(WriteTextLinesUtf8(dir_ / "utf8.txt", lines));
  EXPECT_EQ(Bytes(dir_ / "utf8.txt"), "a\r\nb\r\n\r\n\x8C\x76\r\n\r\nend\r\n");
  ASSERT_TRUE(WriteTextLinesBytes(dir_ / "bytes.txt", {"a\nb", "", "\x8C\x76\n", "end"}));
  EXPECT_EQ(Bytes(dir_ / "bytes.txt"), "a\r\nb\r\n\r\n\x8C\x76\r\n\r\nend\r\n");
  ASSERT_TRUE(WriteTextLinesBytes(dir_ / "none.txt", {}));
  EXPECT_EQ(Bytes(dir_ / "none.txt"), "");
}

TEST_F(TextLinesTest, RefusedLineLeavesTheOldFile) {
  const fs::path file = dir_ / "kept.txt";
  Put(file, "old\r\n");
  auto written = WriteTextLinesUtf8(file, {"fine", "emoji \xF0\x9F\x98\x80"});
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("line 2 holds a character outside CP932"), std::string::npos);
  EXPECT_EQ(Bytes(file), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// The views of the lines are the lines read as strings, for text in ASCII
// alone (kept as read) and text with double-byte characters (converted),
// and a damaged line is named as ReadTextLinesUtf8 names it.
TEST_F(TextLinesTest, ViewsOfTheLinesAreTheLinesReadAsStrings) {
  int n = 0;
  for (const SplitCase& c : kSplitCases) {
    for (const std::string& tail : {std::string(), std::string("\x8C\x76\x81\x40x\r\n\r\n\x82\xA0")}) {
      const fs::path file = dir_ / ("views" + std::to_string(n++));
      Put(file, c.bytes + tail);
      auto lines = ReadTextLinesUtf8(file);
      auto views = ReadTextLinesUtf8Views(file);
      ASSERT_TRUE(lines && views) << testing::PrintToString(c.bytes + tail);
      EXPECT_EQ(std::vector<std::string>(views->lines.begin(), views->lines.end()), *lines)
          << testing::PrintToString(c.bytes + tail);
    }
  }
  ExpectDamageNamedAsTheLinesReaderNamesIt(
      [](const fs::path& path, int* notText) { return ReadTextLinesUtf8Views(path, notText); });
}

std::vector<std::string> LinesOf(const Utf8Text& text) {
  std::vector<std::string> lines;
  std::string_view rest = text.text();
  for (std::string_view line; TakeTextLine(rest, line);) lines.emplace_back(line);
  return lines;
}

// The whole text, taken line by line, gives the lines ReadTextLinesUtf8
// reads and says how many there are: for ASCII text alone (the file's own
// bytes), text with double-byte characters (converted) and an empty file; a
// damaged line is named as ReadTextLinesUtf8 names it.
TEST_F(TextLinesTest, WholeTextTakenLineByLineIsTheLinesRead) {
  int n = 0;
  for (const SplitCase& c : kSplitCases) {
    for (const std::string& tail : {std::string(), std::string("\x8C\x76\x81\x40x\r\n\r\n\x82\xA0")}) {
      const std::string bytes = c.bytes + tail;
      const fs::path file = dir_ / ("whole" + std::to_string(n++));
      Put(file, bytes);
      auto lines = ReadTextLinesUtf8(file);
      auto text = ReadTextUtf8(file);
      ASSERT_TRUE(lines && text) << testing::PrintToString(bytes);
      EXPECT_EQ(LinesOf(*text), *lines) << testing::PrintToString(bytes);
      EXPECT_EQ(text->LineCount(), lines->size()) << testing::PrintToString(bytes);
    }
  }
  // Moved, the text stays where it was.
  Put(dir_ / "moved.txt", "one\r\ntwo\r\n");
  auto read = ReadTextUtf8(dir_ / "moved.txt");
  ASSERT_TRUE(read);
  const char* at = read->text().data();
  Utf8Text moved = std::move(*read);
  EXPECT_EQ(moved.text().data(), at);
  EXPECT_EQ(moved.text(), "one\r\ntwo\r\n");

  ExpectDamageNamedAsTheLinesReaderNamesIt(
      [](const fs::path& path, int* notText) { return ReadTextUtf8(path, notText); });
}

// Lines of a few hundred kilobytes, with two-byte characters on every line
// and so across every block boundary, make the same file whether they are
// written as one text, in pieces as they come, or as a list of lines.
TEST_F(TextLinesTest, TextWrittenInPiecesIsTheFileOfItsLines) {
  std::vector<std::string> lines;
  std::string text;
  for (int i = 0; i < 30000; ++i) {
    lines.push_back(std::to_string(i) + "　計算" + std::string(static_cast<std::size_t>(i % 7), ' '));
    text += lines.back() + "\n";
  }
  lines.push_back(std::string(100000, 'x') + "計");  // one line longer than a block
  text += lines.back() + "\n";
  ASSERT_TRUE(WriteTextLinesUtf8(dir_ / "lines.txt", lines));
  ASSERT_TRUE(WriteTextUtf8(dir_ / "text.txt", text));
  {
    Utf8LinesOutFile pieces(dir_ / "pieces.txt");
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', std::min(at + 5000, text.size() - 1)) + 1;
      pieces.Write(std::string_view(text).substr(at, end - at));
      at = end;
    }
    ASSERT_TRUE(pieces.Commit());
  }
  const std::string expected = Bytes(dir_ / "lines.txt");
  EXPECT_GT(expected.size(), 3u * 65536u);
  EXPECT_EQ(Bytes(dir_ / "text.txt"), expected);
  EXPECT_EQ(Bytes(dir_ / "pieces.txt"), expected);
}

// A line outside CP932 far into the text (a later block) is named by its
// number in the whole file, with the words of WriteTextLinesUtf8, and the
// old file stays with no temporary file beside it.
TEST_F(TextLinesTest, ARefusedLineInALaterPieceIsNamedAndLeavesTheOldFile) {
  std::vector<std::string> lines(20000, "0123456789　計");
  lines[15000] = "emoji \xF0\x9F\x98\x80";
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const fs::path file = dir_ / "kept.txt";
  Put(file, "old\r\n");
  auto asLines = WriteTextLinesUtf8(file, lines);
  ASSERT_FALSE(asLines);
  EXPECT_NE(asLines.error().find("line 15001 holds a character outside CP932"), std::string::npos);
  auto asText = WriteTextUtf8(file, text);
  ASSERT_FALSE(asText);
  EXPECT_EQ(asText.error(), asLines.error());
  {
    Utf8LinesOutFile pieces(file);
    pieces.Write(std::string_view(text).substr(0, 17 * 10000));
    EXPECT_TRUE(pieces.Good());
    pieces.Write(std::string_view(text).substr(17 * 10000));
    EXPECT_FALSE(pieces.Good());
    auto committed = pieces.Commit();
    ASSERT_FALSE(committed);
    EXPECT_EQ(committed.error(), asLines.error());
  }
  EXPECT_EQ(Bytes(file), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace dravik::platform
