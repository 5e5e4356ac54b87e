#pragma once
// The picture of page 6 on a recording canvas, and the piers the figure's
// tests draw: the template, the examples, layered soil, the generated and
// the shared largest piers.

#include <QImage>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/ui/common/application_setup.h"
#include "kelvane/ui/common/canvas.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/common/testkit/figshot.h"
#include "kelvane/ui/common/text_placement.h"
#include "kelvane/ui/views/section_painting.h"
#include "kelvane/ui/views/tests/section_fixtures.h"
#include "tools/project_files/project_files.h"

#include <gtest/gtest.h>

namespace dravik::kelvane::ui::testing {

// The picture of page 6, 473 × 385 pixels, drawn in pixels and recorded in
// twips (15 a pixel).
struct Picture {
  RecordingCanvas canvas{7095, 5775};
  Picture() { canvas.Scale(0, 0, 473, 385); }
};

struct Painted {
  LoadedProject p;
  SectionGeometry g;
  ViewWindow w;
  Picture picture;

  explicit Painted(LoadedProject project, bool perpendicular = true, int entry = 0, int mode = 0)
      : p(std::move(project)) {
    DrawSectionView(p.Input(), p.Choice(perpendicular, entry), g, w, 473, 385);
    PaintSectionView(picture.canvas, {p.Input(), &g, &w, 12}, mode);
  }
  std::vector<DrawRecord> Texts(const char* text) const { return picture.canvas.TextsEqual(QString::fromUtf8(text)); }
  std::vector<DrawRecord> Lines(QColor color, int style) const {
    std::vector<DrawRecord> found;
    for (const DrawRecord& r : picture.canvas.Of(DrawRecord::Kind::Line))
      if (r.color == color && r.style == style) found.push_back(r);
    return found;
  }
};

inline QPointF Twips(double x, double y) { return {x * 15.0, y * 15.0}; }

inline const QColor kWhite(255, 255, 255);
inline const QColor kGreen(0, 255, 0);
inline const QColor kRed(255, 0, 0);

// The glyphs of a recorded text, as the canvas measures them.
inline QRectF InkOf(const DrawRecord& r) {
  QFont font = JapaneseFont(r.fontSize);
  font.setBold(r.bold);
  const QString trimmed = r.text.trimmed();
  const qsizetype lead = trimmed.isEmpty() ? 0 : r.text.indexOf(trimmed);
  return TextInk(r.a, r.text, TextHeightTwips(font), TextWidthTwips(font, r.text),
                 TextWidthTwips(font, r.text.left(lead)), TextWidthTwips(font, r.text.mid(lead + trimmed.size())));
}

// Three soil profiles along row 1 of the template: a layer only the middle
// pile has, clay with its N value, and thin layers near the sea bed.
inline void LayeredSoil(LoadedProject& p) {
  auto soil = [](PileRecord& pile, std::vector<std::array<double, 4>> layers) {
    pile.soil = PileSoilGroup{};
    pile.soil.SoilLayerCount = static_cast<std::int16_t>(layers.size());
    for (std::size_t s = 0; s < layers.size(); ++s) {
      pile.soil.LayerTopElevation[s + 1] = layers[s][0];
      pile.soil.NValue[s + 1] = layers[s][1];
      pile.soil.Cohesion[s + 1] = layers[s][2];
      pile.soil.CohesionGradient[s + 1] = layers[s][3];
    }
  };
  auto& grid = p.state.data.PileGrid;
  p.state.data.pier.DesignDepthBack = -6.0;
  p.state.data.pier.SlopePosition = {3.0, 7.0};
  p.state.QnbPileGroupForm = 2;
  soil(grid[1].Piles[1], {{-10, 8, 0, 0}, {-14, 3, 30, 1.5}, {-22, 30, 0, 0}});
  soil(grid[1].Piles[2], {{-8, 8, 0, 0}, {-13, 3, 30, 1.5}, {-17, 12, 0, 0}, {-24, 30, 0, 0}});
  for (std::size_t r = 1; r < grid.size(); ++r)
    if (grid[r].Piles.size() > 3) soil(grid[r].Piles[3], {{-10, 8, 0, 0}, {-13, 3, 30, 1.5}, {-24, 30, 0, 0}});
}

// The figure painted as the page shows it, written as a figshot.
inline void Figshot(const SectionPaint& paint, const char* name) {
  QImage image(473, 385, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    Picture shown;
    ImageDevice device(image);
    shown.canvas.AddDevice(&device);
    PaintSectionView(shown.canvas, paint, 0);
    shown.canvas.RemoveDevice(&device);
  }
  EXPECT_FALSE(testkit::Figshot(image, name).isEmpty());
}

// A pier of the table of zooms: the project and the section shown.
struct ZoomedPier {
  const char* name;
  LoadedProject (*load)();
  bool perpendicular;
  // Every picture has room beside or near the deck top, the sea bed and
  // the tips for their levels. Not so where piles stand closer than a
  // level's text is wide (18 or 20 piles fitted), nor where a tip is wedged
  // between two raked piles that cross below it: any leader from it would
  // cross a pile. There the figure says what it left out.
  bool roomForKeyLevels = true;
};

inline LoadedProject GeneratedProject(kelvane::InputData data) {
  auto p = LoadProject("support/NEWFILE.QDM");
  p.state.data = std::move(data);
  p.rowCounts = {p.state.data.pier.PileRowsPar, p.state.data.pier.PileRowsPerp};
  FillStudyPositionLists(p.state.data, p.rowCounts, p.rows);
  return p;
}

// The shared largest pier of the team's benches where it lies beside the
// tree, else the largest the generator writes. A working tree checked out beside the main one (in a folder of trees)
// finds it one level further up.
inline LoadedProject SharedLargestPierProject() {
  for (const char* up : {"../", "../../"}) {
    const std::string relative = std::string(up) + "shared/cases/performance/largest-pier.qdm";
    if (std::filesystem::exists(std::filesystem::path(DRAVIK_SOURCE_DIR) / relative)) return LoadProject(relative);
  }
  return GeneratedProject(tools::LargestPier());
}

// Bands dragged on the fitted picture (pixels, first and last corner), each
// zoomed in once and then once more with the same band: the middle (the
// bench's band), the sea bed and the joints at the left, the tips at the
// right, the deck and the pile heads.
inline constexpr std::array<std::array<int, 4>, 4> kBands = {{
    {100, 80, 300, 250},
    {0, 120, 170, 300},
    {300, 220, 473, 385},
    {150, 0, 330, 150},
}};

}  // namespace dravik::kelvane::ui::testing
