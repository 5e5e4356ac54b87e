// Texts of a figure never cover each other: the later one moves clear, the
// earlier keeps its place.

#include <gtest/gtest.h>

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
// pieces of lines they must keep off: every label is drawn, none covers
// another or a line, and those that fit stay inside the picture.
TEST(TextPlacement, APictureFullBeyondRoomStillHasNoTextOnAnother) {
  RecordingCanvas c(6000, 4000);
  c.Cls();
  for (int x = 1000; x <= 5000; x += 1000) c.KeepTextsOffLine(x, 200, x, 3800, 30);
  int drawn = 0;
  for (int k = 0; k < 600; ++k) {
    // Anchors spread over the picture by a fixed rule, many on each other.
    const double x = 300 + (k * 937) % 5000, y = 200 + (k * 613) % 3500;
    c.PrintAt(x, y, QString("N=%1").arg(k));
    ++drawn;
  }
  const auto texts = c.Of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(drawn));
  std::vector<QRectF> inks;
  for (const DrawRecord& t : texts) inks.push_back(InkOf(t));
  int inside = 0;
  for (std::size_t i = 0; i < inks.size(); ++i) {
    if (QRectF(0, 0, 6000, 4000).contains(inks[i])) ++inside;
    for (int x = 1000; x <= 5000; x += 1000)
      EXPECT_FALSE(TextsCover(inks[i], QRectF(x - 30, 200, 60, 3600))) << texts[i].ToString();
    for (std::size_t j = i + 1; j < inks.size(); ++j)
      ASSERT_FALSE(TextsCover(inks[i], inks[j])) << texts[i].ToString() << " / " << texts[j].ToString();
  }
  // 4000 / 210 rows of about 400-twip labels between five lines: well
  // over a hundred fit; the rest wait outside.
  EXPECT_GT(inside, 100);
  EXPECT_LT(inside, drawn);
}

// A label below a picture whose column is taken, on another label there:
// it goes into a gap of the column only where the gap holds it with the
// gap kept on both sides, else to the nearest clear place outside.
TEST(TextPlacement, ALabelBesideATakenPictureMovesInsideOnlyIntoAGapThatHoldsIt) {
  const QRectF picture(0, 0, 3000, 1000);
  const QRectF first(100, 1100, 400, 180), second(100, 1150, 400, 180);
  struct Case {
    const char* name;
    std::vector<QRectF> taken;
    QPointF move;
  };
  // Below the first label: 1100 + 180 + 30 - 1150. Into a gap from 400 to
  // 700, above the lower block, the nearest of the places inside:
  // 700 - 30 - (1150 + 180), the label from 490 to 670.
  const Case cases[] = {
      {"whole picture taken", {QRectF(0, 0, 3000, 1000)}, QPointF(0, 160)},
      {"gap of 200 twips", {QRectF(0, 0, 3000, 400), QRectF(0, 600, 3000, 400)}, QPointF(0, 160)},
      {"gap of 300 twips", {QRectF(0, 0, 3000, 400), QRectF(0, 700, 3000, 300)}, QPointF(0, -660)},
  };
  for (const Case& k : cases) {
    TextPlacement placement;
    for (const QRectF& block : k.taken) placement.AddObstacle(block);
    EXPECT_EQ(placement.Place(first, "1", picture), QPointF()) << k.name;
    EXPECT_EQ(placement.Place(second, "2", picture), k.move) << k.name;
  }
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
      moves.push_back(p.Place(QRectF(1000, y, 400, 180), QString("L%1").arg(k), picture));
    }
    p.Erase(QRectF(900, 1150, 600, 300));  // the label placed below the first
    moves.push_back(p.Place(QRectF(1000, 1000, 400, 180), "L5", picture));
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
