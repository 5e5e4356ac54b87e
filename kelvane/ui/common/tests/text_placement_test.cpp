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
