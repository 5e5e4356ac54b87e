#include "tools/figure_rules/section_figure_views.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "kelvane/data/input_file.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/tests/fake_user_interface.h"
#include "kelvane/runcontrol/study_positions.h"
#include "kelvane/ui/common/picture_box.h"
#include "kelvane/ui/common/recording_canvas.h"
#include "kelvane/ui/views/section_painting.h"

namespace dravik::tools {
namespace {

using namespace kelvane::ui;

// The picture of page 6 in pixels, recorded in twips.
constexpr int kWidth = 473;
constexpr int kHeight = 385;
constexpr double kTwipsPerPixel = 15.0;
// The smallest band the window zooms in to (m), the arrow strips' step
// (pixels), and bounds on a walk of zoom steps: from a fitted pier of a
// hundred metres the maximum zoom lies eight steps in, and no mark lies more
// than the picture's width in clicks from where a band fits.
constexpr double kLeastBand = 0.3;
constexpr double kScrollStep = 10.0;
constexpr int kMostZoomSteps = 20;
constexpr int kMostScrolls = 60;
// A step that magnifies the view by less than this is no step: the window
// is zoomed in as far as it goes.
constexpr double kLeastMagnifying = 1.01;

struct View {
  std::string name;
  ViewWindow window;
  // Shows the whole section or more: a level left out there may be left
  // for a zoom.
  bool whole = false;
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
  std::vector<View> views{{"fitted", fitted, true}};
  ViewWindow once = fitted;
  if (ZoomViewIn(once, 100, 80, 100 + kZoomBandWidth, 80 + kZoomBandHeight) != ZoomOutcome::Zoomed) return views;
  views.push_back({"zoomed in once", once});
  ViewWindow twice = once;
  if (ZoomViewIn(twice, 150, 120, 250, 220) == ZoomOutcome::Zoomed) {
    views.push_back({"zoomed in twice", twice});
    ViewWindow out = twice;
    if (ZoomViewOut(out, 50, 50, 250, 300) == ZoomOutcome::Zoomed) views.push_back({"zoomed out once", out, true});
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
  for (const auto& [view, n] : other.unnamedByView) unnamedByView[view] += n;
  for (const auto& [view, n] : other.namedOneStepOutByView) namedOneStepOutByView[view] += n;
  leftOutNamedOnZoom += other.leftOutNamedOnZoom;
  for (const auto& [view, n] : other.leftOutByView) leftOutByView[view] += n;
  for (const auto& [steps, n] : other.leftOutBySteps) leftOutBySteps[steps] += n;
  unnamedAtMaximumZoom += other.unnamedAtMaximumZoom;
  for (std::size_t c = 0; c < maximumZoomReasons.size(); ++c) maximumZoomReasons[c] += other.maximumZoomReasons[c];
  maximumZoomCases.insert(maximumZoomCases.end(), other.maximumZoomCases.begin(), other.maximumZoomCases.end());
  for (std::size_t k = 0; k < unnamedReasons.size(); ++k)
    for (std::size_t c = 0; c < unnamedReasons[k].size(); ++c) unnamedReasons[k][c] += other.unnamedReasons[k][c];
  for (std::size_t c = 0; c < reasonCases.size(); ++c) {
    reasonCases[c].insert(reasonCases[c].end(), other.reasonCases[c].begin(), other.reasonCases[c].end());
    reasonShots[c] += other.reasonShots[c];
  }
  oneStepOutShots += other.oneStepOutShots;
  oneStepOutCases.insert(oneStepOutCases.end(), other.oneStepOutCases.begin(), other.oneStepOutCases.end());
  for (const auto& [outcome, n] : other.oneStepOutByOutcome) oneStepOutByOutcome[outcome] += n;
  for (std::size_t c = 0; c < tiedAcrossReasons.size(); ++c) tiedAcrossReasons[c] += other.tiedAcrossReasons[c];
  captionsLeftOut += other.captionsLeftOut;
  leftOutCases.insert(leftOutCases.end(), other.leftOutCases.begin(), other.leftOutCases.end());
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

namespace {

std::pair<long, long> Gridded(double x, double y) {
  return {std::lround(x / kZoomGrid), std::lround(y / kZoomGrid)};
}

// The band of one zoom step centred on the gridded point, in the window
// `w`: zoomed as the window walk zooms; false where the view is zoomed in
// as far as it goes.
bool ZoomedInAt(ViewWindow& w, std::pair<long, long> at) {
  const int left = static_cast<int>(at.first * kZoomGrid) - kZoomBandWidth / 2;
  const int top = static_cast<int>(at.second * kZoomGrid) - kZoomBandHeight / 2;
  return ZoomViewIn(w, left, top, left + kZoomBandWidth, top + kZoomBandHeight) == ZoomOutcome::Zoomed;
}

}  // namespace

ZoomInWalk ZoomInOnMark(const ViewWindow& window, FigurePoint mark,
                        const std::function<bool(const ViewWindow&)>& namesIt) {
  ZoomInWalk walk;
  walk.last = window;
  ViewWindow& w = walk.last;
  if (!(w.Scale > 0.0)) return walk;
  // The mark's model point, followed through the scrolls and zooms.
  const double mx = mark.x / w.Scale + w.Xmin, my = w.Ymax - mark.y / w.Scale;
  const int pictureWidth = w.PicWidth - w.PicLeft, pictureHeight = w.PicHeight - w.PicTop;
  for (int step = 0; step < kMostZoomSteps; ++step) {
    // One pixel over the least: the band's corners are whole pixels.
    const int least = static_cast<int>(std::ceil(kLeastBand * w.Scale)) + 1;
    const int bandWidth = std::max(kZoomBandWidth, least), bandHeight = std::max(kZoomBandHeight, least);
    if (bandWidth >= pictureWidth || bandHeight >= pictureHeight) break;
    // The band's top left corner, centred on the mark to the nearest
    // kZoomGrid pixels.
    auto corner = [&] {
      const auto [gx, gy] = Gridded((mx - w.Xmin) * w.Scale, (w.Ymax - my) * w.Scale);
      return std::pair<int, int>{static_cast<int>(std::lround(static_cast<double>(gx) * kZoomGrid)) - bandWidth / 2,
                                 static_cast<int>(std::lround(static_cast<double>(gy) * kZoomGrid)) - bandHeight / 2};
    };
    // The band is dragged inside the picture: a mark nearer its edge than
    // half the band is first brought in by the arrow strips. The pointer
    // reaches the picture's pixels 0 to its width less one, so the band's
    // far corner stands on the last of them at most.
    for (int clicks = 0; clicks < kMostScrolls; ++clicks) {
      const auto [left, top] = corner();
      int direction = -1;
      if (left < 0)
        direction = 3;  // show what lies further left: the mark moves right
      else if (left + bandWidth >= pictureWidth)
        direction = 2;
      else if (top < 0)
        direction = 1;  // show what lies higher: the mark moves down
      else if (top + bandHeight >= pictureHeight)
        direction = 0;
      if (direction < 0) break;
      ScrollView(w, direction, kScrollStep);
      ++walk.scrolls;
    }
    const auto [left, top] = corner();
    ViewWindow zoomed = w;
    if (ZoomViewIn(zoomed, left, top, left + bandWidth, top + bandHeight) != ZoomOutcome::Zoomed ||
        zoomed.Scale < w.Scale * kLeastMagnifying)
      break;
    w = zoomed;
    ++walk.steps;
    if (namesIt(w)) {
      walk.named = true;
      break;
    }
  }
  return walk;
}

UnnamedVerdict JudgeUnnamed(const FigureRecords& shown, const BrokenRule& unnamed,
                            const std::function<bool(const std::string& value)>& namedOneStepOut,
                            const std::function<ZoomInWalk(const BrokenRule&)>& zoomInOnIt, ZoomInWalk* walked) {
  if (namedOneStepOut && namedOneStepOut(unnamed.what)) return UnnamedVerdict::NamedOneStepOut;
  if (unnamed.rule != FigureRule::LevelUnnamed || !ShowsNote(shown)) return UnnamedVerdict::Unnamed;
  const ZoomInWalk walk = zoomInOnIt(unnamed);
  if (walked) *walked = walk;
  return walk.named ? UnnamedVerdict::LeftOutForAZoom : UnnamedVerdict::Unnamed;
}

int ScrollTowards(const ViewWindow& window, FigurePoint mark) {
  const double width = window.PicWidth - window.PicLeft, height = window.PicHeight - window.PicTop;
  // Left, right, top, foot: the strip showing what lies further that way.
  const std::array<std::pair<double, int>, 4> sides{
      {{mark.x, 3}, {width - mark.x, 2}, {mark.y, 1}, {height - mark.y, 0}}};
  return std::min_element(sides.begin(), sides.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; })
      ->second;
}

NamedOneStepOutTold TellNamedOneStepOut(const FigureRecords& shown, const BrokenRule& level, const ViewWindow& window,
                                        double twipsPerPixel, const std::function<bool(const ViewWindow&)>& namesIt) {
  NamedOneStepOutTold told;
  const FigurePoint mark{level.at.x / twipsPerPixel, level.at.y / twipsPerPixel};
  told.note = ShowsNote(shown);
  told.zoom = ZoomInOnMark(window, mark, namesIt);
  told.scrollDirection = ScrollTowards(window, mark);
  ViewWindow scrolled = window;
  told.scrollNames = ScrollView(scrolled, told.scrollDirection, kScrollStep) && namesIt(scrolled);
  FigureRuleLimits limits;
  limits.pixel = twipsPerPixel;
  told.room = MeasuredRoom(shown, level, limits);
  return told;
}

std::string OutcomeOf(const NamedOneStepOutTold& told) {
  const std::string steps = std::to_string(told.zoom.steps) + (told.zoom.steps == 1 ? " step" : " steps");
  return std::string(told.note ? "note shown" : "no note") +
         (told.zoom.named ? ", zooming in names it after " + steps : std::string(", zooming in never names it")) +
         (told.scrollNames ? ", a click names it" : ", a click does not") +
         (told.room.widestGap >= told.room.needed ? ", a gap holds its text" : ", no gap holds its text");
}

std::string Described(const NamedOneStepOutTold& told) {
  static const char* const kStrips[4] = {"down", "up", "right", "left"};
  const LevelRoom& r = told.room;
  char text[320];
  std::snprintf(text, sizeof text,
                "%s; zooming in on its mark: %s %d zoom step%s; one click %s: %s; room: widest gap %.0f px for a "
                "text %.0f px (%.0f with clearance), to the edge top %.0f foot %.0f left %.0f right %.0f px",
                told.note ? "note shown" : "no note", told.zoom.named ? "named after" : "unnamed at the maximum zoom,",
                told.zoom.steps, told.zoom.steps == 1 ? "" : "s", kStrips[told.scrollDirection & 3],
                told.scrollNames ? "named" : "unnamed",
                r.widestGap, r.textWidth, r.needed, r.toTop, r.toFoot, r.toLeft, r.toRight);
  return text;
}

UnnamedReason ReasonInView(const FigureRecords& shown, const BrokenRule& unnamed, const ViewWindow& window,
                           double twipsPerPixel) {
  FigureRuleLimits limits;
  limits.pixel = twipsPerPixel;
  const UnnamedReason reason = WhyUnnamed(shown, unnamed, limits);
  ViewWindow further = window;
  if (reason == UnnamedReason::Other &&
      !ZoomedInAt(further, Gridded(unnamed.at.x / twipsPerPixel, unnamed.at.y / twipsPerPixel)))
    return UnnamedReason::MaximumZoom;
  return reason;
}

namespace {

FigureRecords Painted(const SectionInput& input, const SectionGeometry& g, const ViewWindow& w,
                      const std::string& shot = {}) {
  RecordingCanvas canvas(kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
  canvas.Scale(0, 0, kWidth, kHeight);
  canvas.SetBackColor(Qt::black);
  canvas.SetFontSize(9.0);
  canvas.Cls();
  QImage image;
  std::optional<ImageDevice> device;
  if (!shot.empty()) {
    image = QImage(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    device.emplace(image);
    canvas.AddDevice(&*device);
  }
  PaintSectionView(canvas, {input, &g, &w, 12}, 0);
  if (device) {
    canvas.RemoveDevice(&*device);
    device->Finish();
    image.save(QString::fromStdString(shot));
  }
  return canvas.ForRules();
}

}  // namespace

void CheckSectionViews(const kelvane::InputData& pierData, const std::string& pier, FigureRuleCounts& counts,
                       std::size_t casesKept, const std::string& shots) {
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
      // The levels a view on the way of a zoom names, painted once for the
      // section: the walks on levels left out by the hundred in a crowded
      // view start at a few piles and share their first steps.
      std::map<std::array<double, 3>, std::set<std::string>> namedOnTheWay;
      auto namesOnTheWay = [&](const ViewWindow& w, const std::string& value) {
        const std::array<double, 3> key{w.Xmin, w.Ymax, w.Scale};
        auto known = namedOnTheWay.find(key);
        if (known == namedOnTheWay.end())
          known = namedOnTheWay.emplace(key, LevelsNamedInView(Painted(input, g, w))).first;
        return known->second.count(value) > 0;
      };
      for (const View& view : Views(fitted)) {
        const FigureRecords shown = Painted(input, g, view.window);
        // What the view one zoom step out about the same centre names,
        // painted once for a zoomed view with a level unnamed.
        std::optional<std::set<std::string>> namedOut;
        std::optional<ViewWindow> outWindow;
        std::function<bool(const std::string&)> namedOneStepOut;
        if (!view.whole) namedOneStepOut = [&](const std::string& value) {
          if (!namedOut) {
            ViewWindow out = view.window;
            const int cx = kWidth / 2, cy = kHeight / 2;
            if (ZoomViewOut(out, cx - kZoomBandWidth / 2, cy - kZoomBandHeight / 2, cx + kZoomBandWidth / 2,
                            cy + kZoomBandHeight / 2) == ZoomOutcome::Zoomed) {
              outWindow = out;
              namedOut = LevelsNamedInView(Painted(input, g, out));
            } else {
              namedOut.emplace();
            }
          }
          return namedOut->count(value) > 0;
        };
        ++counts.views;
        const std::string where = pier + ", " + (perpendicular ? "across" : "along") + " row " +
                                  std::to_string(entry + 1) + ", " + view.name;
        std::string name = where;
        for (char& c : name)
          if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        bool broke = false;
        std::set<UnnamedReason> reasonsHere;
        bool oneStepOutHere = false;
        for (BrokenRule b : CheckFigure(shown)) {
          char at[64];
          std::snprintf(at, sizeof at, " at (%.0f, %.0f)", b.at.x / kTwipsPerPixel, b.at.y / kTwipsPerPixel);
          ZoomInWalk walked;
          const UnnamedVerdict verdict =
              b.rule != FigureRule::LevelUnnamed
                  ? UnnamedVerdict::Unnamed
                  : JudgeUnnamed(
                        shown, b, namedOneStepOut,
                        [&](const BrokenRule& level) {
                          return ZoomInOnMark(
                              view.window, {level.at.x / kTwipsPerPixel, level.at.y / kTwipsPerPixel},
                              [&](const ViewWindow& w) { return namesOnTheWay(w, level.what); });
                        },
                        &walked);
          if (verdict == UnnamedVerdict::LeftOutForAZoom) {
            ++counts.leftOutNamedOnZoom;
            ++counts.leftOutByView[view.name];
            ++counts.leftOutBySteps[walked.steps];
            if (counts.leftOutCases.size() < casesKept)
              counts.leftOutCases.push_back(where + ": " + b.what + at + ", named after " +
                                            std::to_string(walked.steps) + " zoom steps");
            continue;
          }
          if (verdict == UnnamedVerdict::Unnamed && walked.last.Scale > 0.0) {
            // Walked in to the maximum zoom and never named: why not, there,
            // at its mark in that view.
            ++counts.unnamedAtMaximumZoom;
            const double mx = b.at.x / kTwipsPerPixel / view.window.Scale + view.window.Xmin;
            const double my = view.window.Ymax - b.at.y / kTwipsPerPixel / view.window.Scale;
            BrokenRule there = b;
            there.at = {(mx - walked.last.Xmin) * walked.last.Scale * kTwipsPerPixel,
                        (walked.last.Ymax - my) * walked.last.Scale * kTwipsPerPixel};
            FigureRuleLimits limits;
            limits.pixel = kTwipsPerPixel;
            const UnnamedReason reason = WhyUnnamed(Painted(input, g, walked.last), there, limits);
            ++counts.maximumZoomReasons[static_cast<std::size_t>(reason)];
            if (counts.maximumZoomCases.size() < casesKept) {
              char deepest[96];
              std::snprintf(deepest, sizeof deepest, ", after %d zoom steps at %.0f px/m (%s)", walked.steps,
                            walked.last.Scale, UnnamedReasonName(reason));
              counts.maximumZoomCases.push_back(where + ": " + b.what + at + deepest);
            }
          }
          if (verdict == UnnamedVerdict::NamedOneStepOut) {
            b.rule = FigureRule::LevelNamedOneStepOut;
            ++counts.namedOneStepOutByView[view.name];
            oneStepOutHere = true;
            const NamedOneStepOutTold told =
                TellNamedOneStepOut(shown, b, view.window, kTwipsPerPixel,
                                    [&](const ViewWindow& w) { return namesOnTheWay(w, b.what); });
            ++counts.oneStepOutByOutcome[OutcomeOf(told)];
            if (counts.oneStepOutCases.size() < casesKept)
              counts.oneStepOutCases.push_back(where + ": " + b.what + at + " (" +
                                               UnnamedReasonName(ReasonInView(shown, b, view.window, kTwipsPerPixel)) +
                                               "): " + Described(told));
          } else if (b.rule == FigureRule::LevelUnnamed) {
            ++counts.unnamedByView[view.name];
          }
          const auto r = static_cast<std::size_t>(b.rule);
          broke = true;
          ++counts.broken[r];
          if (b.rule == FigureRule::LevelUnnamed || b.rule == FigureRule::LevelNamedOneStepOut) {
            const UnnamedReason reason = ReasonInView(shown, b, view.window, kTwipsPerPixel);
            const auto c = static_cast<std::size_t>(reason);
            ++counts.unnamedReasons[b.rule == FigureRule::LevelUnnamed ? 0 : 1][c];
            reasonsHere.insert(reason);
            if (counts.reasonCases[c].size() < casesKept)
              counts.reasonCases[c].push_back(where + ": " + b.what + at +
                                              (b.rule == FigureRule::LevelUnnamed ? "" : ", named one step out"));
          }
          std::string why;
          if (b.rule == FigureRule::TiedAcrossLevel) {
            // Why its own band held it nowhere, as for a level left unnamed.
            BrokenRule level = b;
            level.rule = FigureRule::LevelUnnamed;
            level.what = b.what.substr(0, b.what.find(" across "));
            FigureRuleLimits limits;
            limits.pixel = kTwipsPerPixel;
            const UnnamedReason reason = WhyUnnamed(shown, level, limits);
            ++counts.tiedAcrossReasons[static_cast<std::size_t>(reason)];
            why = std::string(" (") + UnnamedReasonName(reason) + ")";
          }
          if (counts.cases[r].size() >= casesKept) continue;
          counts.cases[r].push_back(where + ": " + b.what + at + why);
        }
        if (shots.empty()) continue;
        if (broke && counts.shotsWritten < static_cast<long>(casesKept)) {
          Painted(input, g, view.window, shots + "/" + name + ".png");
          ++counts.shotsWritten;
        }
        // The views of the first levels of each reason, and of those named
        // one step out with the view out beside them.
        static const char* const kReasonFiles[kUnnamedReasonCount] = {"thin_band", "no_gap", "at_the_edge", "maximum_zoom",
                                                                           "other"};
        for (UnnamedReason reason : reasonsHere) {
          const auto c = static_cast<std::size_t>(reason);
          if (counts.reasonShots[c] >= static_cast<long>(casesKept)) continue;
          Painted(input, g, view.window, shots + "/" + kReasonFiles[c] + "_" + name + ".png");
          ++counts.reasonShots[c];
        }
        if (oneStepOutHere && outWindow && counts.oneStepOutShots < static_cast<long>(casesKept)) {
          Painted(input, g, view.window, shots + "/one_step_out_" + name + ".png");
          Painted(input, g, *outWindow, shots + "/one_step_out_" + name + "_out.png");
          ++counts.oneStepOutShots;
        }
      }
    }
  }
}

}  // namespace dravik::tools
