#pragma once
// The viewer's own PDF: pages written to the file one at a time as they are
// drawn, so that memory stays flat whatever the page count. Text is set in
// the monospaced CJK font as Type 3 fonts of the glyph outlines, each code
// mapped back to exactly the character printed (a font that shares one
// glyph among several code points cannot say which was meant), and the
// report's numbered headings become the document's outline. Sub- and
// superscripts are set at the size and on the baseline of their line, as
// codes whose glyphs are drawn smaller, lowered or raised, inside their
// slot: a reader's text layer keeps them in their word and their line.

#include <compare>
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
  // The next entry of the outline, after the last page: each is written
  // as soon as the entries after it close it, so that the outline is never
  // held whole. An entry naming no page of the file is left out.
  void AddOutlineEntry(const OutlineEntry& entry);
  // The fonts, the page tree, the rest of the outline, the catalogue and
  // the cross reference; false when a write failed.
  bool Finish(const std::string& title);

 private:
  struct Code {
    int font = 0;
    int code = 0;
    double advance = 0;  // in ems
  };
  // How a code's glyph stands in its em: centred in a slot of `columns`
  // half-ems, which is its advance (a Greek letter, half an em wide in the
  // font, takes the two columns of a double-byte character, and the next
  // character follows it with no gap); a sub- or superscript glyph of
  // `scriptSize` set in a line of `lineSize` (both the whole font sizes
  // printed) and moved down or up. With no columns the glyph keeps the
  // font's advance.
  struct GlyphForm {
    Script script = Script::Normal;
    int scriptSize = 0, lineSize = 0, columns = 0;
    auto operator<=>(const GlyphForm&) const = default;
  };
  // The half-width blank, code 0 of every font.
  static constexpr GlyphForm kBlankForm{Script::Normal, 0, 0, 1};
  struct Type3Font {
    int object = 0;
    std::vector<int> procs;           // object of each code's glyph
    std::vector<std::string> texts;   // UTF-8 of each code
    std::vector<double> widths;       // glyph units
    double left = 0, bottom = 0, right = 0, top = 0;
  };
  class Painter;
  // An outline entry not yet written: its object, the entries it links to
  // (objects, 0 for none) and how many entries lie below it.
  struct OpenEntry {
    int object = 0;
    int level = 0;
    std::string title;
    int page = 0;
    int parent = 0;
    int prev = 0;
    int first = 0, last = 0;
    int descendants = 0;
  };
  void WriteOutlineEntry(const OpenEntry& entry, int next);
  void WriteObject(int object, const std::string& body);

  int NewObject();
  void BeginObject(int object);
  void WriteStream(int object, const std::string& dictionary, const std::string& data);
  const Code& CodeOf(const std::string& utf8, const GlyphForm& form);
  // The character as the next code of the last font.
  Code AddCode(const std::string& utf8, const GlyphForm& form);
  // The glyph's procedure object; its bounds and advance in glyph units.
  int GlyphProc(unsigned glyph, const GlyphForm& form, double* bounds, double* width);

  std::FILE* out_;
  long long offset_ = 0;
  bool failed_ = false;
  std::vector<long long> offsets_;  // of each object, 1-based; -1 not yet written
  std::vector<int> pages_;
  int pageTree_ = 0;
  QRawFont font_;
  double unitsPerEm_ = 1000;
  std::map<std::pair<std::string, GlyphForm>, Code> codes_;
  struct Proc {
    int object = 0;
    double bounds[4] = {};
    double width = 0;
  };
  std::map<std::pair<unsigned, GlyphForm>, Proc> glyphs_;
  std::vector<Type3Font> fonts_;
  // The outline: its root, the entries open to the next one, the root's
  // first and last entries and their count.
  int outlineRoot_ = 0;
  std::vector<OpenEntry> openEntries_;
  int rootFirst_ = 0, rootLast_ = 0, rootCount_ = 0;
  std::string content_, packed_;
  std::unique_ptr<z_stream_s> zip_;
};

}  // namespace dravik::viewer
