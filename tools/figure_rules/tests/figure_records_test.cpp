// What a recording canvas hands the rules of every figure: the picture since
// it was last cleared, in twips (15 a pixel), the glyphs of each text, the
// lines seen, the boxes filled and the figure's tags.

#include <gtest/gtest.h>

#include "kelvane/ui/common/recording_canvas.h"

namespace dravik::kelvane::ui {
namespace {

TEST(FigureRecords, ThePictureSinceItWasClearedInTwips) {
  RecordingCanvas canvas(1500, 1200);
  canvas.Scale(0, 0, 100, 80);
  canvas.SetBackColor(Qt::black);
  canvas.SetFontSize(9.0);
  canvas.SetForeColor(Qt::white);
  canvas.Line(0, 0, 100, 80);
  canvas.TagLevel("-1.000", 0, 0, 0, 0);
  canvas.Cls();
  canvas.Line(10, 70, 90, 70);
  canvas.Line(10, 75, 90, 75, QColor(Qt::black));  // the background's colour: not seen
  canvas.PrintAt(10, 20, " +4.000");
  canvas.TagLevel(" +4.000", 8, 40, 62, 40);
  canvas.TagNote("note");
  const FigureRecords r = canvas.ForRules();
  EXPECT_EQ(r.width, 1500.0);
  EXPECT_EQ(r.height, 1200.0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].a.x, 150.0);
  EXPECT_EQ(r.lines[0].a.y, 1050.0);
  EXPECT_EQ(r.lines[0].b.x, 1350.0);
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0].text, "+4.000");
  // The glyphs start after the leading blank and are the em high: 9 points
  // at 96 dots per inch is 12 pixels, 180 twips.
  const double blank = canvas.TextWidth(" ") * 15.0;
  EXPECT_NEAR(r.texts[0].ink.left, 150.0 + blank, 1e-6);
  EXPECT_EQ(r.texts[0].ink.top, 300.0);
  EXPECT_EQ(r.texts[0].ink.bottom, 480.0);
  EXPECT_NEAR(r.texts[0].ink.right, 150.0 + canvas.TextWidth(" +4.000") * 15.0, 1e-6);
  ASSERT_EQ(r.tags.size(), 2u);
  EXPECT_EQ(r.tags[0].kind, FigureTag::Kind::Level);
  EXPECT_EQ(r.tags[0].text, "+4.000");
  EXPECT_EQ(r.tags[0].a.x, 120.0);
  EXPECT_EQ(r.tags[0].a.y, 600.0);
  EXPECT_EQ(r.tags[0].b.x, 930.0);
  EXPECT_EQ(r.tags[1].kind, FigureTag::Kind::Note);
}

TEST(FigureRecords, ANoteBoxCoversTheLinesUnderIt) {
  RecordingCanvas canvas(1500, 1200);
  canvas.Scale(0, 0, 100, 80);
  canvas.SetBackColor(Qt::black);
  canvas.Cls();
  canvas.SetForeColor(Qt::white);
  canvas.Line(0, 70, 100, 70);
  canvas.SetForeColor(Qt::yellow);
  canvas.PrintNote(2, 64, "note", Qt::black);
  const FigureRecords r = canvas.ForRules();
  ASSERT_EQ(r.covers.size(), 1u);
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_TRUE(CheckFigure(r).empty());
}

}  // namespace
}  // namespace dravik::kelvane::ui
