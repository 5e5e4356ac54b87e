/*
 * Turns each drawing call into a DrawRecord appended to one log, and answers questions about a
 * picture from that log. DrawingLog writes the records in drawing order, and a record's place in
 * the log serves as its drawing order later. RecordingCanvas registers the log as its device and
 * reads it back by kind, by text, as printed lines or, in ForRules, as the shapes visible since
 * the last Clear. ForRules measures recorded texts again through GlyphsOf, which keeps its results
 * in a table shared by all canvases.
 */
#include "kelvane/ui/common/recording_canvas.h"

#include <QHash>
#include <unordered_map>
#include <cstdio>

#include "kelvane/ui/common/application_setup.h"

namespace dravik::kelvane::ui {

// Clearing adds a record and removes none, so earlier pictures stay in the log until Reset;
// ForRules looks for the last Clear to find where the current picture starts.
void DrawingLog::Clear(const QColor& back) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Clear;
  r.color = back;
  records_.push_back(r);
}

void DrawingLog::Line(QPointF from, QPointF to, const StrokeStyle& pen) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Line;
  r.a = from;
  r.b = to;
  r.color = pen.color;
  r.width = pen.width;
  r.style = pen.style;
  records_.push_back(r);
}

void DrawingLog::Box(const QRectF& rect, const StrokeStyle& pen, const QColor& fill) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Box;
  // QRectF::bottomRight is left plus width and top plus height, so the two corners span the full
  // box: x 10 with width 20 gives 30.
  r.a = rect.topLeft();
  r.b = rect.bottomRight();
  r.color = pen.color;
  r.fill = fill;
  r.width = pen.width;
  records_.push_back(r);
}

void DrawingLog::Ellipse(QPointF centre, double radiusX, double radiusY, const StrokeStyle& pen, const QColor& fill) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Ellipse;
  r.a = centre;
  // The radii travel in `b` as a plain pair, not as a position; ForRules reads them back as
  // r.b.x() and r.b.y().
  r.b = QPointF(radiusX, radiusY);
  r.color = pen.color;
  r.fill = fill;
  r.width = pen.width;
  records_.push_back(r);
}

void DrawingLog::Text(QPointF topLeft, const QString& text, const QFont& font, const QColor& color) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Text;
  r.a = topLeft;
  r.text = text;
  r.color = color;
  // Of the font, the size in points and the bold flag are kept; GlyphsOf rebuilds a font from
  // these two, so a text drawn with another family or in italics would be measured without them.
  r.fontSize = font.pointSizeF();
  r.bold = font.bold();
  records_.push_back(r);
}

void DrawingLog::Point(QPointF at, const QColor& color) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Point;
  r.a = at;
  r.color = color;
  records_.push_back(r);
}

void DrawingLog::Polygon(const std::vector<QPointF>& points, const StrokeStyle& pen, const QColor& fill) {
  DrawRecord r;
  r.kind = DrawRecord::Kind::Polygon;
  r.points = points;
  // front() needs at least one corner; with none, `a` stays at the origin and the record is still
  // logged.
  if (!points.empty()) r.a = points.front();
  r.color = pen.color;
  r.fill = fill;
  r.width = pen.width;
  records_.push_back(r);
}

std::string DrawRecord::ToString() const {
  // Indexed by the value of Kind, so the names must follow the order of the enumerators; a new
  // kind needs its name at the same place.
  static const char* const names[] = {"Clear", "Line", "Box", "Ellipse", "Text", "Point", "Polygon"};
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%s (%.1f, %.1f) (%.1f, %.1f) %s", names[static_cast<int>(kind)], a.x(), a.y(),
                b.x(), b.y(), color.name().toStdString().c_str());
  // Text is appended to the string and not printed into the buffer, so a long text is not cut at
  // 256 bytes.
  std::string s = buffer;
  if (fill.isValid()) s += " fill " + fill.name().toStdString();
  if (kind == Kind::Text) s += " \"" + text.toStdString() + "\"";
  return s;
}

std::vector<DrawRecord> RecordingCanvas::Of(DrawRecord::Kind kind) const {
  std::vector<DrawRecord> found;
  for (const DrawRecord& r : Records())
    if (r.kind == kind) found.push_back(r);
  return found;
}

std::vector<DrawRecord> RecordingCanvas::TextsEqual(const QString& text) const {
  std::vector<DrawRecord> found;
  for (const DrawRecord& r : Records())
    if (r.kind == DrawRecord::Kind::Text && r.text == text) found.push_back(r);
  return found;
}

namespace {

// The glyphs of a recorded text as the canvas measured them when it placed
// it, in twips.
QRectF GlyphsOf(const DrawRecord& r) {
  // Position is left out of the key because the widths do not depend on it; equal texts at
  // different places share one entry.
  struct Key {
    double points;
    bool bold;
    QString text;
    bool operator==(const Key&) const = default;
  };
  // Hashes the same three fields that equality compares; a field added to Key must be added here
  // too, or texts that differ in it will crowd the same bucket.
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept { return qHashMulti(0, k.points, k.bold, k.text); }
  };
  struct Widths {
    double full, leading, trailing, height;
  };
  // Lives for the whole process and has no lock, so calls must not run on several threads at once.
  static std::unordered_map<Key, Widths, KeyHash> known;
  Key key{r.fontSize, r.bold, r.text};
  auto found = known.find(key);
  if (found == known.end()) {
    // Bounds the memory: once the table has passed 16384 entries it is emptied before the next one
    // goes in. `found` is assigned anew just below, so the clearing leaves no stale iterator in
    // use.
    if (known.size() > (1u << 14)) known.clear();
    QFont font = JapaneseFont(r.fontSize);
    font.setBold(r.bold);
    const QString trimmed = r.text.trimmed();
    // Splits the text into leading blanks, glyphs and trailing blanks. For two blanks, "AB" and
    // one blank, lead is 2, left(2) gives the leading blanks and mid(4) the last one. A text of
    // blanks alone has lead 0, so all of it counts as trailing.
    const qsizetype lead = trimmed.isEmpty() ? 0 : r.text.indexOf(trimmed);
    found = known
                .emplace(key, Widths{TextWidthTwips(font, r.text), TextWidthTwips(font, r.text.left(lead)),
                                     TextWidthTwips(font, r.text.mid(lead + trimmed.size())), TextHeightTwips(font)})
                .first;
  }
  const Widths& w = found->second;
  return TextInk(r.a, r.text, w.height, w.full, w.leading, w.trailing);
}

FigurePoint Point(QPointF p) { return {p.x(), p.y()}; }

}  // namespace

// Works in two passes: the first finds the last Clear and its colour, the second sorts the records
// after it into texts, lines, covers and rings. Without a Clear, `first` stays 0 and `back`
// invalid, so the whole log is used and every colour counts as seen.
FigureRecords RecordingCanvas::ForRules() const {
  FigureRecords out;
  out.width = AreaWidthTwips();
  out.height = AreaHeightTwips();
  const std::vector<DrawRecord>& records = Records();
  std::size_t first = 0;
  QColor back;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].kind == DrawRecord::Kind::Clear) {
      first = i + 1;
      back = records[i].color;
    }
  // A line in the background's colour is not seen.
  auto seen = [&](const QColor& c) { return !back.isValid() || c != back; };
  for (std::size_t i = first; i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    // The index in the whole log, not in the picture, so shapes of different kinds can be compared
    // for which was drawn later.
    const int order = static_cast<int>(i);
    switch (r.kind) {
      case DrawRecord::Kind::Text: {
        const QRectF ink = GlyphsOf(r);
        if (ink.isEmpty()) break;
        out.texts.push_back({r.text.trimmed().toStdString(), {ink.left(), ink.top(), ink.right(), ink.bottom()}, order});
        break;
      }
      case DrawRecord::Kind::Line:
        if (seen(r.color)) out.lines.push_back({Point(r.a), Point(r.b), order});
        break;
      case DrawRecord::Kind::Box: {
        // A fill counts as a cover even in the background's colour, since it still hides what was
        // drawn before it; hence this comes before the test of the outline's colour.
        if (r.fill.isValid()) out.covers.push_back({{r.a.x(), r.a.y(), r.b.x(), r.b.y()}, order});
        if (!seen(r.color)) break;
        const QPointF c[4] = {r.a, QPointF(r.b.x(), r.a.y()), r.b, QPointF(r.a.x(), r.b.y())};
        // The remainder joins the last corner to the first. Corners (10, 20) and (30, 50) give a
        // top side from (10, 20) to (30, 20), then the right, bottom and left sides, all four with
        // the box's order.
        for (int k = 0; k < 4; ++k) out.lines.push_back({Point(c[k]), Point(c[(k + 1) % 4]), order});
        break;
      }
      case DrawRecord::Kind::Ellipse: {
        // Unlike a box, an ellipse filled in the background's colour counts as unfilled, and is
        // dropped when its outline is unseen as well.
        const bool filled = r.fill.isValid() && seen(r.fill);
        if (seen(r.color) || filled) out.rings.push_back({Point(r.a), r.b.x(), r.b.y(), filled, order});
        break;
      }
      case DrawRecord::Kind::Polygon:
        if (!seen(r.color)) break;
        // Closes the outline like the box above: three corners give three lines, and no corners
        // give none.
        for (std::size_t k = 0; k < r.points.size(); ++k)
          out.lines.push_back({Point(r.points[k]), Point(r.points[(k + 1) % r.points.size()]), order});
        break;
      default:
        break;
    }
  }
  // A tag's number is the count of records before it. With the last Clear at index 5, `first` is
  // 6: a tag set just before that Clear has 5 and is dropped, one set just after has 6 and is
  // kept.
  for (const auto& [tag, before] : log_.Tags())
    if (before >= first) out.tags.push_back(tag);
  return out;
}

std::string RecordingCanvas::Dump() const {
  std::string s;
  for (const DrawRecord& r : Records()) s += r.ToString() + "\n";
  return s;
}

}  // namespace dravik::kelvane::ui
