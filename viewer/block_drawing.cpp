#include "viewer/block_drawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/cp932.h"

namespace dravik::viewer {
namespace {

// The glyphs of a text as runs of one script, from column `column`.
void AddRuns(Page& page, const std::vector<Glyph>& glyphs, double x, double y, double charWidth,
             double charHeight, int angle) {
  const double radians = angle * std::numbers::pi / 180.0;
  const double ax = std::cos(radians), ay = -std::sin(radians);
  double advance = 0;
  for (std::size_t k = 0; k < glyphs.size();) {
    PageText run;
    run.x = x + advance * ax;
    run.y = y + advance * ay;
    run.charWidth = charWidth;
    run.charHeight = charHeight;
    run.angle = angle;
    run.script = glyphs[k].script;
    while (k < glyphs.size() && glyphs[k].script == run.script) {
      advance += glyphs[k].columns * charWidth / 2;
      run.glyphs.push_back(glyphs[k++]);
    }
    // Blanks draw nothing; a run of blanks only moves the next one.
    const bool blank = std::all_of(run.glyphs.begin(), run.glyphs.end(),
                                   [](const Glyph& g) { return g.utf8 == " " || g.utf8 == "\u3000"; });
    if (!blank) page.texts.push_back(std::move(run));
  }
}

int Digit(const std::string& code, std::size_t k) {
  if (k >= code.size() || code[k] < '0' || code[k] > '3') return 0;
  return code[k] - '0';
}

bool Joined(const TemplateRow& row, std::size_t c) {
  return c < row.texts.size() && row.texts[c] == "@";
}

}  // namespace

double PageText::Length() const {
  double length = 0;
  for (const Glyph& g : glyphs) length += g.columns * charWidth / 2;
  return length;
}

Rect PageText::Bounds() const {
  const double radians = angle * std::numbers::pi / 180.0;
  const double ax = std::cos(radians), ay = -std::sin(radians);  // along the baseline
  const double ux = -std::sin(radians), uy = -std::cos(radians);  // towards the top of the characters
  const double length = Length();
  const Point corners[4] = {{x, y},
                            {x + length * ax, y + length * ay},
                            {x + charHeight * ux, y + charHeight * uy},
                            {x + length * ax + charHeight * ux, y + length * ay + charHeight * uy}};
  Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Point& p : corners) {
    r.left = std::min(r.left, p.x);
    r.right = std::max(r.right, p.x);
    r.top = std::min(r.top, p.y);
    r.bottom = std::max(r.bottom, p.y);
  }
  auto clean = [](double v) { return std::round(v * 1e6) / 1e6; };
  return {clean(r.left), clean(r.top), clean(r.right), clean(r.bottom)};
}

std::string PageText::Utf8() const {
  std::string text;
  for (const Glyph& g : glyphs) text += g.utf8;
  return text;
}

Point PageArc::Middle() const {
  const double m = (start + sweep / 2) * std::numbers::pi / 180.0;
  return {cx + radius * std::cos(m), cy - radius * std::sin(m)};
}

bool DrawTextLine(Page& page, int line, int column, std::string_view cp932) {
  bool valid = true;
  const std::vector<Glyph> glyphs = Glyphs(cp932, &valid);
  AddRuns(page, glyphs, column * kColumnWidth, (line + 1) * kLineHeight, kLineHeight, kLineHeight, 0);
  return valid;
}

int TableColumns(const PageTemplate& table) {
  int columns = 2 * table.indent;
  for (int w : table.widths) columns += w;
  return columns;
}

void DrawTableRows(Page& page, const PageTemplate& table, const FieldValues& fields, int first, int count,
                   int line, bool closing) {
  const std::size_t n = table.widths.size();
  std::vector<double> edge(n + 1);
  edge[0] = 2 * table.indent * kColumnWidth;
  for (std::size_t c = 0; c < n; ++c) edge[c + 1] = edge[c] + table.widths[c] * kColumnWidth;

  // The border codes of each column's cell in each drawn row (a joined
  // column takes the code of the cell it belongs to) and where cells start.
  const int rows = count;
  std::vector<std::vector<std::string>> codes(static_cast<std::size_t>(rows), std::vector<std::string>(n, "0000"));
  std::vector<std::vector<bool>> starts(static_cast<std::size_t>(rows), std::vector<bool>(n, true));
  for (int r = 0; r < rows; ++r) {
    const int index = first + r;
    const TemplateRow& row = table.rows[static_cast<std::size_t>(index)];
    const bool last = index == static_cast<int>(table.rows.size()) - 1;
    const std::vector<std::string>& borders = (closing && last && table.closing) ? *table.closing : row.borders;
    std::string code = "0000";
    for (std::size_t c = 0; c < n; ++c) {
      const bool joined = c > 0 && Joined(row, c);
      starts[static_cast<std::size_t>(r)][c] = !joined;
      if (!joined) code = c < borders.size() && borders[c] != "@" ? borders[c] : std::string("0000");
      codes[static_cast<std::size_t>(r)][c] = code;
    }
  }
  for (int r = 0; r < rows; ++r) {
    const int index = first + r;
    const TemplateRow& row = table.rows[static_cast<std::size_t>(index)];
    // The cell texts, each aligned in its cell: 1 right, 2 left, 3 centre;
    // lower than the row and centred in it, clear of its rules (the page
    // moves them off a rule on one side only, KeepTextLinesOffRules).
    const double y = (line + r) * kLineHeight;
    const double foot = y + (kLineHeight + kCellTextHeight) / 2;
    for (std::size_t c = 0; c < n;) {
      std::size_t end = c + 1;
      while (end < n && Joined(row, end)) ++end;
      const std::string text = c < row.texts.size() ? FillFields(row.texts[c], fields) : std::string();
      const int width = static_cast<int>(std::lround((edge[end] - edge[c]) / kColumnWidth));
      const int used = VisibleColumns(text);
      const std::string align = c < row.align.size() ? row.align[c] : std::string("3");
      int offset = 0;
      if (align == "1") offset = width - used;
      else if (align == "2") offset = 0;
      else offset = (width - used) / 2;
      offset = std::max(offset, 0);
      // A text wider than its cell is set narrower to fit it, so that it
      // neither crosses the cell's edge nor runs into its neighbour.
      double charWidth = used > width && width > 0 ? kLineHeight * width / used : kLineHeight;
      const std::vector<Glyph> glyphs = Glyphs(text);
      double x = edge[c] + offset * kColumnWidth;
      // Its printed characters keep kCellTextMargin from the cell's rules
      // ("-0.0565" filling its cell right-aligned): a text that would come
      // closer is set narrower still, on the side of its alignment.
      int lead = 0, ink = 0, columns = 0;
      for (const Glyph& g : glyphs) {
        columns += g.columns;
        if (g.utf8 != " " && g.utf8 != "\u3000") {
          if (ink == 0) lead = columns - g.columns;
          ink = columns;
        }
      }
      const double inkLeft = x + lead * charWidth / 2, inkRight = x + ink * charWidth / 2;
      const double lo = edge[c] + kCellTextMargin, hi = edge[end] - kCellTextMargin;
      if (ink > lead && hi > lo && (inkLeft < lo || inkRight > hi)) {
        const double scale = std::min(1.0, (hi - lo) / (inkRight - inkLeft));
        const double inkWidth = (inkRight - inkLeft) * scale;
        double left = align == "1" ? inkRight - inkWidth
                      : align == "2" ? inkLeft
                                     : (inkLeft + inkRight - inkWidth) / 2;
        left = std::clamp(left, lo, hi - inkWidth);
        charWidth *= scale;
        x = left - lead * charWidth / 2;
      }
      AddRuns(page, glyphs, x, foot, charWidth, kCellTextHeight, 0);
      c = end;
    }
  }

  // Edges: left, bottom, right, top digits; the heavier code wins where two
  // cells share an edge.
  for (int r = 0; r < rows; ++r) {
    const std::size_t ri = static_cast<std::size_t>(r);
    const double top = (line + r) * kLineHeight, bottom = top + kLineHeight;
    for (std::size_t c = 0; c < n; ++c) {
      const std::string& code = codes[ri][c];
      // Vertical edge on the left of column c.
      if (starts[ri][c]) {
        int left = Digit(code, 0);
        if (c > 0) left = std::max(left, Digit(codes[ri][c - 1], 2));
        if (left > 0) page.borders.push_back({edge[c], top, edge[c], bottom, left});
      }
      if (c + 1 == n) {
        const int right = Digit(code, 2);
        if (right > 0) page.borders.push_back({edge[n], top, edge[n], bottom, right});
      }
      // Horizontal edges: the top of the first row, then each bottom.
      if (r == 0) {
        const int t = Digit(code, 3);
        if (t > 0) page.borders.push_back({edge[c], top, edge[c + 1], top, t});
      }
      int b = Digit(code, 1);
      if (r + 1 < rows) b = std::max(b, Digit(codes[ri + 1][c], 3));
      if (b > 0) page.borders.push_back({edge[c], bottom, edge[c + 1], bottom, b});
    }
  }
}

void DrawFigure(Page& page, const Figure& figure, const std::vector<FigureCommand>& commands, Point o,
                std::vector<Warning>& warnings) {
  // A large pier's figures are mostly lines, hundreds of thousands a page:
  // room for them at once rather than grown step by step.
  page.lines.reserve(page.lines.size() + static_cast<std::size_t>(std::count_if(
                                             commands.begin(), commands.end(),
                                             [](const FigureCommand& c) { return c.kind == 'L'; })));
  for (const FigureCommand& command : commands) {
    const std::vector<int>& v = command.numbers;
    switch (command.kind) {
      case 'L':
        page.lines.push_back({o.x + v[0], o.y + v[1], o.x + v[2], o.y + v[3], v[5], v[4] != 0});
        break;
      case 'K': {
        const std::vector<Glyph> glyphs = Glyphs(command.text);
        AddRuns(page, glyphs, o.x + v[0], o.y + v[1], v[2], v[3], v[4]);
        break;
      }
      case 'P': {
        // An arc centred on the second point from the first to the third,
        // counter-clockwise as seen on the page (y grows downwards).
        const double cx = o.x + v[2], cy = o.y + v[3];
        const double dx1 = v[0] - v[2], dy1 = v[1] - v[3];
        const double dx3 = v[4] - v[2], dy3 = v[5] - v[3];
        const double radius = std::hypot(dx1, dy1);
        if (radius == 0 || std::hypot(dx3, dy3) == 0) {
          warnings.push_back({figure.name, command.line, "malformed figure command: an arc without a radius"});
          break;
        }
        const double start = std::atan2(-dy1, dx1) * 180.0 / std::numbers::pi;
        double sweep = std::atan2(-dy3, dx3) * 180.0 / std::numbers::pi - start;
        while (sweep <= 0) sweep += 360;
        while (sweep > 360) sweep -= 360;
        page.arcs.push_back({cx, cy, radius, start, sweep, v[6]});
        break;
      }
      case 'A':
        page.circles.push_back({o.x + v[0], o.y + v[1], static_cast<double>(v[2]), v[3]});
        break;
    }
  }
}

void DrawMissingFrame(Page& page, int line, int lines, const std::string& name) {
  const double top = line * kLineHeight + 20, bottom = (line + lines) * kLineHeight - 20;
  const double left = 20, right = kBodyWidth - 20;
  page.lines.push_back({left, top, right, top, 2, true});
  page.lines.push_back({right, top, right, bottom, 2, true});
  page.lines.push_back({right, bottom, left, bottom, 2, true});
  page.lines.push_back({left, bottom, left, top, 2, true});
  DrawTextLine(page, line + lines / 2, 2, platform::Utf8ToCp932(name).value_or(name));
}

void MergeBorders(Page& page) {
  std::map<std::tuple<double, double, double, double>, int> heaviest;
  std::vector<PageBorder> merged;
  for (const PageBorder& b : page.borders) {
    const auto key = std::make_tuple(b.x1, b.y1, b.x2, b.y2);
    const auto found = heaviest.find(key);
    if (found == heaviest.end()) {
      heaviest.emplace(key, static_cast<int>(merged.size()));
      merged.push_back(b);
    } else {
      PageBorder& kept = merged[static_cast<std::size_t>(found->second)];
      kept.code = std::max(kept.code, b.code);
    }
  }
  page.borders = std::move(merged);
}

void KeepTextLinesOffRules(Page& page) {
  // The horizontal rules by the line boundary they lie on.
  std::map<long, std::vector<const PageBorder*>> rules;
  for (const PageBorder& b : page.borders)
    if (b.y1 == b.y2 && std::fmod(b.y1, kLineHeight) == 0) rules[std::lround(b.y1 / kLineHeight)].push_back(&b);
  auto ruleOver = [&](long boundary, double left, double right) {
    const auto found = rules.find(boundary);
    if (found == rules.end()) return false;
    for (const PageBorder* b : found->second)
      if (std::min(b->x1, b->x2) < right && std::max(b->x1, b->x2) > left) return true;
    return false;
  };
  auto boxDrawing = [](const Glyph& g) {
    return g.utf8.size() == 3 && static_cast<unsigned char>(g.utf8[0]) == 0xE2 &&
           (static_cast<unsigned char>(g.utf8[1]) == 0x94 || static_cast<unsigned char>(g.utf8[1]) == 0x95);
  };
  // The runs of box-drawing characters of each body line (by its foot): a
  // table drawn with them rules the line over it as a border does.
  std::map<long, std::vector<std::pair<double, double>>> drawn;
  for (const PageText& t : page.texts) {
    if (t.angle != 0 || t.charHeight != kLineHeight || std::fmod(t.y, kLineHeight) != 0) continue;
    if (std::any_of(t.glyphs.begin(), t.glyphs.end(), boxDrawing))
      drawn[std::lround(t.y / kLineHeight)].push_back({t.x, t.x + t.Length()});
  }
  auto drawnUnder = [&](long foot, double left, double right) {
    const auto found = drawn.find(foot + 1);
    if (found == drawn.end()) return false;
    for (const auto& [from, to] : found->second)
      if (from < right && to > left) return true;
    return false;
  };
  if (rules.empty() && drawn.empty()) return;
  // The body text lines (unturned runs a full line high on a line's foot):
  // whether a rule runs along their foot or their top, and whether they hold
  // rules of their own.
  struct LineState {
    bool ruledBelow = false, ruledAbove = false, drawsRules = false;
  };
  std::map<long, LineState> lines;
  auto bodyLine = [](const PageText& t) {
    return t.angle == 0 && t.charHeight == kLineHeight && std::fmod(t.y, kLineHeight) == 0;
  };
  for (const PageText& t : page.texts) {
    if (!bodyLine(t)) continue;
    const long foot = std::lround(t.y / kLineHeight);
    LineState& state = lines[foot];
    state.ruledBelow = state.ruledBelow || ruleOver(foot, t.x, t.x + t.Length()) || drawnUnder(foot, t.x, t.x + t.Length());
    state.ruledAbove = state.ruledAbove || ruleOver(foot - 1, t.x, t.x + t.Length());
    state.drawsRules = state.drawsRules || std::any_of(t.glyphs.begin(), t.glyphs.end(), boxDrawing);
  }
  const double room = kLineHeight - kCellTextHeight;
  for (PageText& t : page.texts) {
    if (!bodyLine(t)) continue;
    const LineState& state = lines[std::lround(t.y / kLineHeight)];
    if (!(state.ruledBelow || state.ruledAbove) || state.drawsRules) continue;
    // Away from the rule: a caption over a table to the top of its line
    // (its subscripts hang below it), a note under a table to its foot.
    if (state.ruledBelow && state.ruledAbove) {
      t.y -= room / 2;
    } else if (state.ruledBelow) {
      t.y -= room;
    }
    t.charHeight = kCellTextHeight;
  }
  // The cell texts, centred in their rows, likewise once every table of the
  // page has drawn its rules (a run of one-row tables rules each row from
  // the next): a row with a rule only under it (a caption row over a
  // table's head) to its top, a row with a rule only over it to its foot.
  std::map<long, std::pair<bool, bool>> rows;  // by row: ruled above, below
  auto cellText = [](const PageText& t) {
    return t.angle == 0 && t.charHeight == kCellTextHeight &&
           std::fmod(t.y - (kLineHeight + kCellTextHeight) / 2, kLineHeight) == 0;
  };
  for (const PageText& t : page.texts) {
    if (!cellText(t)) continue;
    const long row = std::lround((t.y - (kLineHeight + kCellTextHeight) / 2) / kLineHeight);
    auto& [above, below] = rows[row];
    above = above || ruleOver(row, t.x, t.x + t.Length());
    below = below || ruleOver(row + 1, t.x, t.x + t.Length());
  }
  for (PageText& t : page.texts) {
    if (!cellText(t)) continue;
    const auto [above, below] = rows[std::lround((t.y - (kLineHeight + kCellTextHeight) / 2) / kLineHeight)];
    if (below && !above) t.y -= room / 2;
    if (above && !below) t.y += room / 2;
  }
}

}  // namespace dravik::viewer
