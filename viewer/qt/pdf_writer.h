#pragma once
// The viewer's own PDF: pages written to the file one at a time as they are
// drawn, so that memory stays flat whatever the page count. Text is set in
// the monospaced CJK font as Type 3 fonts of the glyph outlines, each code
// mapped back to exactly the character printed (a font that shares one
// glyph among several code points cannot say which was meant), and the
// report's numbered headings become the document's outline.

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QRawFont>

#include "platform/result.h"
#include "viewer/page.h"

struct z_stream_s;

namespace dravik::viewer {

// One outline entry: its title (UTF-8), the 0-based page it opens and its
// level (0 at the top; an entry belongs to the nearest one before it of a
// lower level).
struct OutlineEntry {
  std::string title;
  int page = 0;
  int level = 0;
};

class PdfFile {
 public:
  // Writes to `out`, which stays open until Finish.
  explicit PdfFile(std::FILE* out);
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // Draws the page as the next page of the file.
  void AddPage(const Page& page);
  // The fonts, the page tree, the outline, the catalogue and the cross
  // reference; false when a write failed.
  bool Finish(const std::vector<OutlineEntry>& outline, const std::string& title);

 private:
  struct Code {
    int font = 0;
    int code = 0;
    double advance = 0;  // in ems
  };
  struct Type3Font {
    int object = 0;
    std::vector<int> procs;           // object of each code's glyph
    std::vector<std::string> texts;   // UTF-8 of each code
    std::vector<double> widths;       // glyph units
    double left = 0, bottom = 0, right = 0, top = 0;
  };
  class Painter;

  int NewObject();
  void BeginObject(int object);
  void WriteStream(int object, const std::string& dictionary, const std::string& data);
  const Code& CodeOf(const std::string& utf8);
  // The character as the next code of the last font.
  Code AddCode(const std::string& utf8);
  int GlyphProc(unsigned glyph, double* bounds);

  std::FILE* out_;
  long long offset_ = 0;
  bool failed_ = false;
  std::vector<long long> offsets_;  // of each object, 1-based; -1 not yet written
  std::vector<int> pages_;
  int pageTree_ = 0;
  QRawFont font_;
  double unitsPerEm_ = 1000;
  std::map<std::string, Code> codes_;
  std::map<unsigned, std::pair<int, std::vector<double>>> glyphs_;  // object and bounds
  std::vector<Type3Font> fonts_;
  std::string content_, packed_;
  std::unique_ptr<z_stream_s> zip_;
};

}  // namespace dravik::viewer
