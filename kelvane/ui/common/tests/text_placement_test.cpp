// Texts of a figure never cover each other: the later one moves clear, the
// earlier keeps its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/common/recording_canvas.h"

namespace dravik::kelvane::ui {
namespace {

QRectF InkOf(const DrawRecord& r, double points = 9.0) {
  RecordingCanvas metrics(1, 1);
  metrics.SetFontSize(points);
  QFont font = metrics.CurrentFont();
  font.setBold(r.bold);
  const QString trimmed = r.text.trimmed();
  const qsizetype lead = r.text.indexOf(trimmed);
  return TextInk(r.a, r.text, TextHeightTwips(font), TextWidthTwips(font, r.text),
                 TextWidthTwips(font, r.text.left(lead)), TextWidthTwips(font, r.text.mid(lead + trimmed.size())));
}

TEST(TextPlacement, ALabelOnAnotherMovesTheShortestWayClearAndTheFirstStays) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.PrintAt(1500, 1500, "+3.200");
  c.PrintAt(1500, 1560, "-12.500");  // a third of a line lower: would cover the first
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].a, QPointF(1500, 1500));
  const QRectF first = InkOf(texts[0]), second = InkOf(texts[1]);
  EXPECT_FALSE(TextsCover(first, second)) << c.Dump();
  // Straight down, below the first with the gap: the nearest clear place.
  EXPECT_DOUBLE_EQ(texts[1].a.x(), 1500);
  EXPECT_DOUBLE_EQ(texts[1].a.y(), 1500 + 180 + TextPlacement::kGap);
}

TEST(TextPlacement, TextsThatOnlyTouchOrRedrawTheSameLabelStayAtTheirAnchors) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.PrintAt(300, 300, "第1行");
  c.SetCurrentX(300);
  c.Print("第2行");                    // the next line: touching, not covering
  c.PrintAt(300, 300, "第1行");        // the same label drawn again
  c.PrintAt(300, 300, "   ");          // blanks cover nothing
  const double right = 300 + c.TextWidth("第1行");
  c.PrintAt(right, 300, "続き");       // starts where the first ends
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].a, QPointF(300, 300));
  EXPECT_EQ(texts[1].a, QPointF(300, 480));
  EXPECT_EQ(texts[2].a, QPointF(300, 300));
  EXPECT_EQ(texts[3].a, QPointF(300, 300));
  EXPECT_EQ(texts[4].a, QPointF(right, 300));
}

// Texts kept apart: the next line, which only touches the first, is moved
// straight down clear of it, the gap kept and the gap of a moved text, and a text a gap away from a line it
// keeps off stays as near the line as without the gap. A text a whole gap
// from the others stays at its anchor; with the gap let go, touching texts
// stand again.
TEST(TextPlacement, TextsKeptApartKeepTheGapAndStandAsNearALineAsBefore) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.KeepTextsApart(TextPlacement::kGap);
  c.PrintAt(300, 300, "-10.000");
  c.PrintAt(300, 480, "-11.750");  // its cell touches the first's
  c.PrintAt(300, 480 + 180 + TextPlacement::kGap, "-13.500");  // the gap below the second
  c.Line(3000, 300, 3000, 2700);
  c.KeepTextsOffLine(3000, 300, 3000, 2700, 30);
  c.PrintAt(3030, 2000, "-20.000");  // its ink starts where the line's clearance ends
  c.KeepTextsApart(0.0);
  c.PrintAt(1500, 300, "-30.000");
  c.PrintAt(1500, 480, "-31.000");
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 6u) << c.Dump();
  EXPECT_EQ(texts[0].a, QPointF(300, 300));
  EXPECT_DOUBLE_EQ(texts[1].a.x(), 300);
  EXPECT_DOUBLE_EQ(texts[1].a.y(), 480 + 2 * TextPlacement::kGap);
  // Moved, the second now stands within the gap of the third's anchor: the
  // third moves on down.
  EXPECT_GE(InkOf(texts[2]).top() - InkOf(texts[1]).bottom(), TextPlacement::kGap - 1.5) << c.Dump();
  EXPECT_EQ(texts[3].a, QPointF(3030, 2000));
  EXPECT_EQ(texts[4].a, QPointF(1500, 300));
  EXPECT_EQ(texts[5].a, QPointF(1500, 480));
}

TEST(TextPlacement, APictureClearedOrPaintedOverHoldsNoTextToAvoid) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.PrintAt(600, 600, "旧い値");
  c.Cls();
  c.PrintAt(600, 600, "新しい値");
  c.Box(500, 500, 2500, 900, QColor(Qt::white), true);  // the value's field painted over
  c.PrintAt(600, 600, "次の値");
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  for (const DrawRecord& t : texts) EXPECT_EQ(t.a, QPointF(600, 600)) << t.ToString();
}

TEST(TextPlacement, AHeaderRunningIntoTheNextMovesAlongItsLine) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.PrintAt(1000, 200, "使用限界");
  const double width = c.TextWidth("使用限界");
  c.PrintAt(1000 + width - 60, 200, "疲労限界");  // runs 60 twips into the first
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(texts[1].a.y(), 200);
  EXPECT_DOUBLE_EQ(texts[1].a.x(), 1000 + width + TextPlacement::kGap);
}

TEST(TextPlacement, AMoveStaysInsideThePictureWhereItCan) {
  RecordingCanvas c(3000, 600);
  c.Cls();
  c.PrintAt(100, 400, "上");        // near the bottom edge
  c.PrintAt(100, 420, "下");        // straight down would leave the picture
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  const QRectF moved = InkOf(texts[1]);
  EXPECT_TRUE(QRectF(0, 0, 3000, 600).contains(moved)) << c.Dump();
  EXPECT_FALSE(TextsCover(InkOf(texts[0]), moved));
}

// A label that starts left of the picture and covers another there: the
// places straight below or above it stay partly outside, the one right of
// the other lies inside, and inside wins though it is farther.
TEST(TextPlacement, ALabelPartlyOutsideMovesInsideWhereItCan) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.PrintAt(-400, 1500, "-10.001");
  c.PrintAt(-400, 1560, "-10.002");
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  const double width = c.TextWidth("-10.001");
  ASSERT_GT(width, 400.0);  // the place right of the first is inside
  EXPECT_EQ(texts[0].a, QPointF(-400, 1500));
  EXPECT_DOUBLE_EQ(texts[1].a.x(), -400 + width + TextPlacement::kGap);
  EXPECT_DOUBLE_EQ(texts[1].a.y(), 1560);
}

// A label printed across a pile's outline moves off it, the shortest way.
TEST(TextPlacement, ALabelKeepsOffALineItWasToldToAvoid) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.Line(1500, 300, 1500, 2700);
  c.KeepTextsOffLine(1500, 300, 1500, 2700, 30);
  c.PrintAt(1400, 1000, "-10.000");
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  const QRectF ink = InkOf(texts[0]);
  EXPECT_TRUE(ink.left() >= 1530 || ink.right() <= 1470) << c.Dump();
  EXPECT_DOUBLE_EQ(texts[0].a.y(), 1000);  // along its line
  c.Cls();  // a new picture: nothing to avoid
  c.PrintAt(1400, 1000, "-10.000");
  EXPECT_EQ(c.Of(DrawRecord::Kind::Text).back().a, QPointF(1400, 1000));
}

// Labels of one width asked for at one anchor: each goes to the nearest
// clear place, a line (180 twips and the gap) below or above the stack, and
// of two equally near places the one beside the earlier label, below first.
TEST(TextPlacement, LabelsOnOneAnchorStackAlternatelyBelowAndAbove) {
  RecordingCanvas c(12000, 6000);
  c.Cls();
  for (const char* text : {"-10.001", "-10.002", "-10.003", "-10.004", "-10.005"}) c.PrintAt(6000, 3000, text);
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 5u);
  const double line = 180 + TextPlacement::kGap;
  const double expected[] = {3000, 3000 + line, 3000 - line, 3000 + 2 * line, 3000 - 2 * line};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    EXPECT_DOUBLE_EQ(texts[k].a.x(), 6000) << k;
    EXPECT_DOUBLE_EQ(texts[k].a.y(), expected[k]) << k;
  }
}

// A picture asked to hold far more labels than it has room for, over the
// pieces of lines they must keep off: none covers another or a line, every
// label drawn stands within reach of its anchor (straight up or down three
// lines, or across three lines beyond its width), and those with no clear
// place there are left out.
TEST(TextPlacement, APictureFullBeyondRoomStillHasNoTextOnAnother) {
  RecordingCanvas c(6000, 4000);
  c.Cls();
  for (int x = 1000; x <= 5000; x += 1000) c.KeepTextsOffLine(x, 200, x, 3800, 30);
  constexpr int kAsked = 600;
  auto anchor = [](int k) { return QPointF(300 + (k * 937) % 5000, 200 + (k * 613) % 3500); };
  for (int k = 0; k < kAsked; ++k) {
    // Anchors spread over the picture by a fixed rule, many on each other.
    c.PrintAt(anchor(k).x(), anchor(k).y(), QString("N=%1").arg(k));
  }
  const auto texts = c.Of(DrawRecord::Kind::Text);
  std::vector<QRectF> inks;
  for (const DrawRecord& t : texts) inks.push_back(InkOf(t));
  int inside = 0;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    if (QRectF(0, 0, 6000, 4000).contains(inks[i])) ++inside;
    const QPointF move = texts[i].a - anchor(texts[i].text.mid(2).toInt());
    const double line = inks[i].height();
    EXPECT_TRUE((move.x() == 0.0 && std::fabs(move.y()) <= 3 * line) ||
                (move.y() == 0.0 && std::fabs(move.x()) <= inks[i].width() + 3 * line))
        << texts[i].ToString() << " moved " << move.x() << ", " << move.y();
    for (int x = 1000; x <= 5000; x += 1000)
      EXPECT_FALSE(TextsCover(inks[i], QRectF(x - 30, 200, 60, 3600))) << texts[i].ToString();
    for (std::size_t j = i + 1; j < inks.size(); ++j)
      ASSERT_FALSE(TextsCover(inks[i], inks[j])) << texts[i].ToString() << " / " << texts[j].ToString();
  }
  // 4000 / 210 rows of about 400-twip labels between five lines: well
  // over a hundred fit; many of the rest find no room near their anchors.
  EXPECT_GT(inside, 100);
  EXPECT_LT(texts.size(), static_cast<std::size_t>(kAsked));
}

// A label across the bottom edge of a picture whose column is taken, on
// another label there: it goes into a gap of the column only where the gap
// holds it with the gap kept on both sides and lies within its reach (three
// lines, 540 twips); else it is not drawn, neither moved below the picture
// out of sight nor left cut at its edge. A label wholly below the picture
// is not brought into it.
TEST(TextPlacement, ALabelBesideATakenPictureMovesInsideOnlyIntoAGapThatHoldsIt) {
  const QRectF picture(0, 0, 3000, 1000);
  const QRectF first(100, 950, 400, 180), second(100, 990, 400, 180);
  struct Case {
    const char* name;
    std::vector<QRectF> taken;
    std::optional<QPointF> move;
  };
  // Into a gap from 450 to 750, above the lower block, the nearest of the
  // places inside: 750 - 30 - (990 + 180), the label from 540 to 720.
  const Case cases[] = {
      {"whole column taken", {QRectF(0, 0, 3000, 950)}, std::nullopt},
      {"gap of 200 twips", {QRectF(0, 0, 3000, 500), QRectF(0, 700, 3000, 250)}, std::nullopt},
      {"gap of 300 twips", {QRectF(0, 0, 3000, 450), QRectF(0, 750, 3000, 200)}, QPointF(0, -450)},
      // 600 - 30 - 1170 = -600 into the gap: beyond reach.
      {"gap of 300 twips beyond reach", {QRectF(0, 0, 3000, 300), QRectF(0, 600, 3000, 350)}, std::nullopt},
  };
  for (const Case& k : cases) {
    TextPlacement placement;
    for (const QRectF& block : k.taken) placement.AddObstacle(block);
    EXPECT_EQ(placement.Place(first, "1", picture), QPointF()) << k.name;
    EXPECT_EQ(placement.Place(second, "2", picture), k.move) << k.name;
    // Wholly below the picture, on the first: left out.
    EXPECT_EQ(placement.Place(QRectF(100, 1010, 400, 180), "3", picture), std::nullopt) << k.name;
  }
}

// PrintAt says whether the text was drawn: a caller that counts a level as
// named must not count one the canvas left out for want of room.
TEST(TextPlacement, PrintAtSaysWhetherTheTextWasDrawn) {
  RecordingCanvas c(6000, 3000);
  c.Cls();
  c.KeepTextsOnTheirLine(true);
  // A band across the whole picture: a text on its line there has nowhere
  // to move along it.
  c.KeepTextsOffLine(0, 1500, 6000, 1500, 400);
  EXPECT_TRUE(c.PrintAt(1000, 500, "-8.000"));
  EXPECT_FALSE(c.PrintAt(1000, 1450, "-10.000"));
  // On the first, moved along its line clear of it: drawn.
  EXPECT_TRUE(c.PrintAt(1100, 520, "-8.100"));
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "-8.000");
  EXPECT_EQ(texts[1].text, "-8.100");
  EXPECT_DOUBLE_EQ(texts[1].a.y(), 520);
}

// A level's elevation kept on its line moves only along it: onto another
// label, it goes right of that one, though the place below is nearer, and
// where its line is full within reach it is not drawn.
TEST(TextPlacement, ATextKeptOnItsLineMovesOnlyAlongIt) {
  const QRectF picture(0, 0, 6000, 3000);
  TextPlacement placement;
  EXPECT_EQ(placement.Place(QRectF(1000, 1000, 600, 180), "-10.000", picture, true), QPointF());
  EXPECT_EQ(placement.Place(QRectF(1100, 1020, 600, 180), "-10.100", picture, true), QPointF(530, 0));
  EXPECT_EQ(placement.Place(QRectF(1100, 1020, 600, 180), "-10.200", picture), QPointF(0, 190));
  // The line full from 0 to 5300, a clear place right of that 4300 on:
  // beyond reach (600 + 3 × 180).
  placement.AddObstacle(QRectF(0, 980, 990, 230));
  placement.AddObstacle(QRectF(2300, 980, 3000, 230));
  EXPECT_EQ(placement.Place(QRectF(1000, 1000, 600, 180), "-10.300", picture, true), std::nullopt);
  // Free to move up: above the second, 1020 - 30 - 1180.
  EXPECT_EQ(placement.Place(QRectF(1000, 1000, 600, 180), "-10.400", picture), QPointF(0, -190));
}

// A picture drawn again (a view repainted, or switched back to a zoom it
// showed before) places every text as the first time; one that differs from
// a picture drawn before from some call on places the rest as a picture
// never drawn does.
TEST(TextPlacement, APictureDrawnAgainPlacesEachTextAsBefore) {
  const QRectF picture(0, 0, 6000, 3000);
  // Five labels on one anchor beside a line they keep off, one erased.
  auto draw = [&](TextPlacement& p, double fourthY) {
    p.Reset();
    p.AddObstacle(QRectF(2000, 0, 60, 3000));
    std::vector<QPointF> moves;
    for (int k = 0; k < 5; ++k) {
      const double y = k == 3 ? fourthY : 1000.0;
      moves.push_back(p.Place(QRectF(1000, y, 400, 180), QString("L%1").arg(k), picture).value());
    }
    p.Erase(QRectF(900, 1150, 600, 300));  // the label placed below the first
    moves.push_back(p.Place(QRectF(1000, 1000, 400, 180), "L5", picture).value());
    return moves;
  };
  // Stacked a line (180 + 30) apart below and above in turn; the sixth takes
  // the place below the first, erased.
  const std::vector<QPointF> stacked = {{0, 0}, {0, 210}, {0, -210}, {0, 420}, {0, -420}, {0, 210}};
  TextPlacement fresh;
  const std::vector<QPointF> elsewhere = draw(fresh, 2000.0);
  fresh.Reset();
  TextPlacement again;
  EXPECT_EQ(draw(again, 1000.0), stacked);
  EXPECT_EQ(draw(again, 1000.0), stacked);
  EXPECT_EQ(draw(again, 2000.0), elsewhere);
  EXPECT_EQ(draw(again, 1000.0), stacked);
  EXPECT_EQ(draw(again, 2000.0), elsewhere);
  EXPECT_EQ(draw(again, 2000.0), elsewhere);
  // The fourth label anchored on another label of the stack: from there on
  // as on a picture of its own.
  TextPlacement once;
  const std::vector<QPointF> onTheThird = draw(once, 790.0);
  EXPECT_EQ(draw(again, 790.0), onTheThird);
  EXPECT_EQ(draw(again, 1000.0), stacked);
  EXPECT_NE(onTheThird, stacked);
}

// A text placed after texts of a picture drawn again goes where it goes on
// the picture drawn afresh, however far its search has to look. A row of
// 3000 thin lines to keep off, 2 twips wide and 3 apart from x = 0, and a
// text 5 twips wide and 3000 high kept on its line (a zoom far out): at any
// place on the row it covers a whole line, so the nearest clear place lies
// beyond the row, right of line 2989 (3 · 2989 + 2 + 30 = 8999; the last
// line ends at 8999). Two texts first look for room in the left and right
// halves of the row around x = 4500 and find none (the right half ends a
// twip short of that place); then the text at 4500 goes 4499 right. Searched
// without what the two searches found, it would pass some 3000 covered
// places first, more than a text may try.
TEST(TextPlacement, ATextAfterOthersDrawnAgainGoesWhereItGoesOnAFreshPicture) {
  const QRectF picture(0, 0, 20000, 4000);
  const QRectF ink(4500, 500, 5, 3000);
  auto draw = [&](TextPlacement& p, const QString& last) {
    p.Reset();
    for (int k = 0; k < 3000; ++k) p.AddObstacle(QRectF(3.0 * k, 0, 2, 4000));
    std::vector<std::optional<QPointF>> places;
    places.push_back(p.Place(ink, "left", QRectF(0, 0, 4505, 4000), true));
    places.push_back(p.Place(ink, "right", QRectF(4500, 0, 4503, 4000), true));
    places.push_back(p.Place(ink, last, picture, true));
    return places;
  };
  const std::vector<std::optional<QPointF>> expected = {std::nullopt, std::nullopt, QPointF(4499, 0)};
  TextPlacement fresh;
  EXPECT_EQ(draw(fresh, "T"), expected);
  // Drawn again, and after a picture that differs in its last text only.
  TextPlacement again;
  EXPECT_EQ(draw(again, "T0"), expected);
  EXPECT_EQ(draw(again, "T"), expected);
  EXPECT_EQ(draw(again, "T"), expected);
  EXPECT_EQ(draw(again, "T1"), expected);
  EXPECT_EQ(draw(again, "T"), expected);
}

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

// The rule as it reads, each text against every box: of the places beside
// each visible box (below, above, right or left of it, the gap apart)
// inside the picture and within reach of the anchor (only across for a
// text on its line) the nearest where the text covers none; none, or a
// text outside the picture, not drawn.
class NearestClearPlace {
 public:
  void Reset() { placed_.clear(); }
  void Erase(const QRectF& area) {
    const QRectF grown = area.adjusted(-1.5, -1.5, 1.5, 1.5);
    std::erase_if(placed_, [&](const TextPlacement::Placed& p) { return grown.contains(p.ink); });
  }
  void AddObstacle(const QRectF& area) {
    if (!area.isEmpty()) placed_.push_back({area, QString()});
  }
  std::optional<QPointF> Place(const QRectF& ink, const QString& text, const QRectF& area, bool onItsLine) {
    if (ink.isEmpty()) return QPointF();
    for (const TextPlacement::Placed& p : placed_)
      if (!p.text.isEmpty() && p.text == text && std::fabs(p.ink.left() - ink.left()) < 1.5 &&
          std::fabs(p.ink.top() - ink.top()) < 1.5)
        return QPointF();
    QPointF best;
    if (!Clear(ink)) {
      const double gap = TextPlacement::kGap;
      const double lines = TextPlacement::kReachLines * ink.height();
      // Outside the picture, not drawn.
      if (!area.isEmpty() && !area.intersects(ink)) return std::nullopt;
      double bestCost = std::numeric_limits<double>::infinity();
      bool found = false;
      for (const TextPlacement::Placed& p : placed_) {
        for (QPointF move : {QPointF(0.0, p.ink.bottom() + gap - ink.top()), QPointF(0.0, p.ink.top() - gap - ink.bottom()),
                             QPointF(p.ink.right() + gap - ink.left(), 0.0), QPointF(p.ink.left() - gap - ink.right(), 0.0)}) {
          if (std::fabs(move.y()) > lines || std::fabs(move.x()) > ink.width() + lines) continue;
          if (onItsLine && move.y() != 0.0) continue;
          const QRectF moved = ink.translated(move);
          if (!area.isEmpty() && !area.contains(moved)) continue;
          if (!Clear(moved)) continue;
          const double cost = std::hypot(move.x(), move.y());
          if (cost < bestCost) {
            bestCost = cost;
            best = move;
            found = true;
          }
        }
      }
      if (!found) return std::nullopt;
    }
    placed_.push_back({ink.translated(best), text});
    return best;
  }

 private:
  static bool Covers(const QRectF& a, const QRectF& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QRectF common = a.intersected(b);
    return common.width() > 1.5 && common.height() > 1.5;
  }
  bool Clear(const QRectF& ink) const {
    return std::none_of(placed_.begin(), placed_.end(), [&](const TextPlacement::Placed& p) { return Covers(p.ink, ink); });
  }
  std::vector<TextPlacement::Placed> placed_;
};

// A crowded picture as a section draws it: the pieces of raked lines to
// keep off, labels of a few widths on one anchor by the handful, some
// anchored outside the picture, now and then a field painted over.
// Coordinates on a 15-twip step, so that many boxes share a side exactly.
struct Call {
  char kind;  // 'O' obstacle, 'E' erase, 'P' place
  QRectF rect;
  QString text;
  bool onItsLine = false;
};

std::vector<Call> CrowdedPicture(std::uint32_t number, int texts) {
  std::uint32_t state = number;
  auto next = [&state](int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
  };
  std::vector<Call> calls;
  for (int k = 0; k < texts; ++k) {
    if (k % 12 == 0) {
      // A raked line as pieces of 150 twips, 30 clear either side.
      const double x = 15.0 * next(400), y = 15.0 * next(260), dx = 15.0 * (next(5) - 2);
      for (int piece = 0; piece < 8; ++piece)
        calls.push_back({'O', QRectF(x + dx * piece - 30.0, y + 150.0 * piece - 30.0, std::fabs(dx) + 60.0, 210.0), {}});
    }
    if (k % 29 == 28) calls.push_back({'E', QRectF(15.0 * next(400), 15.0 * next(260), 15.0 * (20 + next(40)), 210.0), {}});
    // Anchors on a coarse grid, many shared, a tenth beyond the picture.
    const double x = 150.0 * (next(44) - 2), y = 150.0 * (next(30) - 2);
    const double width = 15.0 * (20 + 10 * next(4));
    calls.push_back({'P', QRectF(x, y, width, 180.0), QString("T%1").arg(k % 7), k % 5 == 0});
  }
  return calls;
}

// Every text goes where the rule read plainly puts it, on crowded pictures
// and on pictures drawn again (some texts kept on their line), though the
// placement finds the places through
// its grid, its walks and what it learnt of the picture so far.
TEST(TextPlacement, EveryTextGoesWhereTheRuleReadPlainlyPutsIt) {
  const QRectF picture(0, 0, 6000, 4000);
  TextPlacement placement;
  NearestClearPlace rule;
  int moved = 0, outside = 0, places = 0, hidden = 0;
  std::vector<QRectF> drawn;
  for (std::uint32_t number : {1u, 2u, 3u, 1u, 1u, 4u, 2u, 5u}) {
    placement.Reset();
    rule.Reset();
    for (const Call& call : CrowdedPicture(number, 170)) {
      if (call.kind == 'O') {
        placement.AddObstacle(call.rect);
        rule.AddObstacle(call.rect);
      } else if (call.kind == 'E') {
        placement.Erase(call.rect);
        rule.Erase(call.rect);
      } else {
        const std::optional<QPointF> expected = rule.Place(call.rect, call.text, picture, call.onItsLine);
        ASSERT_EQ(placement.Place(call.rect, call.text, picture, call.onItsLine), expected)
            << "picture " << number << ", text " << places << " at " << call.rect.x() << ", " << call.rect.y();
        ++places;
        if (!expected) {
          ++hidden;
          continue;
        }
        drawn.push_back(call.rect.translated(*expected));
        if (places % 9 == 0) {
          // A text placed a few before painted over, after later texts
          // found its place taken: the place is free again.
          const QRectF field = drawn[drawn.size() - 4].adjusted(-15, -15, 15, 15);
          placement.Erase(field);
          rule.Erase(field);
        }
        if (!expected->isNull()) ++moved;
        if (!picture.contains(call.rect.translated(*expected))) ++outside;
      }
    }
  }
  // The pictures are crowded: most texts move, some beyond the picture,
  // some find no room within reach.
  EXPECT_GT(moved, places / 3);
  EXPECT_GT(outside, places / 20);
  EXPECT_GT(hidden, places / 20);
}

// A box painted over that shares its sides with another, placed before it:
// the other's sides still offer their places.
TEST(TextPlacement, ABoxPaintedOverLeavesTheSidesItSharedWithALaterOne) {
  const QRectF picture(0, 0, 6000, 4000);
  TextPlacement placement;
  placement.AddObstacle(QRectF(1000, 2000, 300, 180));  // painted over below
  placement.AddObstacle(QRectF(1000, 2000, 600, 180));  // top, bottom and left the same
  // Straight down below both: 2000 + 180 + 30 - 2050.
  EXPECT_EQ(placement.Place(QRectF(1000, 2050, 200, 180), "1", picture), QPointF(0, 160));
  placement.Erase(QRectF(990, 1990, 320, 200));
  // Right of the first only is on the second still; below the second is
  // the nearest place.
  EXPECT_EQ(placement.Place(QRectF(1400, 2050, 150, 180), "2", picture), QPointF(0, 160));
  // Where the first stood alone, a text stays.
  placement.Erase(QRectF(990, 1990, 620, 200));
  EXPECT_EQ(placement.Place(QRectF(1100, 2000, 150, 180), "3", picture), QPointF());
}

}  // namespace
}  // namespace dravik::kelvane::ui

namespace dravik::kelvane::ui {
namespace {

// A question put to the placement, as a figure puts it.
struct PlacementQuestion {
  enum Kind { kObstacle, kErase, kPlace, kFits };
  Kind kind = kPlace;
  QRectF rect;
  QRectF area;  // the picture of a text placed; empty: no edge
  QString text;
  bool onItsLine = false;
  static PlacementQuestion Of(Kind kind, const QRectF& rect) { return {kind, rect, QRectF(), QString(), false}; }
};

// An answer read exactly: a text drawn (moved by dx, dy) or left out, a
// text that fits or not; and at the end of a picture each box visible.
struct PlacementAnswer {
  bool yes = false;
  double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
  QString text;
  bool operator==(const PlacementAnswer&) const = default;
  static PlacementAnswer Of(bool yes, QPointF move = {}) { return {yes, move.x(), move.y(), 0.0, 0.0, QString()}; }
};

std::vector<PlacementAnswer> PlacementAnswersOf(TextPlacement& placement,
                                                const std::vector<PlacementQuestion>& questions) {
  placement.Reset();
  std::vector<PlacementAnswer> answers;
  for (const PlacementQuestion& q : questions) {
    switch (q.kind) {
      case PlacementQuestion::kObstacle: placement.AddObstacle(q.rect); break;
      case PlacementQuestion::kErase: placement.Erase(q.rect); break;
      case PlacementQuestion::kFits: answers.push_back(PlacementAnswer::Of(placement.Fits(q.rect))); break;
      case PlacementQuestion::kPlace: {
        const std::optional<QPointF> move = placement.Place(q.rect, q.text, q.area, q.onItsLine);
        answers.push_back(PlacementAnswer::Of(move.has_value(), move.value_or(QPointF())));
        break;
      }
    }
  }
  for (const TextPlacement::Placed& p : placement.Visible())
    answers.push_back({true, p.ink.x(), p.ink.y(), p.ink.width(), p.ink.height(), p.text});
  return answers;
}

// A crowded picture of `count` questions: anchors on a coarse grid, many
// shared, some beyond the picture; texts of a few widths and names (the
// same text at the same place now and then), some kept on their line, some
// placed in a part of the picture only or with no edge at all; raked lines
// kept off as pieces; fields painted over; questions whether a text fits.
std::vector<PlacementQuestion> PlacementQuestions(std::uint32_t number, int count) {
  std::uint32_t state = number * 2654435761u + 12345u;
  auto next = [&state](int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
  };
  const QRectF picture(0, 0, 6000, 4000);
  std::vector<PlacementQuestion> questions;
  while (static_cast<int>(questions.size()) < count) {
    const int roll = next(100);
    const double x = 150.0 * (next(44) - 2), y = 150.0 * (next(30) - 2);
    const QRectF text(x, y, 15.0 * (20 + 10 * next(4)), 180.0);
    if (roll < 6) {
      const double dx = 15.0 * (next(5) - 2);
      for (int piece = 0; piece < 8; ++piece) {
        const QRectF part(x + dx * piece - 30.0, y + 150.0 * piece - 30.0, std::fabs(dx) + 60.0, 210.0);
        questions.push_back(PlacementQuestion::Of(PlacementQuestion::kObstacle, part));
      }
    } else if (roll < 10) {
      const QRectF field(x - 15.0, y - 15.0, 15.0 * (20 + next(60)), 210.0 + 15.0 * next(30));
      questions.push_back(PlacementQuestion::Of(PlacementQuestion::kErase, field));
    } else if (roll < 22) {
      questions.push_back(PlacementQuestion::Of(PlacementQuestion::kFits, text));
    } else {
      const int edge = next(10);
      const QRectF area = edge == 0 ? QRectF() : edge == 1 ? QRectF(1500, 900, 3000, 2100) : picture;
      questions.push_back({PlacementQuestion::kPlace, text, area, QString("T%1").arg(next(6)), next(5) == 0});
    }
  }
  return questions;
}

// The questions of `number` with the one at `at` (or the first after it of
// its kind) changed as `how` says; with every text placed from `at` on
// named alike or placed in a part of the picture only, every field painted
// over or text asked whether it fits from `at` on moved aside; or all from
// `at` on those of `other`.
enum class PlacementChange {
  kNone,
  kMovedATwip,
  kOnItsLine,
  kRenamed,
  kInAPart,
  kErasedAside,
  kAskedAside,
  kOtherFrom
};

std::vector<PlacementQuestion> ChangedQuestions(std::uint32_t number, PlacementChange how, std::size_t at,
                                                std::uint32_t other = 0) {
  std::vector<PlacementQuestion> questions = PlacementQuestions(number, 400);
  if (how == PlacementChange::kNone) return questions;
  if (how == PlacementChange::kOtherFrom) {
    const std::vector<PlacementQuestion> others = PlacementQuestions(other, 400);
    std::copy(others.begin() + static_cast<std::ptrdiff_t>(at), others.end(),
              questions.begin() + static_cast<std::ptrdiff_t>(at));
    return questions;
  }
  if (how != PlacementChange::kMovedATwip && how != PlacementChange::kOnItsLine) {
    for (std::size_t k = at; k < questions.size(); ++k) {
      PlacementQuestion& q = questions[k];
      if (how == PlacementChange::kRenamed && q.kind == PlacementQuestion::kPlace) q.text = "R";
      if (how == PlacementChange::kInAPart && q.kind == PlacementQuestion::kPlace)
        q.area = QRectF(1500, 900, 3000, 2100);
      if (how == PlacementChange::kErasedAside && q.kind == PlacementQuestion::kErase) q.rect.translate(150.0, 0.0);
      if (how == PlacementChange::kAskedAside && q.kind == PlacementQuestion::kFits) q.rect.translate(90.0, 0.0);
    }
    return questions;
  }
  while (questions[at].kind != PlacementQuestion::kPlace &&
         !(how == PlacementChange::kMovedATwip && questions[at].kind != PlacementQuestion::kObstacle))
    ++at;
  PlacementQuestion& q = questions[at];
  switch (how) {
    case PlacementChange::kMovedATwip: q.rect.translate(1.0, 0.0); break;
    case PlacementChange::kOnItsLine: q.onItsLine = !q.onItsLine; break;
    default: break;
  }
  return questions;
}

// A placement that has drawn other pictures before, and takes what it can
// of them, answers every question of a picture as a placement that draws
// that picture alone: the pictures drawn again, after one or two others,
// and pictures that follow one drawn before up to some question and then
// differ (a text or a field painted over moved a twip, a text kept on its
// line or not, the texts named alike or placed in a part of the picture, the
// fields painted over or the texts asked whether they fit aside, or other
// questions altogether) and are then drawn again themselves.
TEST(TextPlacement, APlacementThatDrewOtherPicturesAnswersAsOneThatDrawsThePictureAlone) {
  struct Shown {
    std::uint32_t number;
    PlacementChange how;
    std::size_t at;
    std::uint32_t other;
  };
  using C = PlacementChange;
  const std::vector<Shown> shown = {
      {1, C::kNone, 0, 0},         {1, C::kNone, 0, 0},         {2, C::kNone, 0, 0},
      {1, C::kNone, 0, 0},         {2, C::kNone, 0, 0},         {3, C::kNone, 0, 0},
      {1, C::kNone, 0, 0},         {1, C::kMovedATwip, 150, 0}, {1, C::kMovedATwip, 150, 0},
      {1, C::kNone, 0, 0},         {1, C::kRenamed, 90, 0},     {1, C::kOnItsLine, 200, 0},
      {1, C::kOnItsLine, 200, 0},  {1, C::kInAPart, 30, 0},     {1, C::kMovedATwip, 5, 0},
      {1, C::kErasedAside, 100, 0}, {1, C::kNone, 0, 0},        {1, C::kErasedAside, 100, 0},
      {3, C::kAskedAside, 60, 0},  {3, C::kNone, 0, 0},         {3, C::kRenamed, 250, 0},
      {2, C::kOtherFrom, 120, 4},  {2, C::kNone, 0, 0},         {2, C::kOtherFrom, 120, 4},
      {4, C::kOtherFrom, 120, 2},  {2, C::kOtherFrom, 300, 5},  {2, C::kOtherFrom, 120, 4},
      {5, C::kNone, 0, 0},         {1, C::kNone, 0, 0},         {1, C::kRenamed, 390, 0},
  };
  TextPlacement drawing;
  int moved = 0, hidden = 0, fits = 0, questions = 0;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const Shown& s = shown[k];
    const std::vector<PlacementQuestion> picture = ChangedQuestions(s.number, s.how, s.at, s.other);
    TextPlacement alone;
    const std::vector<PlacementAnswer> expected = PlacementAnswersOf(alone, picture);
    const std::vector<PlacementAnswer> answers = PlacementAnswersOf(drawing, picture);
    ASSERT_EQ(answers.size(), expected.size()) << "picture " << k;
    for (std::size_t a = 0; a < answers.size(); ++a)
      ASSERT_EQ(answers[a], expected[a]) << "picture " << k << ", answer " << a;
    for (const PlacementQuestion& q : picture) {
      if (q.kind == PlacementQuestion::kFits) ++fits;
      if (q.kind == PlacementQuestion::kPlace) ++questions;
    }
    for (std::size_t a = 0, q = 0; q < picture.size(); ++q) {
      if (picture[q].kind == PlacementQuestion::kPlace) {
        if (!expected[a].yes) ++hidden;
        if (expected[a].yes && (expected[a].x != 0.0 || expected[a].y != 0.0)) ++moved;
      }
      if (picture[q].kind == PlacementQuestion::kPlace || picture[q].kind == PlacementQuestion::kFits) ++a;
    }
  }
  // Crowded pictures: many texts move, some find no room.
  EXPECT_GT(moved, questions / 4);
  EXPECT_GT(hidden, questions / 20);
  EXPECT_GT(fits, 0);
}

}  // namespace
}  // namespace dravik::kelvane::ui
