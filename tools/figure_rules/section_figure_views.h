#pragma once
// The 模式図 of a pier in every view an engineer reaches, each checked against
// the rules of every figure (kelvane/ui/common/figure_rules.h): both
// directions, the first and the last row of each, fitted, zoomed in once and
// twice and out once by the bands of the window walk, and the windows zoomed
// in panned to both ends of the section. A zoomed-in view is also compared
// with the view one zoom step out about the same centre: a level named there
// and unnamed here is a fault of its own. The tool figure_rules runs it over
// hundreds of piers; the CI over a sample.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/ui/common/figure_rules.h"
#include "kelvane/ui/views/view_window.h"

namespace dravik::tools {

struct FigureRuleCounts {
  long views = 0;
  // Per rule, how many times it was broken.
  std::array<long, kelvane::ui::kFigureRuleCount> broken{};
  // The first cases of each rule, "pier, view: what at (x, y) pixels".
  std::array<std::vector<std::string>, kelvane::ui::kFigureRuleCount> cases;
  // Levels in view unnamed by the kind of view ("fitted", "zoomed in once",
  // ...): those counted as broken above, apart from those named one step
  // out, counted by view beside them.
  std::map<std::string, long> unnamedByView;
  std::map<std::string, long> namedOneStepOutByView;
  // Levels unnamed in a view that the figure says it left out (its note
  // shown) and that zooming in on their mark names (ZoomInOnMark): not
  // counted as broken; in all, by the kind of view and by the zoom steps it
  // took; and their first cases.
  long leftOutNamedOnZoom = 0;
  std::map<std::string, long> leftOutByView;
  std::map<int, long> leftOutBySteps;
  std::vector<std::string> leftOutCases;
  // Levels unnamed (counted as broken) that the note says are left out and
  // that zooming in on them names in no view up to the maximum zoom; by why
  // they stay unnamed there, with the first cases.
  long unnamedAtMaximumZoom = 0;
  std::array<long, kelvane::ui::kUnnamedReasonCount> maximumZoomReasons{};
  std::vector<std::string> maximumZoomCases;
  // The levels counted as broken, unnamed (index 0) or named one step out
  // (index 1), by why they stay unnamed (WhyUnnamed, or the view zoomed in
  // as far as it goes); and the first cases of each reason.
  std::array<std::array<long, kelvane::ui::kUnnamedReasonCount>, 2> unnamedReasons{};
  std::array<std::vector<std::string>, kelvane::ui::kUnnamedReasonCount> reasonCases;
  std::array<long, kelvane::ui::kUnnamedReasonCount> reasonShots{};
  // Every level named one step out, told as TellNamedOneStepOut tells it
  // (the first cases' lines kept), counted by outcome (OutcomeOf).
  std::vector<std::string> oneStepOutCases;
  std::map<std::string, long> oneStepOutByOutcome;
  long oneStepOutShots = 0;
  long shotsWritten = 0;
  // The tied texts standing across another level's line, by why no place
  // in their own band held them: the reason WhyUnnamed gives for their level
  // read as unnamed (a band thinner than a text all along it, no text-wide
  // gap between the piles at its height, at the picture's edge, other).
  std::array<long, kelvane::ui::kUnnamedReasonCount> tiedAcrossReasons{};
  // Pile plan views whose row caption found no room and was left out.
  long captionsLeftOut = 0;
  long Total() const;
  void Add(const FigureRuleCounts& other);
};

// Checks every view of the 模式図 of `data`, named `pier` in the cases kept;
// keeps up to `casesKept` cases of each rule. With `shots` a folder, writes
// the pictures of the first views that break a rule there as PNG files.
void CheckSectionViews(const kelvane::InputData& data, const std::string& pier, FigureRuleCounts& counts,
                       std::size_t casesKept = 5, const std::string& shots = {});

// The band of one zoom step of the window walk, in pixels of the picture.
inline constexpr int kZoomBandWidth = 200;
inline constexpr int kZoomBandHeight = 170;

// How the engineer reaches a level left out of a view under the note: he
// zooms in on its mark step by step with the window's own navigation, each
// step a band of kZoomBandWidth by kZoomBandHeight pixels centred on the
// mark (to the nearest kZoomGrid pixels), grown to the smallest band the
// window takes (0.3 m) where it spans less; where that band would reach
// past the picture he first steps the view with the arrow strips (10 pixels
// a click) until it fits. He stops where a view names the level, or at the
// maximum zoom: where a step no longer magnifies the view by a hundredth.
struct ZoomInWalk {
  bool named = false;
  int steps = 0;    // zoom steps taken: to the view that names it, or in all
  int scrolls = 0;  // arrow clicks on the way
  kelvane::ui::ViewWindow last;  // the view that names it, or the deepest
};
inline constexpr double kZoomGrid = 8.0;
// `mark` in pixels of `window`; `namesIt` says whether a view names the
// level.
ZoomInWalk ZoomInOnMark(const kelvane::ui::ViewWindow& window, kelvane::ui::FigurePoint mark,
                        const std::function<bool(const kelvane::ui::ViewWindow&)>& namesIt);

// How the walk counts a level left unnamed in a view (a broken rule
// LevelUnnamed of `shown`): named one step out (`namedOneStepOut` says the
// view one zoom step out about the same centre names its value; none for a
// view that is not zoomed in), a fault; else left out for a zoom, where the
// view prints the note on values left out and zooming in on the level's
// mark (`zoomInOnIt`, ZoomInOnMark) names it, its walk kept in `walked`;
// else unnamed, a fault.
enum class UnnamedVerdict { NamedOneStepOut, LeftOutForAZoom, Unnamed };
UnnamedVerdict JudgeUnnamed(const kelvane::ui::FigureRecords& shown, const kelvane::ui::BrokenRule& unnamed,
                            const std::function<bool(const std::string& value)>& namedOneStepOut,
                            const std::function<ZoomInWalk(const kelvane::ui::BrokenRule&)>& zoomInOnIt,
                            ZoomInWalk* walked = nullptr);

// Why a level left unnamed in the view `window` of `shown` stays so: the
// reason of WhyUnnamed, or MaximumZoom where none of its reasons holds and
// the band of a zoom step centred on the level's point (to the nearest few
// pixels) zooms the window no further.
kelvane::ui::UnnamedReason ReasonInView(const kelvane::ui::FigureRecords& shown, const kelvane::ui::BrokenRule& unnamed,
                                        const kelvane::ui::ViewWindow& window, double twipsPerPixel);

// What the engineer meets at a level unnamed in a zoomed view that the view
// one step out names: whether the view prints the note on values left out;
// whether zooming in on its mark names it (ZoomInOnMark); whether one click
// on the arrow strip towards the picture's side nearest its mark names it;
// and the room it has there (MeasuredRoom).
struct NamedOneStepOutTold {
  bool note = false;
  ZoomInWalk zoom;
  int scrollDirection = 0;  // as ScrollView takes it
  bool scrollNames = false;
  kelvane::ui::LevelRoom room;
};
// `level` a broken rule of `shown`, the view `window`; `namesIt` says
// whether a view names the level.
NamedOneStepOutTold TellNamedOneStepOut(const kelvane::ui::FigureRecords& shown, const kelvane::ui::BrokenRule& level,
                                        const kelvane::ui::ViewWindow& window, double twipsPerPixel,
                                        const std::function<bool(const kelvane::ui::ViewWindow&)>& namesIt);
// The arrow strip (ScrollView's direction) that brings more of the
// picture's side nearest `mark` (pixels) into view: the mark moves away
// from that side.
int ScrollTowards(const kelvane::ui::ViewWindow& window, kelvane::ui::FigurePoint mark);
// The outcome counted ("note shown, zooming in names it after 2 steps, a
// click names it, a gap holds its text": the widest gap at least its text's
// width with clearance), and the whole of it for the case's line.
std::string OutcomeOf(const NamedOneStepOutTold& told);
std::string Described(const NamedOneStepOutTold& told);

// The pier read from a project file; false when it cannot be read.
bool ReadPier(const std::string& path, kelvane::InputData& data);

}  // namespace dravik::tools
