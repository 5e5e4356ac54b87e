// The definition window's previews on a recording canvas of the pictures'
// size, against positions worked by hand from the fitting and drawing rules
// (NEWFILE.QDM's truck: 2.5 m wide, 7.0 m long, four patches: x along the
// length, y across from the centre line).

#include "kelvane/ui/dialogs/moving_load_previews.h"

#include <gtest/gtest.h>

#include <map>

#include "kelvane/ui/common/recording_canvas.h"

namespace dravik::kelvane::ui {
namespace {

using Kind = DrawRecord::Kind;
const QColor kCyan(0, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);

struct Grid {
  std::map<std::pair<int, int>, std::string> cells;
  void Row(int r, std::vector<std::string> texts) {
    for (std::size_t c = 0; c < texts.size(); ++c) cells[{r, static_cast<int>(c)}] = texts[c];
  }
  GridCellText Reader() const {
    return [cells = cells](int r, int c) {
      auto it = cells.find({r, c});
      return it == cells.end() ? std::string() : it->second;
    };
  }
};

Grid TruckPatches() {
  Grid g;
  g.Row(1, {"1", "1.500", "0.875", "0.200", "0.500", "24.500"});
  g.Row(2, {"2", "1.500", "-0.875", "0.200", "0.500", "24.500"});
  g.Row(3, {"3", "5.500", "0.875", "0.200", "0.500", "98.000"});
  g.Row(4, {"4", "5.500", "-0.875", "0.200", "0.500", "98.000"});
  return g;
}

Grid TruckLineAcross() {
  Grid g;
  g.Row(1, {"1", "0.375", "122.500"});
  g.Row(2, {"2", "2.125", "122.500"});
  return g;
}

std::vector<DrawRecord> Coloured(const RecordingCanvas& c, Kind kind, const QColor& color) {
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : c.Of(kind))
    if (r.color == color) out.push_back(r);
  return out;
}

TEST(PatchPreview, TruckFitsNineByFourCentredInX) {
  Grid grid = TruckPatches();
  RecordingCanvas picture(10425, 4335);
  MovingLoadPreviews previews;
  previews.RefreshPatchPreview(picture, {2.5, 7.0, grid.Reader(), 0});
  const PreviewView& v = previews.view[0];
  // x: −1 … 8 m (9), y: −2.25 … 2.25 m (4.5, halves to even 4): the height
  // decides, 4335 / 4 = 1083.75 twips a metre; centred on (3.5, 0).
  EXPECT_DOUBLE_EQ(v.Scale, 4335.0 / 4.0);
  EXPECT_NEAR(v.YMax, 2.0, 1e-9);
  EXPECT_NEAR(v.YMin, -2.0, 1e-9);
  EXPECT_NEAR(v.XMin, 3.5 - 10425.0 / 2 / (4335.0 / 4), 1e-9);
  EXPECT_EQ(previews.X(0, 3.5), 5212);  // the middle of the figure at the middle of the picture

  const auto lines = Coloured(picture, Kind::Line, kCyan);
  ASSERT_EQ(lines.size(), 63u) << picture.Dump();
  EXPECT_EQ(lines.front().a, QPointF(5212.5 - 3690, 2167));  // Y(0) = ⌊2 · 1083.75⌋
  EXPECT_EQ(lines.back().b, QPointF(5212.5 + 3810, 2167));
  // X(x) = ⌊5212.5 + (x − 3.5) · 1083.75⌋, Y(y) = ⌊(2 − y) · 1083.75⌋:
  // the outline from X(0) = ⌊1419.375⌋, Y(1.25) = ⌊812.8125⌋ to
  // X(7) = ⌊9005.625⌋, Y(−1.25) = ⌊3522.1875⌋.
  const auto outline = Coloured(picture, Kind::Box, kWhite);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].a, QPointF(1419, 812));
  EXPECT_EQ(outline[0].b, QPointF(9005, 3522));
  EXPECT_FALSE(outline[0].fill.isValid());
  // Every patch inside it; the first from X(1.4) = ⌊2936.625⌋,
  // Y(1.125) = ⌊948.28125⌋ to X(1.6) = ⌊3153.375⌋, Y(0.625) = ⌊1490.15625⌋,
  // the second its mirror across the centre line.
  const auto patches = Coloured(picture, Kind::Box, kCyan);
  ASSERT_EQ(patches.size(), 4u);
  EXPECT_EQ(patches[0].a, QPointF(2936, 948));
  EXPECT_EQ(patches[0].b, QPointF(3153, 1490));
  EXPECT_EQ(patches[0].fill, kCyan);
  EXPECT_EQ(patches[1].a, QPointF(2936, 2844));  // Y(−0.625) = ⌊2844.84375⌋
  EXPECT_EQ(patches[1].b, QPointF(3153, 3386));  // Y(−1.125) = ⌊3386.71875⌋
  for (const DrawRecord& p : patches) {
    EXPECT_GE(p.a.x(), outline[0].a.x());
    EXPECT_GE(p.a.y(), outline[0].a.y());
    EXPECT_LE(p.b.x(), outline[0].b.x());
    EXPECT_LE(p.b.y(), outline[0].b.y());
  }
}

TEST(PatchPreview, WidthWithoutPatchesRoundsHalvesToEven) {
  struct Case {
    double width;
    double ny;
  };
  for (const Case& c : {Case{2.5, 4}, Case{3.5, 6}}) {
    RecordingCanvas picture(10425, 4335);
    MovingLoadPreviews previews;
    previews.FitPatchPreview(picture, {c.width, 0.0, Grid().Reader(), 0});
    EXPECT_DOUBLE_EQ(previews.view[0].Scale, 4335.0 / c.ny) << c.width;
  }
}

TEST(PatchPreview, NewVehicleShrinksToTheMiddle) {
  RecordingCanvas picture(10425, 4335);
  MovingLoadPreviews previews;
  previews.RefreshPatchPreview(picture, {0.0, 0.0, Grid().Reader(), 0});
  EXPECT_EQ(Coloured(picture, Kind::Line, kCyan).size(), 63u);
  const auto outline = Coloured(picture, Kind::Box, kWhite);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].a, QPointF(5212, 2167));
  EXPECT_EQ(outline[0].b, QPointF(5212, 2167));
}

TEST(PatchPreview, NoUsableScaleStaysBlack) {
  RecordingCanvas picture(10425, 4335);
  MovingLoadPreviews previews;
  const PreviewInput shrunk{0.0, -2.0, Grid().Reader(), 0};  // model width rounds to 0
  previews.RefreshPatchPreview(picture, shrunk);
  previews.HighlightPatchCell(picture, shrunk, 1, 1);
  ASSERT_EQ(picture.Records().size(), 1u) << picture.Dump();
  EXPECT_EQ(picture.Records()[0].kind, Kind::Clear);
  EXPECT_EQ(picture.Records()[0].color, QColor(0, 0, 0));
}

TEST(PatchPreview, HighlightMarksTheCurrentColumn) {
  Grid grid = TruckPatches();
  const PreviewInput in{2.5, 7.0, grid.Reader(), 0};
  {
    // Column 0: the outline again, nothing else.
    RecordingCanvas picture(10425, 4335);
    MovingLoadPreviews previews;
    previews.FitPatchPreview(picture, in);
    previews.HighlightPatchCell(picture, in, 1, 0);
    ASSERT_EQ(picture.Records().size(), 1u) << picture.Dump();
    EXPECT_EQ(picture.Records()[0].color, kWhite);
  }
  {
    // Column 5: the patch green, "作用荷重" left of it (9 pt: 4 · 9 · 20 wide).
    RecordingCanvas picture(10425, 4335);
    MovingLoadPreviews previews;
    previews.FitPatchPreview(picture, in);
    previews.HighlightPatchCell(picture, in, 1, 5);
    const auto boxes = Coloured(picture, Kind::Box, kGreen);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].a, QPointF(2936, 948));
    EXPECT_EQ(boxes[0].b, QPointF(3153, 1490));
    const auto label = picture.TextsEqual(QString::fromUtf8("作用荷重"));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].a, QPointF(2936 - 720 - 50, (948 + 1490) / 2.0 - 90));
    EXPECT_EQ(label[0].color, kGreen);
  }
  {
    // Column 1: from the vehicle's start X(0) to the patch centre
    // X(1.5) = ⌊3045⌋, 100 twips beyond the patch's near edge (y 0.625 m):
    // h = ⌊1.375 · 1083.75⌋ + 100.
    RecordingCanvas picture(10425, 4335);
    MovingLoadPreviews previews;
    previews.FitPatchPreview(picture, in);
    previews.HighlightPatchCell(picture, in, 1, 1);
    const auto lines = Coloured(picture, Kind::Line, kGreen);
    ASSERT_EQ(lines.size(), 7u) << picture.Dump();  // dimension, two ticks, four strokes
    EXPECT_EQ(lines[0].a, QPointF(1419, 1590));
    EXPECT_EQ(lines[0].b, QPointF(3045, 1590));
    EXPECT_EQ(lines[3].a, QPointF(1419, 1590));
    EXPECT_EQ(lines[3].b, QPointF(1419 + 80, 1590 - 30));
    const auto label = picture.TextsEqual(QString::fromUtf8("ｘ方向位置"));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].a, QPointF((1419 + 3045) / 2.0 - 450, 1590 + 180 + 50));
  }
}

TEST(LoadLinePreview, AcrossTheWidthOfTheTruck) {
  Grid grid = TruckLineAcross();
  RecordingCanvas picture(10425, 4335);
  MovingLoadPreviews previews;
  const PreviewInput in{2.5, 7.0, grid.Reader(), 0};
  previews.RefreshLoadLinePreview(picture, in);
  // −2 … 9 m over the picture's width; the line 2.5 m long from 2.25 m.
  EXPECT_DOUBLE_EQ(previews.view[1].Scale, 10425.0 / 11);
  const auto extent = Coloured(picture, Kind::Line, kWhite);
  ASSERT_EQ(extent.size(), 1u);
  EXPECT_EQ(extent[0].a, QPointF(4027, 918));  // 2167.5 − 1250, halves to even
  EXPECT_EQ(extent[0].b, QPointF(6397, 918));
  const auto cyan = Coloured(picture, Kind::Line, kCyan);
  ASSERT_EQ(cyan.size(), 6u);  // two arrows of three strokes
  EXPECT_EQ(cyan[0].a, QPointF(4383, 918));
  EXPECT_EQ(cyan[0].b, QPointF(4383, 3918));
  EXPECT_EQ(cyan[1].b, QPointF(4383 - 30, 3918 - 80));
  EXPECT_EQ(cyan[3].a, QPointF(6041, 918));

  // Position of row 2: from the line's start at height 2417.5 → 2418.
  previews.HighlightLoadLineCell(picture, in, 2, 1);
  const auto green = Coloured(picture, Kind::Line, kGreen);
  ASSERT_EQ(green.size(), 6u);
  EXPECT_EQ(green[1].a, QPointF(4027, 2418));
  EXPECT_EQ(green[1].b, QPointF(6041, 2418));
  // A row below the numbered rows draws nothing.
  const std::size_t before = picture.Records().size();
  previews.HighlightLoadLineCell(picture, in, 3, 1);
  EXPECT_EQ(picture.Records().size(), before);
}

TEST(LoadLinePreview, NewVehicleStaysBlack) {
  RecordingCanvas picture(10425, 4335);
  MovingLoadPreviews previews;
  const PreviewInput in{0.0, 0.0, Grid().Reader(), 0};
  previews.RefreshLoadLinePreview(picture, in);
  previews.HighlightLoadLineCell(picture, in, 1, 1);
  ASSERT_EQ(picture.Records().size(), 1u);
  EXPECT_EQ(picture.Records()[0].kind, Kind::Clear);
}

TEST(LoadLinePreview, AlongTheLengthStartsCentred) {
  // 2.5 m wide, 10 m long, 全幅方向: the 2.5 m extent starts at 3.75 m of
  // a 14 m picture (−2 … 12 m).
  RecordingCanvas picture(10425, 4335);
  MovingLoadPreviews previews;
  previews.RefreshLoadLinePreview(picture, {2.5, 10.0, Grid().Reader(), 0});
  const double scale = 10425.0 / 14;
  EXPECT_DOUBLE_EQ(previews.view[1].Scale, scale);
  const auto extent = Coloured(picture, Kind::Line, kWhite);
  ASSERT_EQ(extent.size(), 1u);
  EXPECT_EQ(extent[0].a.x(), std::floor(5.75 * scale));
  EXPECT_EQ(extent[0].b.x(), std::floor(8.25 * scale));
}

}  // namespace
}  // namespace dravik::kelvane::ui
