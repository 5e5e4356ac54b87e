#include "viewer/qt/pdf_writer.h"

#include "viewer/report_layout.h"

#include <QFont>
#include <QPainterPath>
#include <QString>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>

namespace dravik::viewer {
namespace {

// PDF points per figure unit, and the A4 sheet in points.
constexpr double kPointsPerUnit = kMillimetresPerUnit / 25.4 * 72.0;
constexpr double kSheetWidth = kPaperWidth * kPointsPerUnit;
constexpr double kSheetHeight = kPaperHeight * kPointsPerUnit;
// Type 3 fonts address 256 glyphs each.
constexpr int kCodesPerFont = 256;

// As the screen draws them (page_renderer.cpp): the em box's descent, the
// size of sub- and superscripts, pen and border widths.
constexpr double kPdfDescent = 0.12;
constexpr double kPdfScriptSize = 0.6;
// The baseline of a run's glyphs below the foot of its box of height
// `charHeight` (y down): normal glyphs fill the box, subscripts sit low and
// superscripts high.
double PdfBaseline(Script script, double charHeight) {
  const double size = script == Script::Normal ? charHeight : charHeight * kPdfScriptSize;
  if (script == Script::Sub) return 0.05 * charHeight - kPdfDescent * size;
  if (script == Script::Super) return -(1.0 + 0.02) * charHeight + size - kPdfDescent * size;
  return -kPdfDescent * charHeight;
}
// How far a script's glyphs stand below the line's baseline, in ems of the
// line's size (negative: above).
double PdfScriptDrop(Script script) { return PdfBaseline(script, 1.0) - PdfBaseline(Script::Normal, 1.0); }
// The whole font size a run of `charHeight` is printed in.
int PdfFontSize(double charHeight) { return std::max(1, static_cast<int>(std::lround(charHeight))); }
double PdfPenWidth(int pen) { return std::max(pen, 1) * 0.1 / kMillimetresPerUnit; }
double PdfBorderWidth(int code) {
  static const double widths[] = {0, 0.15, 0.35, 0.6};
  return widths[std::clamp(code, 1, 3)] / kMillimetresPerUnit;
}

// A number as PDF writes it: at most `decimals` decimals (three unless a
// number needs more, as the page scale does), no trailing zeros.
void Put(std::string& out, double value, int decimals = 3) {
  // Half a unit of the last decimal, by decimals: a page writes millions of
  // numbers, and pow() took some 7 % of the PDF's time.
  static constexpr double kHalfLast[] = {0.5, 0.05, 5e-3, 5e-4, 5e-5, 5e-6, 5e-7, 5e-8, 5e-9, 5e-10};
  decimals = std::clamp(decimals, 0, static_cast<int>(std::size(kHalfLast)) - 1);
  if (std::abs(value) < kHalfLast[decimals]) value = 0;
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) {
    out += '0';
  } else {
    char* last = end;
    while (last > text && last[-1] == '0') --last;
    if (last > text && last[-1] == '.') --last;
    out.append(text, last);
  }
  out += ' ';
}

std::string Hex(const std::u16string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (char16_t c : text) {
    for (int shift = 12; shift >= 0; shift -= 4) hex += digits[(c >> shift) & 15];
  }
  return hex;
}

std::u16string Utf16(const std::string& utf8) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
}

// The zlib stream of `data` into `packed`, through one compressor whose
// tables (some 256 KiB) and room are kept from stream to stream; false when
// zlib fails.
bool Deflate(z_stream& zip, const std::string& data, std::string& packed) {
  if (deflateReset(&zip) != Z_OK) return false;
  const uLong bound = deflateBound(&zip, static_cast<uLong>(data.size()));
  if (packed.size() < bound) packed.resize(bound);
  zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zip.avail_in = static_cast<uInt>(data.size());
  zip.next_out = reinterpret_cast<Bytef*>(packed.data());
  zip.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&zip, Z_FINISH) != Z_STREAM_END) return false;
  packed.resize(zip.total_out);
  return true;
}

}  // namespace

// The content stream of one page, in figure units from the top-left corner
// of the body with y down, as the page is laid out.
class PdfFile::Painter : public PagePainter {
 public:
  Painter(PdfFile& file, std::string& out) : file_(file), out_(out) {}

  void Text(const PageText& t) override {
    if (t.charHeight <= 0 || t.charWidth <= 0 || t.glyphs.empty()) return;
    // Every run is set at its line's size on its line's baseline, so that a
    // reader takes sub- and superscripts as part of their word and line;
    // their codes draw the glyphs smaller and lowered or raised (GlyphForm).
    const int fontSize = PdfFontSize(t.charHeight);
    const double size = fontSize;
    PdfFile::GlyphForm form;
    double baseline = PdfBaseline(Script::Normal, t.charHeight);
    if (t.script != Script::Normal) {
      form.script = t.script;
      form.lineSize = fontSize;
      form.scriptSize = PdfFontSize(t.charHeight * kPdfScriptSize);
      // The glyphs' own baseline where the screen draws it, less the drop
      // their codes give them at this font size: the line's baseline, but
      // for a fraction of the size's rounding.
      baseline = PdfBaseline(t.script, t.charHeight) - PdfScriptDrop(t.script) * size;
    }
    const double h = t.charWidth / t.charHeight;
    const double angle = t.angle * std::numbers::pi / 180.0;
    const double cs = std::cos(angle), sn = std::sin(angle);
    // A point of the run's own frame (x along the baseline, y down) on the page.
    auto at = [&](double x, double y, double& px, double& py) {
      px = t.x + h * x * cs + y * sn;
      py = t.y - h * x * sn + y * cs;
    };
    out_ += "BT\n";
    int font = -1;
    bool open = false;  // a string is being written
    double x = 0;
    // Every code advances by its slot, its glyph centred in it (GlyphForm),
    // so that the characters of a run follow one another with no gap a
    // reader would take for a blank; only a run whose size is no whole font
    // size places each character apart.
    bool flowing = false;
    auto closeString = [&] {
      if (open) out_ += "> Tj\n";
      open = false;
    };
    auto moveTo = [&](double lx) {
      closeString();
      double px, py;
      at(lx, baseline, px, py);
      Put(out_, h * cs);
      Put(out_, -h * sn);
      Put(out_, -sn);
      Put(out_, -cs);
      Put(out_, px);
      Put(out_, py);
      out_ += "Tm\n";
    };
    for (const Glyph& g : t.glyphs) {
      const double slot = g.columns * t.charHeight / 2;
      form.columns = g.columns;
      const Code& code = file_.CodeOf(g.utf8, form);
      const double advance = code.advance * fontSize;
      const bool fits = std::abs(advance - slot) < 1e-3 * slot;
      if (!fits || !flowing) moveTo(fits ? x : x + (slot - advance) / 2);
      flowing = fits;
      if (code.font != font) {
        closeString();
        font = code.font;
        out_ += "/F" + std::to_string(font) + " ";
        Put(out_, size);
        out_ += "Tf\n";
        usedFonts_.push_back(font);
      }
      if (!open) out_ += "<";
      open = true;
      static const char digits[] = "0123456789ABCDEF";
      out_ += digits[code.code >> 4];
      out_ += digits[code.code & 15];
      x += slot;
    }
    closeString();
    out_ += "ET\n";
  }

  void Border(const PageBorder& b) override {
    Stroke(PdfBorderWidth(b.code), 2, 0, false);
    Segment(b.x1, b.y1, b.x2, b.y2);
  }

  void Line(const PageLine& l) override {
    Stroke(PdfPenWidth(l.pen), l.dashed ? 0 : 1, 1, l.dashed);
    Segment(l.x1, l.y1, l.x2, l.y2);
  }

  void Arc(const PageArc& a) override {
    Stroke(PdfPenWidth(a.pen), 1, 0, false);
    Curve(a.cx, a.cy, a.radius, a.start, a.sweep, false);
  }

  void Circle(const PageCircle& c) override {
    Stroke(PdfPenWidth(c.pen), 2, 2, false);
    Curve(c.cx, c.cy, c.radius, 0, 360, true);
  }

  std::vector<int> usedFonts_;

 private:
  void Stroke(double width, int cap, int join, bool dashed) {
    if (width != width_) {
      Put(out_, width);
      out_ += "w\n";
      width_ = width;
    }
    if (cap != cap_) {
      out_ += std::to_string(cap) + " J\n";
      cap_ = cap;
    }
    if (join != join_) {
      out_ += std::to_string(join) + " j\n";
      join_ = join;
    }
    if (dashed != dashed_ || (dashed && dashWidth_ != width)) {
      out_ += "[";
      if (dashed) {
        Put(out_, 8 * width);
        Put(out_, 4 * width);
      }
      out_ += "] 0 d\n";
      dashed_ = dashed;
      dashWidth_ = width;
    }
  }

  void Segment(double x1, double y1, double x2, double y2) {
    Put(out_, x1);
    Put(out_, y1);
    out_ += "m ";
    Put(out_, x2);
    Put(out_, y2);
    out_ += "l S\n";
  }

  // An arc of Bézier curves of at most 90 degrees each; angles counter-
  // clockwise as seen on the page, where y runs down.
  void Curve(double cx, double cy, double r, double start, double sweep, bool close) {
    const int parts = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90.0 - 1e-9)));
    const double step = sweep / parts * std::numbers::pi / 180.0;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = start * std::numbers::pi / 180.0;
    auto point = [&](double angle, double& x, double& y) {
      x = cx + r * std::cos(angle);
      y = cy - r * std::sin(angle);
    };
    double x0, y0;
    point(a, x0, y0);
    Put(out_, x0);
    Put(out_, y0);
    out_ += "m\n";
    for (int p = 0; p < parts; ++p) {
      const double b = a + step;
      const double x1 = cx + r * (std::cos(a) - k * std::sin(a)), y1 = cy - r * (std::sin(a) + k * std::cos(a));
      const double x2 = cx + r * (std::cos(b) + k * std::sin(b)), y2 = cy - r * (std::sin(b) - k * std::cos(b));
      double x3, y3;
      point(b, x3, y3);
      for (double v : {x1, y1, x2, y2, x3, y3}) Put(out_, v);
      out_ += "c\n";
      a = b;
    }
    out_ += close ? "h S\n" : "S\n";
  }

  PdfFile& file_;
  std::string& out_;
  double width_ = -1;
  int cap_ = -1, join_ = -1;
  bool dashed_ = false;
  double dashWidth_ = 0;
};

PdfFile::PdfFile(std::FILE* out) : out_(out), zip_(std::make_unique<z_stream>()) {
  // The fastest level: a large pier's figures are tens of megabytes of
  // content, and the gain of the slower levels on them is small.
  if (deflateInit(zip_.get(), Z_BEST_SPEED) != Z_OK) zip_.reset();
  QFont font(QStringLiteral("Noto Sans Mono CJK JP"));
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(1000);
  font.setHintingPreference(QFont::PreferNoHinting);
  font_ = QRawFont::fromFont(font);
  font_.setPixelSize(font_.unitsPerEm() > 0 ? font_.unitsPerEm() : 1000);
  unitsPerEm_ = font_.pixelSize();
  const char header[] = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  offset_ += static_cast<long long>(std::fwrite(header, 1, sizeof header - 1, out_));
  pageTree_ = NewObject();
}

PdfFile::~PdfFile() {
  if (zip_) deflateEnd(zip_.get());
}

int PdfFile::NewObject() {
  offsets_.push_back(-1);
  return static_cast<int>(offsets_.size());
}

void PdfFile::BeginObject(int object) {
  offsets_[static_cast<std::size_t>(object - 1)] = offset_;
  const std::string head = std::to_string(object) + " 0 obj\n";
  offset_ += static_cast<long long>(std::fwrite(head.data(), 1, head.size(), out_));
}

void PdfFile::WriteStream(int object, const std::string& dictionary, const std::string& data) {
  packed_.resize(packed_.capacity());
  if (!zip_ || !Deflate(*zip_, data, packed_)) failed_ = true;
  BeginObject(object);
  const std::string head = "<< " + dictionary + " /Filter /FlateDecode /Length " + std::to_string(packed_.size()) +
                           " >>\nstream\n";
  const std::string_view tail = "\nendstream\nendobj\n";
  std::size_t written = std::fwrite(head.data(), 1, head.size(), out_);
  written += std::fwrite(packed_.data(), 1, packed_.size(), out_);
  written += std::fwrite(tail.data(), 1, tail.size(), out_);
  if (written != head.size() + packed_.size() + tail.size()) failed_ = true;
  offset_ += static_cast<long long>(written);
}

int PdfFile::GlyphProc(unsigned glyph, const GlyphForm& form, double* bounds, double* width) {
  auto found = glyphs_.find({glyph, form});
  if (found == glyphs_.end()) {
    const double advance = font_.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
    // The outline in glyph units with y up; a script's outline scaled to
    // its printed size, centred in its slot and moved down or up.
    double scale = 1, dx = 0, dy = 0;
    Proc proc;
    proc.width = advance;
    if (form.script != Script::Normal && form.lineSize > 0) {
      scale = static_cast<double>(form.scriptSize) / form.lineSize;
      dy = -PdfScriptDrop(form.script) * unitsPerEm_;
    }
    if (form.columns > 0) {
      proc.width = form.columns * unitsPerEm_ / 2;
      dx = (proc.width - advance * scale) / 2;
    }
    auto put = [&](std::string& out, double x, double y) {
      Put(out, dx + scale * x);
      Put(out, dy - scale * y);
    };
    const QPainterPath path = font_.pathForGlyph(glyph);
    const QRectF box = path.boundingRect();
    proc.bounds[0] = dx + scale * box.left();
    proc.bounds[1] = dy - scale * box.bottom();
    proc.bounds[2] = dx + scale * box.right();
    proc.bounds[3] = dy - scale * box.top();
    std::string ops;
    Put(ops, proc.width);
    ops += "0 ";
    for (double v : proc.bounds) Put(ops, v);
    ops += "d1\n";
    for (int k = 0; k < path.elementCount(); ++k) {
      const QPainterPath::Element e = path.elementAt(k);
      if (e.isMoveTo()) {
        if (k > 0) ops += "h\n";
        put(ops, e.x, e.y);
        ops += "m\n";
      } else if (e.isLineTo()) {
        put(ops, e.x, e.y);
        ops += "l\n";
      } else if (e.isCurveTo() && k + 2 < path.elementCount()) {
        for (int j = 0; j < 3; ++j) put(ops, path.elementAt(k + j).x, path.elementAt(k + j).y);
        ops += "c\n";
        k += 2;
      }
    }
    if (path.elementCount() > 0) ops += "h f\n";
    proc.object = NewObject();
    WriteStream(proc.object, "", ops);
    found = glyphs_.emplace(std::make_pair(glyph, form), proc).first;
  }
  std::copy(std::begin(found->second.bounds), std::end(found->second.bounds), bounds);
  *width = found->second.width;
  return found->second.object;
}

const PdfFile::Code& PdfFile::CodeOf(const std::string& utf8, const GlyphForm& form) {
  auto found = codes_.find({utf8, form});
  if (found != codes_.end()) return found->second;
  if (fonts_.empty() || static_cast<int>(fonts_.back().procs.size()) == kCodesPerFont) {
    fonts_.emplace_back();
    fonts_.back().object = NewObject();
    // Code 0 of every font is the half-width blank: a reader that cannot
    // know a Type 3 font's size takes it from the width of the font's first
    // glyph as half an em, and so sizes the text as printed.
    const Code blank = AddCode(" ", kBlankForm);
    if (utf8 == " " && form == kBlankForm) return codes_.emplace(std::make_pair(utf8, form), blank).first->second;
  }
  return codes_.emplace(std::make_pair(utf8, form), AddCode(utf8, form)).first->second;
}

PdfFile::Code PdfFile::AddCode(const std::string& utf8, const GlyphForm& form) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const QList<quint32> glyphs = font_.glyphIndexesForString(text);
  const unsigned glyph = glyphs.isEmpty() ? 0 : glyphs.front();
  Type3Font& font = fonts_.back();
  double b[4];
  double width = 0;
  const int proc = GlyphProc(glyph, form, b, &width);
  if (font.procs.empty()) {
    font.left = b[0], font.bottom = b[1], font.right = b[2], font.top = b[3];
  } else {
    font.left = std::min(font.left, b[0]), font.bottom = std::min(font.bottom, b[1]);
    font.right = std::max(font.right, b[2]), font.top = std::max(font.top, b[3]);
  }
  Code code;
  code.font = static_cast<int>(fonts_.size()) - 1;
  code.code = static_cast<int>(font.procs.size());
  code.advance = width / unitsPerEm_;
  font.procs.push_back(proc);
  font.texts.push_back(utf8);
  font.widths.push_back(width);
  return code;
}

void PdfFile::AddPage(const Page& page) {
  // The buffers keep their room from page to page.
  std::string& content = content_;
  content.clear();
  // Figure units from the top-left corner of the body, y down. The scale
  // (0.1133858 points a unit) keeps all its digits: three would shrink the
  // body by a third of a percent, 0.6 mm across the page.
  Put(content, kPointsPerUnit, 7);
  content += "0 0 ";
  Put(content, -kPointsPerUnit, 7);
  Put(content, kBodyLeft * kPointsPerUnit);
  Put(content, kSheetHeight - kBodyTop * kPointsPerUnit);
  content += "cm\n";
  Painter painter(*this, content);
  PaintPage(page, painter);
  const int stream = NewObject();
  WriteStream(stream, "", content);
  content.clear();

  std::vector<int> used = painter.usedFonts_;
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  std::string fonts;
  for (int f : used) {
    fonts += "/F" + std::to_string(f) + " " + std::to_string(fonts_[static_cast<std::size_t>(f)].object) + " 0 R ";
  }
  const int object = NewObject();
  BeginObject(object);
  std::string text = "<< /Type /Page /Parent " + std::to_string(pageTree_) + " 0 R /MediaBox [0 0 ";
  Put(text, kSheetWidth);
  Put(text, kSheetHeight);
  text += "] /Resources << /Font << " + fonts + ">> >> /Contents " + std::to_string(stream) + " 0 R >>\nendobj\n";
  offset_ += static_cast<long long>(std::fwrite(text.data(), 1, text.size(), out_));
  pages_.push_back(object);
}

void PdfFile::WriteObject(int object, const std::string& body) {
  BeginObject(object);
  const std::string text = body + "\nendobj\n";
  const std::size_t written = std::fwrite(text.data(), 1, text.size(), out_);
  if (written != text.size()) failed_ = true;
  offset_ += static_cast<long long>(written);
}

void PdfFile::WriteOutlineEntry(const OpenEntry& e, int next) {
  auto ref = [](int object) { return std::to_string(object) + " 0 R"; };
  std::string body = "<< /Title <FEFF" + Hex(Utf16(e.title)) + "> /Parent " + ref(e.parent);
  if (e.prev) body += " /Prev " + ref(e.prev);
  if (next) body += " /Next " + ref(next);
  if (e.first) body += " /First " + ref(e.first) + " /Last " + ref(e.last) + " /Count -" + std::to_string(e.descendants);
  body += " /Dest [" + ref(pages_[static_cast<std::size_t>(e.page)]) + " /XYZ null null null] >>";
  WriteObject(e.object, body);
}

void PdfFile::AddOutlineEntry(const OutlineEntry& entry) {
  if (entry.page < 0 || entry.page >= static_cast<int>(pages_.size())) return;
  if (!outlineRoot_) outlineRoot_ = NewObject();
  // The entries at its level or deeper close: the last of them, the
  // shallowest, is its previous sibling.
  while (!openEntries_.empty() && openEntries_.back().level >= entry.level) {
    const OpenEntry closed = std::move(openEntries_.back());
    openEntries_.pop_back();
    const bool sibling = openEntries_.empty() || openEntries_.back().level < entry.level;
    if (sibling) {
      // The new entry's object is made before the closed one is written,
      // which names it as its next.
      OpenEntry e{NewObject(), entry.level, entry.title, entry.page, 0, 0, 0, 0, 0};
      WriteOutlineEntry(closed, e.object);
      e.prev = closed.object;
      e.parent = openEntries_.empty() ? outlineRoot_ : openEntries_.back().object;
      if (openEntries_.empty()) {
        rootLast_ = e.object;
        ++rootCount_;
      } else {
        openEntries_.back().last = e.object;
      }
      for (OpenEntry& a : openEntries_) ++a.descendants;
      openEntries_.push_back(std::move(e));
      return;
    }
    WriteOutlineEntry(closed, 0);
  }
  OpenEntry e{NewObject(), entry.level, entry.title, entry.page, 0, 0, 0, 0, 0};
  if (openEntries_.empty()) {
    e.parent = outlineRoot_;
    if (!rootFirst_) rootFirst_ = e.object;
    rootLast_ = e.object;
    ++rootCount_;
  } else {
    OpenEntry& parent = openEntries_.back();
    e.parent = parent.object;
    if (!parent.first) parent.first = e.object;
    parent.last = e.object;
  }
  for (OpenEntry& a : openEntries_) ++a.descendants;
  openEntries_.push_back(std::move(e));
}

bool PdfFile::Finish(const std::string& title) {
  while (!openEntries_.empty()) {
    const OpenEntry closed = std::move(openEntries_.back());
    openEntries_.pop_back();
    WriteOutlineEntry(closed, 0);
  }
  // Each code maps back to the character printed with it.
  for (const Type3Font& font : fonts_) {
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
    for (std::size_t first = 0; first < font.texts.size(); first += 100) {
      const std::size_t last = std::min(font.texts.size(), first + 100);
      cmap += std::to_string(last - first) + " beginbfchar\n";
      for (std::size_t c = first; c < last; ++c) {
        char code[8];
        std::snprintf(code, sizeof code, "<%02X>", static_cast<unsigned>(c));
        cmap += std::string(code) + " <" + Hex(Utf16(font.texts[c])) + ">\n";
      }
      cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    const int toUnicode = NewObject();
    WriteStream(toUnicode, "", cmap);

    std::string procs, names, widths;
    for (std::size_t c = 0; c < font.procs.size(); ++c) {
      procs += "/g" + std::to_string(c) + " " + std::to_string(font.procs[c]) + " 0 R ";
      names += "/g" + std::to_string(c) + " ";
      Put(widths, font.widths[c]);
    }
    // The em box as the page sets it (kPdfDescent below the baseline), so
    // that a reader's glyph boxes are a line high and no higher.
    const int descriptor = NewObject();
    std::string metrics = "<< /Type /FontDescriptor /FontName /DravikMono" + std::to_string(descriptor) +
                          " /Flags 32 /ItalicAngle 0 /FontBBox [";
    for (double v : {font.left, font.bottom, font.right, font.top}) Put(metrics, std::round(v));
    metrics += "] /Ascent ";
    Put(metrics, std::round((1.0 - kPdfDescent) * unitsPerEm_));
    metrics += "/Descent ";
    Put(metrics, -std::round(kPdfDescent * unitsPerEm_));
    metrics += "/CapHeight ";
    Put(metrics, std::round((1.0 - kPdfDescent) * unitsPerEm_));
    metrics += "/StemV 80 >>";
    WriteObject(descriptor, metrics);
    std::string body = "<< /Type /Font /Subtype /Type3 /FontBBox [";
    for (double v : {font.left, font.bottom, font.right, font.top}) Put(body, std::round(v));
    body += "] /FontMatrix [";
    Put(body, 1.0 / unitsPerEm_);
    body += "0 0 ";
    Put(body, 1.0 / unitsPerEm_);
    body += "0 0] /CharProcs << " + procs + ">> /Encoding << /Type /Encoding /Differences [0 " + names +
            "] >> /FirstChar 0 /LastChar " + std::to_string(font.procs.size() - 1) + " /Widths [" + widths +
            "] /Resources << >> /FontDescriptor " + std::to_string(descriptor) + " 0 R /ToUnicode " +
            std::to_string(toUnicode) + " 0 R >>";
    WriteObject(font.object, body);
  }

  std::string kids;
  for (int p : pages_) kids += std::to_string(p) + " 0 R ";
  WriteObject(pageTree_, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");

  // The outline's root (its entries are written as they close): the top
  // level shows, the levels below it open on demand.
  if (outlineRoot_) {
    auto ref = [](int object) { return std::to_string(object) + " 0 R"; };
    WriteObject(outlineRoot_, "<< /Type /Outlines /First " + ref(rootFirst_) + " /Last " + ref(rootLast_) + " /Count " +
                           std::to_string(rootCount_) + " >>");
  }
  const int catalog = NewObject();
  WriteObject(catalog, "<< /Type /Catalog /Pages " + std::to_string(pageTree_) + " 0 R" +
                           (outlineRoot_ ? " /Outlines " + std::to_string(outlineRoot_) + " 0 R /PageMode /UseOutlines" : "") +
                     " >>");
  const int info = NewObject();
  WriteObject(info, "<< /Creator (dravik-viewer) /Title <FEFF" + Hex(Utf16(title)) + "> >>");

  const long long xref = offset_;
  std::string table = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  // Written a thousand entries or so at a time, never held whole.
  for (std::size_t k = 0; k < offsets_.size(); ++k) {
    const long long o = offsets_[k];
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", std::max(o, 0LL));
    if (o < 0) failed_ = true;
    table += entry;
    if (table.size() >= 20000) {
      if (std::fwrite(table.data(), 1, table.size(), out_) != table.size()) failed_ = true;
      table.clear();
    }
  }
  table += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(catalog) +
           " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  if (std::fwrite(table.data(), 1, table.size(), out_) != table.size()) failed_ = true;
  return !failed_;
}

}  // namespace dravik::viewer
