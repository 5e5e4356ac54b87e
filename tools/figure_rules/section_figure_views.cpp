#include "tools/figure_rules/section_figure_views.h"

#include <cstdio>
#include <filesystem>

#include "kelvane/data/input_file.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/views/section_painting.h"

namespace dravik::tools {
namespace {

using namespace kelvane::ui;

// The picture of page 6 in pixels, recorded in twips.
constexpr int kWidth = 473;
constexpr int kHeight = 385;
constexpr double kTwipsPerPixel = 15.0;

struct View {
  std::string name;
  ViewWindow window;
};

// The window shifted across so that its left (or right) edge stands at the
// fitted window's: the section scrolled to its end.
ViewWindow Panned(const ViewWindow& w, const ViewWindow& fitted, bool toLeft) {
  ViewWindow p = w;
  const double shift = toLeft ? fitted.Xmin - w.Xmin : fitted.Xmax - w.Xmax;
  p.Xmin += shift;
  p.Xmax += shift;
  return p;
}

std::vector<View> Views(const ViewWindow& fitted) {
  std::vector<View> views{{"fitted", fitted}};
  ViewWindow once = fitted;
  if (ZoomViewIn(once, 100, 80, 300, 250) != ZoomOutcome::Zoomed) return views;
  views.push_back({"zoomed in once", once});
  ViewWindow twice = once;
  if (ZoomViewIn(twice, 150, 120, 250, 220) == ZoomOutcome::Zoomed) {
    views.push_back({"zoomed in twice", twice});
    ViewWindow out = twice;
    if (ZoomViewOut(out, 50, 50, 250, 300) == ZoomOutcome::Zoomed) views.push_back({"zoomed out once", out});
    views.push_back({"zoomed in twice, panned left", Panned(twice, fitted, true)});
    views.push_back({"zoomed in twice, panned right", Panned(twice, fitted, false)});
  }
  views.push_back({"zoomed in once, panned left", Panned(once, fitted, true)});
  views.push_back({"zoomed in once, panned right", Panned(once, fitted, false)});
  return views;
}

}  // namespace

long FigureRuleCounts::Total() const {
  long total = 0;
  for (long n : broken) total += n;
  return total;
}

void FigureRuleCounts::Add(const FigureRuleCounts& other) {
  views += other.views;
  for (std::size_t r = 0; r < broken.size(); ++r) {
    broken[r] += other.broken[r];
    cases[r].insert(cases[r].end(), other.cases[r].begin(), other.cases[r].end());
  }
}

bool ReadPier(const std::string& path, kelvane::InputData& data) {
  kelvane::ProgramState state;
  kelvane::testing::FakeUserInterface ui;
  state.ProgramVersion = 31200;
  state.ProjectFileName = std::filesystem::path(path).filename().string();
  if (!kelvane::ReadInputFile(state, ui, path)) return false;
  data = state.data;
  return true;
}

void CheckSectionViews(const kelvane::InputData& pierData, const std::string& pier, FigureRuleCounts& counts,
                       std::size_t casesKept) {
  kelvane::InputData data = pierData;
  const std::array<std::int16_t, 2> rowCounts{data.pier.PileRowsPar, data.pier.PileRowsPerp};
  kelvane::StudyRowTables rows;
  kelvane::FillStudyPositionLists(data, rowCounts, rows);
  const SectionInput input{&data, 0.0, 0};
  for (bool perpendicular : {true, false}) {
    const int entries = perpendicular ? rowCounts[0] : rowCounts[1];
    std::vector<int> chosen{0};
    if (entries > 1) chosen.push_back(entries - 1);
    for (int entry : chosen) {
      SectionChoice choice;
      choice.perpendicular = perpendicular;
      choice.entry = entry;
      choice.entryCount = entries;
      // The row tables are named after the list they go with, which stands
      // on the rows of the other direction.
      choice.parRows = &rows.Perp;
      choice.perpRows = &rows.Par;
      SectionGeometry g;
      ViewWindow fitted;
      if (!DrawSectionView(input, choice, g, fitted, kWidth, kHeight)) continue;
      for (const View& view : Views(fitted)) {
        RecordingCanvas canvas(kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
        canvas.Scale(0, 0, kWidth, kHeight);
        canvas.SetBackColor(Qt::black);
        canvas.SetFontSize(9.0);
        canvas.Cls();
        PaintSectionView(canvas, {input, &g, &view.window, 12}, 0);
        ++counts.views;
        for (const BrokenRule& b : CheckFigure(canvas.ForRules())) {
          const auto r = static_cast<std::size_t>(b.rule);
          ++counts.broken[r];
          if (counts.cases[r].size() >= casesKept) continue;
          char where[64];
          std::snprintf(where, sizeof where, " at (%.0f, %.0f)", b.at.x / kTwipsPerPixel, b.at.y / kTwipsPerPixel);
          counts.cases[r].push_back(pier + ", " + (perpendicular ? "across" : "along") + " row " +
                                    std::to_string(entry + 1) + ", " + view.name + ": " + b.what + where);
        }
      }
    }
  }
}

}  // namespace dravik::tools
