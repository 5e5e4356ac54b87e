#pragma once
// The rules every figure keeps, checked on what a recording canvas logged
// while the figure was drawn: the lines, the texts with the boxes of their
// glyphs, the picture's edges, and what the figure said it draws (the levels
// it must name, the values it shows, the dimension chains with their values).
// A figure says so through tags (Canvas::TagLevel and the others), never
// through its pixels: a level and a text of the same value are matched by
// their text, and whether the text names the level is decided here from
// where both stand.
//
// The rules:
// - every level line in view carries its value in view, beside it (the line
//   passes through or just under or over the text's height, a few labels'
//   width off its end at most) or tied to it by a leader (a line from the
//   text's edge to the level line); a leader that crosses other lines on
//   its way (a pile, the deck) ends in a dot on the level line;
// - the texts of levels stand in the order of their levels: of two texts one
//   over the other, the higher names the higher level (by value, so two
//   levels on one pixel row are ordered too);
// - a level's text tied by a leader stands in its level's band: no other
//   level's line spanning the text runs between the text's middle and the
//   side of its own level (a lower level's line over it, a higher one's
//   under it);
// - no text is crossed by a line (a pile's ring or disc included), covers
//   another text or stands past the picture's edge;
// - every value of a dimension chain in view is shown beside its own span:
//   across the span's middle on its line (centred within the span, or past
//   the chain's end beside it), tied to that middle by a leader,
//   or, for a span at either end of the chain, on the line past the span's
//   inner end, out to or past the chain's end; a run of equal spans may carry one value, "count@spacing", beside
//   it. A value not shown is marked: its chain says so over its span and,
//   where the chain names its mark, the mark stands beside the run of values
//   left out (or past the chain's end the run reaches);
// - the figure's note on values left out (the 模式図's note, the pile plan's
//   legend of its marks) stands exactly when a value in view is left out.
//
// No Qt: lengths are twips of the drawing area, texts UTF-8.

#include <set>
#include <string>
#include <vector>

namespace dravik::kelvane::ui {

struct FigurePoint {
  double x = 0.0, y = 0.0;
};

struct FigureBox {
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// What a figure says it draws, in twips of its drawing area.
struct FigureTag {
  enum class Kind {
    // A level the figure names: `text` its value as printed, the line from
    // `a` to `b` (a level line, or a point where a = b: a tip, a joint's end).
    Level,
    // A value shown somewhere in `area` (a soil layer's values between two
    // piles): `a` the point whose being in view puts the value in view.
    Value,
    // A value of the dimension chain `group` measuring from `a` to `b`; no
    // text for a span of length 0 (two rows at one place), which shows
    // nothing and ends a run of equal spans.
    ChainValue,
    // A mark of the chain `group` saying its values from `a` to `b` are left
    // out (too short a span to hold them); `text` the mark printed beside
    // them, none where the figure prints no mark of its own.
    ChainLeftOut,
    // The text `text` is the figure's note on values left out.
    Note,
  };
  Kind kind = Kind::Level;
  std::string text;
  FigurePoint a, b;
  FigureBox area;
  int group = 0;
};

struct FigureText {
  std::string text;  // trimmed of blanks
  FigureBox ink;     // the glyphs
  int order = 0;     // in drawing order among all records
};

struct FigureLine {
  FigurePoint a, b;
  int order = 0;
  // The stroke's width where it is wider than a pixel (a thick pen on a
  // printed page); 0 for a hairline. The ink of a wide stroke reaches half
  // of it either side of the line.
  double width = 0.0;
};

// A circle or ellipse (a pile's marker): its outline crosses a text as a
// line does; filled, no text stands on it.
struct FigureRing {
  FigurePoint centre;
  double radiusX = 0.0, radiusY = 0.0;
  bool filled = false;
  int order = 0;
};

// The records of one picture.
struct FigureRecords {
  double width = 0.0, height = 0.0;  // the drawing area
  std::vector<FigureText> texts;
  std::vector<FigureLine> lines;
  std::vector<FigureRing> rings;
  // Boxes filled with the background, which hide the lines drawn before.
  std::vector<std::pair<FigureBox, int>> covers;
  std::vector<FigureTag> tags;
};

enum class FigureRule {
  LevelUnnamed,
  LevelsOutOfOrder,
  TextCrossed,
  TextsOverlap,
  TextPastEdge,
  ChainValueMissing,
  NoteMissing,
  NoteNeedless,
  // A level unnamed in a zoomed view that the view one zoom step out about
  // the same centre names: zooming in shows less. Told by comparing two
  // views (the tools that walk the views), never by CheckFigure alone.
  LevelNamedOneStepOut,
  // A level's text tied to its line by a leader stands across another
  // level's line from its own height: a higher level's text under a lower
  // level's line where that line spans the text, or a lower one's over a
  // higher one's.
  TiedAcrossLevel,
};
inline constexpr int kFigureRuleCount = 10;
const char* FigureRuleName(FigureRule rule);

struct BrokenRule {
  FigureRule rule;
  std::string what;  // the text or the value
  FigurePoint at;    // where, twips
};

struct FigureRuleLimits {
  double pixel = 15.0;  // twips a pixel of the picture
  // How far off a level line's end a text beside it may stand (pixels).
  double besideReach = 48.0;
  // How far above or below a text's box its level line may pass (pixels).
  double besideHeight = 3.0;
  // How far under a point level (a tip) a text standing across it may
  // start (pixels): a value centred under the point it names.
  double underPoint = 7.0;
  // How near a leader's ends come to the text and to the line (pixels).
  double leaderTouch = 1.5;
  // How near its end at the level a leader may cross other lines (pixels):
  // those meeting at the level's point (its pile's outline, zoomed wide)
  // are what it points at. Farther on, a leader through a line ends in a
  // dot of at most `dotRadius` pixels on the level.
  double leaderEndZone = 8.0;
  double dotRadius = 3.0;
  // How far off its chain's line a value or mark may stand (pixels), and
  // how far past the chain's end the value of its end span.
  double chainReach = 60.0;
  // How far off its chain's line a value stands on it (pixels): farther,
  // under the ends of the extension lines, it reads as its span's only
  // where a leader ties it to the span's middle.
  double chainBeside = 6.0;
  // The size of a level's text (pixels) where the records hold no text
  // that reads a number to measure it on: its height, and the width of one
  // of its characters.
  double textHeight = 12.0;
  double charWidth = 6.0;
  // Pixels a level's text keeps clear of a line either side: the line's
  // own half pixel and the pixel of blank every text keeps.
  double lineClear = 1.5;
};

std::vector<BrokenRule> CheckFigure(const FigureRecords& records, const FigureRuleLimits& limits = {});

// How many levels and values in view the records leave out (unnamed, not
// shown, or marked left out of their chain): what the figure's note is for.
int ValuesLeftOut(const FigureRecords& records, const FigureRuleLimits& limits = {});

// A level of the value `value` lies in view and a text names it.
bool NamesLevelInView(const FigureRecords& records, const std::string& value, const FigureRuleLimits& limits = {});

// The figure's note on values left out is printed.
bool ShowsNote(const FigureRecords& records);

// The values of the levels in view that a text names.
std::set<std::string> LevelsNamedInView(const FigureRecords& records, const FigureRuleLimits& limits = {});

// Why a level in view stays unnamed, each told from what the records hold:
// - ThinBand: all along its part in view and a few labels' width past its
//   ends, the other levels next above and below it (lines, and points or
//   lines' ends within a few labels' width) stand closer together than a
//   level's text is high, so no text at its line stands clear of another
//   level's line or of the place that reads as naming another level;
// - NoGapBetweenPiles: along the same stretch at its height, the steep
//   lines (the piles' outlines) and the picture's edges leave no gap as
//   wide as its text;
// - AtTheEdge: its part in view lies within a text's height of the
//   picture's top or foot, or a text's width of its left or right side
//   (where the note on values left out and the edge take the room);
// - MaximumZoom: the view is zoomed in as far as it goes, so no zoom names
//   it (told by the view, not by the records);
// - Other: none of these.
// A level is put in the first of them that holds.
enum class UnnamedReason { ThinBand, NoGapBetweenPiles, AtTheEdge, MaximumZoom, Other };
inline constexpr int kUnnamedReasonCount = 5;
const char* UnnamedReasonName(UnnamedReason reason);

// ThinBand, NoGapBetweenPiles, AtTheEdge or Other for the level `unnamed` (a broken
// rule on a level of `records`).
UnnamedReason WhyUnnamed(const FigureRecords& records, const BrokenRule& unnamed,
                         const FigureRuleLimits& limits = {});

// The room a level left unnamed has, in pixels, measured on the records as
// WhyUnnamed measures it: the widest gap the steep lines (the piles'
// outlines) and the ends of where its text may stand leave at its height,
// against its text's width and that width with a clearance either side;
// and how near its part in view comes to the picture's top, foot, left and
// right side (all 0 where no part is in view).
struct LevelRoom {
  double widestGap = 0.0;
  double textWidth = 0.0, needed = 0.0;
  double toTop = 0.0, toFoot = 0.0, toLeft = 0.0, toRight = 0.0;
};
LevelRoom MeasuredRoom(const FigureRecords& records, const BrokenRule& unnamed, const FigureRuleLimits& limits = {});

}  // namespace dravik::kelvane::ui
