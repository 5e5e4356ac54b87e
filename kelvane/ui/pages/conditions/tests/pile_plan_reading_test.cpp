// The pile plan of piers that crowd it, read as an engineer reads it: every
// text whole inside the picture, crossed by no line and clear of every other
// text, and every spacing of each chain either printed beside its own
// segment or marked as left out, with nothing selected and with each row of
// either grid selected. The rules are those of every figure (figure_rules.h),
// checked on what the recording canvas records; the spacings the figure says
// its chains hold are checked here against the positions.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/ui/common/figure_rules.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/pages/conditions/block_plan_figure.h"
#include "kelvane/ui/pages/conditions/figure_colours.h"
#include "kelvane/ui/pages/conditions/pile_plan_figure.h"
#include "tools/project_files/project_files.h"

namespace dravik::kelvane::ui {
namespace {

using Kind = DrawRecord::Kind;
using namespace figure_colour;

// ---- Rules over the records -----------------------------------------------------

bool Blank(const DrawRecord& r) { return r.text.trimmed().isEmpty(); }

// Every rule of every figure the view breaks (figure_rules.h): a text cut by
// the picture's edge, crossed by a line or a pile's ring (unless a box
// filled after the line and before the text hides the line there), over
// another text; a spacing neither printed beside its own segment (across its
// middle, on the line or hung from a leader there; the first and last
// segment's also past the block's edge) nor marked by a "*" beside its run
// of values left out; the legend without a mark or a mark without it.
std::vector<std::string> RuleFaults(const RecordingCanvas& pic) {
  std::vector<std::string> faults;
  for (const BrokenRule& b : CheckFigure(pic.ForRules()))
    faults.push_back(std::string(FigureRuleName(b.rule)) + ": " + b.what + " at (" + std::to_string(b.at.x) + ", " +
                     std::to_string(b.at.y) + ")");
  return faults;
}

// The mark a chain sets where it leaves values out, and the legend that
// says what it means.
const QString kLeftOutMark = "*";

// A chain across (below the block) or along (left of it) and its positions.
struct Chain {
  bool across = true;
  std::vector<double> positions;  // 0 .. n + 1, m
};

// The spacings the figure says its chain holds, for the rules to check, are
// the chain's own, worked out here from the positions: segment k from row
// k − 1 to row k on the dimension line (across 700 under the block, along
// 500 left of it), its length in "0.000", no text where two rows share a
// place.
std::vector<std::string> ChainTagFaults(const RecordingCanvas& pic, const Chain& chain, const PlanFigureFrame& f) {
  std::vector<std::string> faults;
  std::vector<FigureTag> tags;
  for (const FigureTag& tag : pic.ForRules().tags) {
    if (tag.kind != FigureTag::Kind::ChainValue) continue;
    const bool across = tag.a.y == tag.b.y && std::fabs(tag.a.y - (f.bottom + 700)) < 1e-6;
    const bool along = tag.a.x == tag.b.x && std::fabs(tag.a.x - (f.left - 500)) < 1e-6;
    if (chain.across ? across : along) tags.push_back(tag);
  }
  const std::size_t segments = chain.positions.size() - 1;
  if (tags.size() != segments)
    faults.push_back(std::to_string(tags.size()) + " values tagged of " + std::to_string(segments));
  for (std::size_t k = 1; k <= std::min(segments, tags.size()); ++k) {
    const double length = chain.positions[k] - chain.positions[k - 1];
    char expected[32] = "";
    if (length != 0.0) std::snprintf(expected, sizeof expected, "%.3f", length);
    const FigureTag& tag = tags[k - 1];
    const double from = chain.across ? f.X(chain.positions[k - 1]) : f.Y(chain.positions[k - 1]);
    const double to = chain.across ? f.X(chain.positions[k]) : f.Y(chain.positions[k]);
    const double a = chain.across ? tag.a.x : tag.a.y, b = chain.across ? tag.b.x : tag.b.y;
    if (tag.text != expected || std::fabs(a - from) > 1e-6 || std::fabs(b - to) > 1e-6)
      faults.push_back("segment " + std::to_string(k) + " tagged " + tag.text + " from " + std::to_string(a) + " to " +
                       std::to_string(b) + ", not " + expected);
  }
  return faults;
}

// The one text record of `text`; fails the test unless there is exactly one.
DrawRecord OneText(const RecordingCanvas& pic, const QString& text) {
  const std::vector<DrawRecord> found = pic.TextsEqual(text);
  EXPECT_EQ(found.size(), 1u) << text.toStdString() << "\n" << pic.Dump();
  return found.empty() ? DrawRecord{} : found.front();
}

// Whether a line runs from one point to the other, either way.
bool HasLine(const RecordingCanvas& pic, double x1, double y1, double x2, double y2) {
  auto near = [](QPointF p, double x, double y) { return std::fabs(p.x() - x) < 1e-6 && std::fabs(p.y() - y) < 1e-6; };
  for (const DrawRecord& r : pic.Of(Kind::Line))
    if ((near(r.a, x1, y1) && near(r.b, x2, y2)) || (near(r.a, x2, y2) && near(r.b, x1, y1))) return true;
  return false;
}

// ---- The piers ---------------------------------------------------------------------

struct PlanPier {
  const char* name;
  double length, width, slab;
  std::vector<double> par, perp;  // 0 .. n + 1
};

std::vector<PlanPier> Piers() {
  return {
      // Population pier 5: a block 4.0 m long and 100.5 m wide on 1 × 14
      // rows, 3500 / 100.5 twips a metre: the block is 139 twips high.
      {"pier5",
       4.0,
       100.5,
       0.0,
       {0.0, 2.0, 4.0},
       {0.0, 2.0, 9.0, 16.0, 23.5, 30.5, 39.0, 46.5, 54.5, 61.5, 68.0, 76.5, 84.0, 91.0, 98.5, 100.5}},
      // The largest pier of the timings: 20 × 20 rows, no two spacings alike.
      {"largest",
       113.6,
       107.8,
       0.0,
       {0.0, 1.9, 9.1, 14.8, 19.0, 23.1, 29.4, 36.3, 42.3, 48.7, 55.4, 62.7, 67.7, 75.2, 80.3, 85.8, 91.2, 95.3, 100.4,
        106.4, 111.5, 113.6},
       {0.0, 0.6, 4.1, 7.6, 12.9, 16.9, 24.6, 31.8, 36.7, 41.3, 48.1, 52.4, 59.2, 62.4, 69.1, 76.4, 80.4, 86.1, 93.1,
        98.6, 106.2, 107.8}},
      // The crane example: 15 × 17 m on 3 × 3 rows 1.5 m inside the edges.
      {"crane", 15.0, 17.0, 0.0, {0.0, 1.5, 7.5, 13.5, 15.0}, {0.0, 1.5, 8.5, 15.5, 17.0}},
  };
}

PlanFigureView ViewOf(const PlanPier& pier) {
  PlanFigureView v;
  v.blockLength = pier.length;
  v.blockWidth = pier.width;
  v.jointSlabWidth = pier.slab;
  v.rowCounts = {static_cast<int>(pier.par.size()) - 2, static_cast<int>(pier.perp.size()) - 2};
  v.positions = {&pier.par, &pier.perp};
  return v;
}

// One view of the plan as the page draws it: with nothing selected, the
// block plan and the whole pile plan; with a row of grid `direction`
// selected, the block plan afresh, the markers, the chains with that row's
// spacing first and the row highlighted. Also painted, for the eye.
struct PlanView {
  RecordingCanvas pic{kFigurePictureWidth, kFigurePictureHeight};
  std::optional<PlanFigureFrame> frame;
  QImage image{360, 387, QImage::Format_RGB32};

  PlanView(const PlanPier& pier, int direction, int row) {
    PlanFigureView view = ViewOf(pier);
    if (direction >= 0) view.selectedRows[static_cast<std::size_t>(direction)] = row;
    image.fill(Qt::black);
    ImageDevice device(image);
    pic.AddDevice(&device);
    QColor colour;
    frame = DrawBlockPlan(pic, view);
    PilePlanOverlay overlay(pic, frame, view, colour);
    if (direction < 0) {
      overlay.RedrawPilePlan();
    } else {
      overlay.DrawWithRowSelected(direction, row);
    }
    pic.RemoveDevice(&device);
  }
};

// ---- Tests --------------------------------------------------------------------------

// Every view of each pier: the texts read, and both chains show or mark
// every spacing.
TEST(PilePlanReading, EveryViewReadsAndEveryChainShowsOrMarksItsValues) {
  for (const PlanPier& pier : Piers()) {
    for (int direction : {-1, 0, 1}) {
      const std::vector<double>& rows = direction == 0 ? pier.par : pier.perp;
      const int last = direction < 0 ? 0 : static_cast<int>(rows.size()) - 2;
      for (int row = direction < 0 ? 0 : 1; row <= last; ++row) {
        const std::string where = std::string(pier.name) +
                                  (direction < 0 ? std::string(", nothing selected")
                                                 : (direction == 0 ? ", along row " : ", across row ") +
                                                       std::to_string(row));
        SCOPED_TRACE(where);
        PlanView v(pier, direction, row);
        ASSERT_TRUE(v.frame);
        for (const std::string& fault : RuleFaults(v.pic)) ADD_FAILURE() << fault;
        for (bool across : {true, false}) {
          const Chain chain{across, across ? pier.perp : pier.par};
          for (const std::string& fault : ChainTagFaults(v.pic, chain, *v.frame)) ADD_FAILURE() << fault;
        }
        if (direction < 0 || row == 1 || row == 2) {
          const std::string name = std::string("page1_pile_plan_reading_") + pier.name +
                                   (direction < 0 ? std::string("_none")
                                                  : (direction == 0 ? "_along_" : "_across_") + std::to_string(row));
          EXPECT_FALSE(testkit::Figshot(v.image, QString::fromStdString(name)).isEmpty());
        }
      }
    }
  }
}

// The places the plan of pier 5 gives its short sides, as numbers. The
// width 100.5 spans 3500 twips (34.826 a metre): the block runs from x 1450
// to 4950 and, 4.0 m long, from y 3000 − 69.652 to 3000 + 69.652.
// - The length 4.000 on a line 139.3 twips long, shorter than its text and
//   two arrowheads: under the lower extension line (3069.652 + 30), centred
//   on the line at 1450 − 950 = 500, no box breaking the line behind it.
// - 法線方向, 800 twips tall beside a block 139 twips long, would stand on
//   the end marks of its direction line (from 4950 + 250, at the block's
//   top and foot): it stands above the line's upper end instead, at its
//   own x 4950 + 300 − 200 − 10, the last character's foot 30 above it.
// - The chain along sets its last 2.000 under the block: the first value
//   across (2.000, segment 0 to 2 m, middle 1484.826) does not stand left
//   of the block's edge under it but below the lines' ends (3069.652 + 830),
//   ending 10 past its middle, hung from a leader there.
// - Values across left out are marked, and the legend says what the mark
//   means, centred at the top.
TEST(PilePlanReading, ShortSidesOfPier5) {
  const PlanPier pier = Piers()[0];
  PlanView v(pier, -1, 0);
  ASSERT_TRUE(v.frame);
  const double s = 3500 / 100.5, top = 3000 - 2 * s, bottom = 3000 + 2 * s;
  EXPECT_NEAR(v.frame->top, top, 1e-9);
  EXPECT_NEAR(v.frame->bottom, bottom, 1e-9);
  v.pic.SetFontSize(10);
  const DrawRecord length = OneText(v.pic, "4.000");
  EXPECT_NEAR(length.a.x(), 500 - v.pic.TextWidth("4.000") / 2, 1e-9);
  EXPECT_NEAR(length.a.y(), bottom + 30, 1e-9);
  for (const DrawRecord& box : v.pic.Of(Kind::Box)) EXPECT_FALSE(box.fill.isValid() && box.a.x() < 1450) << box.ToString();
  const double height = v.pic.TextHeight("向");
  double y = top - 30 - 600 - height;
  for (const char* ch : {"法", "線", "方", "向"}) {
    const DrawRecord r = OneText(v.pic, ch);
    EXPECT_NEAR(r.a.x(), 4950 + 90, 1e-9) << ch;
    EXPECT_NEAR(r.a.y(), y, 1e-9) << ch;
    y += 200;
  }
  EXPECT_NEAR(OneText(v.pic, "向").a.y() + height, top - 30, 1e-9);
  const double m = 1450 + s;
  bool first = false;
  for (const DrawRecord& r : v.pic.TextsEqual("2.000"))
    if (std::fabs(r.a.y() - (bottom + 830)) < 1e-9 && r.a.x() < 1450 + 2 * s) {
      first = true;
      EXPECT_NEAR(r.a.x(), m + 10 - v.pic.TextWidth("2.000"), 1e-9);
    }
  EXPECT_TRUE(first) << v.pic.Dump();
  EXPECT_TRUE(HasLine(v.pic, m, bottom + 700, m, bottom + 830));
  const std::vector<DrawRecord> marks = v.pic.TextsEqual(kLeftOutMark);
  EXPECT_GE(marks.size(), 5u);
  const QString legend = QString::fromUtf8("* 寸法値を省略（杭の位置の表を参照）");
  const DrawRecord shown = OneText(v.pic, legend);
  EXPECT_NEAR(shown.a.x(), 2700 - v.pic.TextWidth(legend) / 2, 1e-9);
  EXPECT_EQ(shown.a.y(), 50);
}

// The crane example, 17 m wide (205.882 twips a metre), 1.5 m end segments
// (308.8 twips) too narrow for their 1.500 (486 twips): the first stands on
// its line (5069.1 − 200 with the block's foot at 3000 + 7.5 · 205.882) 30
// left of the edge's extension line; the last, with 450 twips between the
// edge (4950) and the picture's, cannot stand right of it: it stays on its
// line, raised 37.5 clear of the arrowheads, ending 30 short of the
// picture's edge (5400), and a black box breaks the extension line at 4950
// behind it. Nothing is left out: no mark, no legend.
TEST(PilePlanReading, CraneEndValuesStandOnTheirLine) {
  const PlanPier pier = Piers()[2];
  PlanView v(pier, -1, 0);
  ASSERT_TRUE(v.frame);
  const double bottom = 3000 + 7.5 * 3500 / 17, yd = bottom + 700;
  v.pic.SetFontSize(10);
  const double width = v.pic.TextWidth("1.500");
  std::vector<DrawRecord> across;
  for (const DrawRecord& r : v.pic.TextsEqual("1.500"))
    if (r.a.y() > bottom + 300) across.push_back(r);
  ASSERT_EQ(across.size(), 2u) << v.pic.Dump();
  EXPECT_NEAR(across[0].a.x(), 1450 - 30 - width, 1e-9);
  EXPECT_NEAR(across[0].a.y(), yd - 200, 1e-9);
  EXPECT_NEAR(across[1].a.x(), 5400 - 30 - width, 1e-9);
  EXPECT_NEAR(across[1].a.y(), yd - 200 - 37.5, 1e-9);
  bool broken = false;
  for (const DrawRecord& box : v.pic.Of(Kind::Box))
    broken = broken || (box.fill == kBlack && std::fabs(box.a.x() - across[1].a.x()) < 1e-9 &&
                        std::fabs(box.a.y() - across[1].a.y()) < 1e-9 && box.a.x() < 4950 && box.b.x() > 4950);
  EXPECT_TRUE(broken);
  EXPECT_TRUE(v.pic.TextsEqual(kLeftOutMark).empty());
  for (const DrawRecord& r : v.pic.Of(Kind::Text)) EXPECT_FALSE(r.text.startsWith("* ")) << r.ToString();
}

// The largest pier: of its 21 spacings each way, every one is printed or
// marked (the reading test), and the marks take no value's place: along,
// the marks that do not find room in the values' column stand in a column
// of their own left of where the extension lines start (1539.3 − 600 − 30
// − the mark's width), across over the line or under the lines' ends.
TEST(PilePlanReading, LargestPierMarksStandInTheirColumns) {
  const PlanPier pier = Piers()[1];
  PlanView v(pier, -1, 0);
  ASSERT_TRUE(v.frame);
  const PlanFigureFrame& f = *v.frame;
  v.pic.SetFontSize(10);
  const double markWidth = v.pic.TextWidth(kLeftOutMark);
  int along = 0, across = 0, values = 0;
  for (const DrawRecord& r : v.pic.Of(Kind::Text)) {
    if (r.text == kLeftOutMark) {
      if (r.a.y() > f.bottom) {
        ++across;
        EXPECT_TRUE(std::fabs(r.a.y() - (f.bottom + 830)) < 1e-9 ||
                    std::fabs(r.a.y() + v.pic.TextHeight(kLeftOutMark) - (f.bottom + 700 - 37.5)) < 1e-9)
            << r.ToString();
      } else {
        ++along;
        const double columns[] = {std::min(f.left - 425, f.left - 30 - markWidth), f.left - 600 - 30 - markWidth};
        EXPECT_TRUE(std::fabs(r.a.x() - columns[0]) < 1e-9 || std::fabs(r.a.x() - columns[1]) < 1e-9) << r.ToString();
      }
    } else if (!Blank(r) && r.color == kMagenta && r.text.at(0).isDigit()) {
      ++values;
    }
  }
  EXPECT_GT(along, 0);
  EXPECT_GT(across, 0);
  // At least as many values as before the marks: 6 across and 10 along
  // beside the block, and the length and width.
  EXPECT_GE(values, 6 + 10 + 2);
}

// Population pier 178 with row 2 along its length selected: 22.5 m long and
// 121.5 m wide (3500 / 121.5 twips a metre), its first row 1 m from the top
// edge, so that the first spacing (1.000, 28.8 twips) is too short for its
// value, which would stand above the block, and the selected 5.000 (rows 1
// to 2) stands over the place, centred on its segment. The 1.000 is left
// out, and its mark, which finds no room level with the segment, stands
// past the top edge in the values' column (1450 − 425), its foot clear of
// the arrowheads of row 1 (80 + 7.5 above it) and the top edge (30 above
// it), moved up by steps of 15 until it stands 60 clear of the 5.000.
TEST(PilePlanReading, Pier178MarksItsFirstSpacingAboveTheBlockBesideTheSelectedRow) {
  const InputData in = tools::PopulationPier(178);
  const PierDimensions& d = in.pier;
  ASSERT_EQ(d.PlanWidth, 121.5);
  ASSERT_EQ(d.PlanLength, 22.5);
  ASSERT_GE(d.PileRowsPar, 2);
  ASSERT_EQ(d.PileSpacingPar[1], 1.0);
  ASSERT_EQ(d.PileSpacingPar[2], 6.0);
  PlanPier pier{"pier178", d.PlanLength, d.PlanWidth, d.ConnectingSlabWidth, d.PileSpacingPar, d.PileSpacingPerp};
  pier.par.resize(static_cast<std::size_t>(d.PileRowsPar) + 2);
  pier.perp.resize(static_cast<std::size_t>(d.PileRowsPerp) + 2);
  pier.par.back() = d.PlanLength;
  pier.perp.back() = d.PlanWidth;
  PlanView v(pier, 0, 2);
  ASSERT_TRUE(v.frame);
  const PlanFigureFrame& f = *v.frame;
  EXPECT_NEAR(f.top, 3000 - 11.25 * 3500 / 121.5, 1e-9);
  v.pic.SetFontSize(10);
  const DrawRecord selected = OneText(v.pic, "5.000");
  EXPECT_EQ(selected.color, kCyan);
  EXPECT_NEAR(selected.a.y(), f.Y(3.5) - 100, 1e-9);
  for (const DrawRecord& r : v.pic.TextsEqual("1.000")) EXPECT_GT(r.a.y(), f.top) << r.ToString();
  const double h = v.pic.TextHeight(kLeftOutMark);
  double top = std::min(f.top - 30, f.Y(1.0) - 80 - 7.5) - h;
  while (selected.a.y() - (top + h) < 60) top -= 15;
  std::vector<DrawRecord> above;
  for (const DrawRecord& r : v.pic.TextsEqual(kLeftOutMark))
    if (r.a.y() + h <= f.top) above.push_back(r);
  ASSERT_EQ(above.size(), 1u) << v.pic.Dump();
  EXPECT_NEAR(above[0].a.x(), 1450 - 425, 1e-9);
  EXPECT_NEAR(above[0].a.y(), top, 1e-9);
  EXPECT_EQ(OneText(v.pic, QString::fromUtf8("* 寸法値を省略（杭の位置の表を参照）")).a.y(), 50);
  EXPECT_TRUE(RuleFaults(v.pic).empty());
}

// Piers of the generated population, as the window walk opens them: every
// view reads and every chain shows or marks its values. DRAVIK_PLAN_PIERS
// sets how many (the first 40 by default).
TEST(PilePlanReading, PopulationPiersRead) {
  int count = 40;
  if (const char* n = std::getenv("DRAVIK_PLAN_PIERS")) count = std::atoi(n);
  int faults = 0;
  for (int index = 1; index <= count; ++index) {
    const InputData in = tools::PopulationPier(index);
    const PierDimensions& d = in.pier;
    if (d.PlanLength <= 0 || d.PlanWidth <= 0 || d.PileRowsPar < 1 || d.PileRowsPerp < 1) continue;
    PlanPier pier{"population", d.PlanLength, d.PlanWidth, d.ConnectingSlabWidth, d.PileSpacingPar, d.PileSpacingPerp};
    pier.par.resize(static_cast<std::size_t>(d.PileRowsPar) + 2);
    pier.perp.resize(static_cast<std::size_t>(d.PileRowsPerp) + 2);
    pier.par.back() = d.PlanLength;
    pier.perp.back() = d.PlanWidth;
    for (int direction : {-1, 0, 1}) {
      const std::vector<double>& rows = direction == 0 ? pier.par : pier.perp;
      const int last = direction < 0 ? 0 : static_cast<int>(rows.size()) - 2;
      for (int row = direction < 0 ? 0 : 1; row <= last; ++row) {
        SCOPED_TRACE("population pier " + std::to_string(index) + (direction < 0 ? std::string(", nothing selected")
                                                                   : (direction == 0 ? ", along row " : ", across row ") +
                                                                         std::to_string(row)));
        PlanView v(pier, direction, row);
        if (!v.frame) continue;
        std::vector<std::string> found = RuleFaults(v.pic);
        for (bool across : {true, false})
          for (const std::string& fault : ChainTagFaults(v.pic, Chain{across, across ? pier.perp : pier.par}, *v.frame))
            found.push_back(fault);
        for (const std::string& fault : found) ADD_FAILURE() << fault;
        faults += static_cast<int>(found.size());
        if (!found.empty() && direction < 0)
          testkit::Figshot(v.image, QString("page1_pile_plan_reading_population_%1").arg(index));
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace dravik::kelvane::ui
