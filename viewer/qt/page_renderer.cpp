#include "viewer/qt/page_renderer.h"

#include <QFont>
#include <QFontMetricsF>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include <QHash>

#include "platform/stale_temporary_files.h"
#include "viewer/qt/pdf_writer.h"

namespace dravik::viewer {
namespace {

// The font's em box stands 0.88 em above its baseline and 0.12 em below;
// the layout gives the whole box, so the glyphs' baseline is raised by 0.12.
constexpr double kDescent = 0.12;
// Sub- and superscript glyphs are this much of the normal size.
constexpr double kScriptSize = 0.6;

// Pen widths in figure units: pen w is w × 0.1 mm; the border codes thin,
// medium and heavy 0.15, 0.35 and 0.6 mm.
double PenWidth(int pen) { return std::max(pen, 1) * 0.1 / kMillimetresPerUnit; }
double BorderWidth(int code) {
  static const double widths[] = {0, 0.15, 0.35, 0.6};
  return widths[std::clamp(code, 1, 3)] / kMillimetresPerUnit;
}

// The font at one pixel size with the advances of the characters drawn in
// it so far: a page draws thousands of characters in a handful of sizes.
struct SizedFont {
  explicit SizedFont(int pixelSize) : font(QStringLiteral("Noto Sans Mono CJK JP")), metrics(font) {
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    metrics = QFontMetricsF(font);
  }
  double Advance(const QString& text) {
    auto found = advances.constFind(text);
    if (found == advances.constEnd()) found = advances.insert(text, metrics.horizontalAdvance(text));
    return *found;
  }
  QFont font;
  QFontMetricsF metrics;
  QHash<QString, double> advances;
};

SizedFont& FontOfSize(double size) {
  static std::map<int, std::unique_ptr<SizedFont>> fonts;
  const int pixels = std::max(1, static_cast<int>(std::lround(size)));
  auto& font = fonts[pixels];
  if (!font) font = std::make_unique<SizedFont>(pixels);
  return *font;
}

}  // namespace

QtPagePainter::QtPagePainter(QPainter& painter) : painter_(painter) {}

void QtPagePainter::Text(const PageText& t) {
  if (t.charHeight <= 0 || t.charWidth <= 0) return;
  const double scale = t.script == Script::Normal ? 1.0 : kScriptSize;
  const double size = t.charHeight * scale;
  // The glyphs' baseline inside the run's box: normal glyphs fill it,
  // subscripts sit low and superscripts high.
  double baseline = -kDescent * t.charHeight;
  if (t.script == Script::Sub) baseline = 0.05 * t.charHeight - kDescent * size;
  if (t.script == Script::Super) baseline = -(1.0 + 0.02) * t.charHeight + size - kDescent * size;

  painter_.save();
  painter_.translate(t.x, t.y);
  painter_.rotate(-t.angle);
  // A double-byte character is one em of the font: stretch to its width.
  painter_.scale(t.charWidth / t.charHeight, 1.0);
  SizedFont& font = FontOfSize(size);
  painter_.setFont(font.font);
  painter_.setPen(Qt::black);
  // Characters whose advance is their slot (the font's half- and full-width
  // glyphs) are drawn together; any other is centred in its own slot.
  QString batch;
  double batchStart = 0;
  double x = 0;
  auto flush = [&] {
    if (!batch.isEmpty()) painter_.drawText(QPointF(batchStart, baseline), batch);
    batch.clear();
  };
  for (const Glyph& g : t.glyphs) {
    const double slot = g.columns * size / 2 / scale;
    const QString text = QString::fromUtf8(g.utf8.data(), static_cast<qsizetype>(g.utf8.size()));
    const double advance = font.Advance(text);
    if (t.script == Script::Normal && std::abs(advance - slot) < 1e-3 * slot) {
      if (batch.isEmpty()) batchStart = x;
      batch += text;
    } else {
      flush();
      painter_.drawText(QPointF(x + (slot - advance) / 2, baseline), text);
    }
    x += slot;
  }
  flush();
  painter_.restore();
}

void QtPagePainter::Border(const PageBorder& b) {
  QPen pen(Qt::black, BorderWidth(b.code), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.drawLine(QPointF(b.x1, b.y1), QPointF(b.x2, b.y2));
}

void QtPagePainter::Line(const PageLine& l) {
  QPen pen(Qt::black, PenWidth(l.pen), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (l.dashed) {
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({8, 4});
  }
  painter_.setPen(pen);
  painter_.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
}

void QtPagePainter::Arc(const PageArc& a) {
  painter_.setPen(QPen(Qt::black, PenWidth(a.pen), Qt::SolidLine, Qt::RoundCap));
  painter_.setBrush(Qt::NoBrush);
  const QRectF box(a.cx - a.radius, a.cy - a.radius, 2 * a.radius, 2 * a.radius);
  painter_.drawArc(box, static_cast<int>(std::lround(a.start * 16)), static_cast<int>(std::lround(a.sweep * 16)));
}

void QtPagePainter::Circle(const PageCircle& c) {
  painter_.setPen(QPen(Qt::black, PenWidth(c.pen)));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(QPointF(c.cx, c.cy), c.radius, c.radius);
}

void RenderPage(QPainter& painter, const QRectF& paper, const Page& page) {
  painter.save();
  painter.fillRect(paper, Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(paper.topLeft());
  painter.scale(paper.width() / kPaperWidth, paper.height() / kPaperHeight);
  painter.translate(kBodyLeft, kBodyTop);
  QtPagePainter pagePainter(painter);
  PaintPage(page, pagePainter);
  painter.restore();
}

Status WritePdf(Report& report, const QString& file) {
  if (report.PageCount() == 0) return Fail("no pages to write");
  // A temporary file beside the target replaces it only when complete.
  // It is named as the other programs name theirs, so that one a killed
  // run leaves in the program folder goes with theirs when the next
  // calculation starts.
  const std::filesystem::path target = file.toStdString();
  std::filesystem::path temp;
  const int fd = platform::CreateTemporaryFileFor(target, temp);
  if (fd < 0) return Fail(target.string() + ": " + std::strerror(errno));
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    const int error = errno;
    ::close(fd);
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return Fail(target.string() + ": " + std::strerror(error));
  }
  bool written = false;
  Status outline;
  {
    PdfFile pdf(out);
    for (int k = 0; k < report.PageCount(); ++k) pdf.AddPage(report.DrawPage(k));
    // The outline entry by entry, never held whole; a table of contents
    // its file did not keep whole writes no PDF at all, never one with its
    // outline cut short.
    outline = report.ForEachContentsEntry(
        [&pdf](const HeadingInfo& heading) { pdf.AddOutlineEntry({heading.title, heading.page, heading.level}); });
    written = outline && pdf.Finish(report.chapters.empty() ? std::string() : report.chapters.front().jobTitle);
  }
  written = std::fflush(out) == 0 && written;
  written = std::fclose(out) == 0 && written;
  std::error_code error;
  if (written) std::filesystem::rename(temp, target, error);
  if (!written || error) {
    std::filesystem::remove(temp, error);
    if (!outline) return Fail(target.string() + ": the PDF cannot be written: " + outline.error());
    return Fail(target.string() + ": the PDF cannot be written");
  }
  return {};
}

}  // namespace dravik::viewer
