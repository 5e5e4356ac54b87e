#pragma once
// The report's figures checked against the rules of every figure
// (kelvane/ui/common/figure_rules.h) in the coordinates they are printed at:
// each figure file placed by a chapter of the print data is drawn as the
// viewer draws it (viewer/block_drawing.h: its lines, arcs and circles, its
// texts as runs with the boxes the viewer lays their glyphs in), inside the
// box its size line gives. The checker then finds a text crossed by a line,
// two texts over each other and a text past the figure's box. The frame-model
// and load figures number the nodes and members of the analysis model and
// say under a note when some numbers are left out: every node and member
// drawn is tagged as a value the figure must show, and the note as the
// figure's note, so that the note must stand exactly when a number is left
// out.
//
// The tool figure_rules --report runs the whole chain without a window and
// the report program on piers, then checks every figure of the report; the
// CI on a sample.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/data/input_data.h"
#include "kelvane/ui/common/figure_rules.h"
#include "viewer/page.h"

namespace dravik::tools {

// The node and member numbers a frame-model or load figure must show, where
// the analysis model is known.
struct ModelNumbers {
  std::vector<std::string> texts;  // "12" and "(7)", each once
};

// The records of one figure drawn by the viewer, in figure units from the
// figure's top-left corner; its box is the figure's size, cut to the page
// body. Texts are the runs the viewer lays out, each with the box of its
// glyphs: the em box of its characters less the blank the font leaves
// around a glyph inside it.
kelvane::ui::FigureRecords RecordReportFigure(const viewer::Figure& figure,
                                              const std::vector<viewer::FigureCommand>& commands,
                                              const ModelNumbers* numbers);

// The kind of a figure by its file name: the name without its digits and
// extension ("ZM_FLD3.PZK" is "ZM_FLD").
std::string ReportFigureKind(const std::string& fileName);

// The limits the rules are checked with on a printed page: a pixel is a pen
// width, 0.1 mm.
kelvane::ui::FigureRuleLimits ReportFigureLimits();

// A length label of a section-force figure (ZM_JB<n>) read at no station:
// neither centred on its own nor tied to it by a line. The labels name the
// metres along the beam every 10 m beside the zero line (or on a margin
// axis); a label whose station is at its end with nothing to mark it reads
// as starting there, a label length off.
struct LengthLabelOffStation {
  std::string text;
  kelvane::ui::FigurePoint at;  // the label's middle across, its station along
};

// The station of the length label of v metres on a section-force figure of
// a beam `roundedLength` metres long (its length rounded up to the next
// whole metre), in figure units: the beam starts at 5050 and runs 4700
// units up the page.
int LengthLabelStation(int v, double roundedLength);

// The length labels of a section-force figure (the texts that are a whole
// number) that are not centred on their station and not tied to it: no
// line along the station, a short one at most a little off it, ends at the
// label's near side while the station lies along the label.
std::vector<LengthLabelOffStation> LengthLabelsOffStation(const kelvane::ui::FigureRecords& records,
                                                          double roundedLength);

inline constexpr const char* kLengthLabelRuleName = "length label off its station, untied";

// The callouts of a vehicle figure (ZM_TKS) whose leaders start on a piece
// of a dimension chain that another piece of it shares, so that neither can
// be told as the callout's: a chain line with a tick beyond its start (an
// axle behind the vehicle's start, or across beyond its lower edge), whose
// piece from the start to that tick has no dimension line of its own, and a
// leader leaving the chain line between the two. Read from the figure's
// lines alone: the chain line, its ticks (25 either side of it), leaders
// leaving it at right angles past the ticks.
int CalloutsOnSharedPieces(const std::vector<viewer::FigureCommand>& commands);

struct ReportFigureCounts {
  struct Kind {
    long figures = 0;
    long leavingOut = 0;     // figures that leave values out (under their note)
    long valuesLeftOut = 0;  // the values they leave out
    long calloutsOnSharedPieces = 0;  // vehicle figures: see CalloutsOnSharedPieces
    std::array<long, kelvane::ui::kFigureRuleCount> broken{};
    long labelsOffStation = 0;  // section-force figures' length labels read at no station
    long Total() const;
  };
  std::map<std::string, Kind> kinds;  // by figure kind
  long reports = 0;                   // reports checked
  std::vector<std::string> failures;  // piers whose chain or report did not run
  // The first cases of each rule, "pier, figure: what at (x, y)".
  std::array<std::vector<std::string>, kelvane::ui::kFigureRuleCount> cases;
  std::vector<std::string> offStationCases;
  long Total() const;
};

// Checks every figure placed by the chapter files of `programFolder` (a
// program folder the report program has run in), named `pier` in the cases
// kept; keeps up to `casesKept` cases of each rule.
void CheckReportFigures(const std::filesystem::path& programFolder, const std::string& pier,
                        ReportFigureCounts& counts, std::size_t casesKept = 5);

// Runs the chain of the built program folder `builtProgram` in a fresh copy
// at `runFolder` on `project` (the template as a new project when none),
// then the report program there; the program folder of the run, or nothing
// with the reason in `error`.
std::optional<std::filesystem::path> RunReport(const std::filesystem::path& builtProgram,
                                               const std::filesystem::path& runFolder,
                                               const std::optional<std::filesystem::path>& project,
                                               std::string& error);

// `data` written as a project file at `project` with the pile catalogue of
// `builtProgram`; false when it cannot be.
bool WriteReportProject(const kelvane::InputData& data, const std::filesystem::path& builtProgram,
                        const std::filesystem::path& project);

// A slab plan crowded with short spans, made from its number alone: the
// grid lines of both directions, from 0 (the last the plan's extent).
struct DensePlan {
  std::vector<double> gridX, gridY;
};
DensePlan MakeDensePlan(int number);

// The slab design-conditions chapter with its plan figure of `plan` written
// in `folder` by the report program's own writer, every cell a panel or,
// without `withPanels`, none (the chains alone); false when it cannot be.
bool WriteDensePlan(const DensePlan& plan, const std::filesystem::path& folder, bool withPanels);

// figure_rules --report [--program <folder>] [--template] [--population <first> <count>]
// [--large <pile rows>]... [--dense-plans <n> [--no-panels] [--keep-plans <folder>]] [--folder <program folder>]...
// [--cases <n>] [pier.qdm]...: the arguments after "--report"; --folder checks the report already written in a
// program folder (the same chain's report of two builds of the report program, one after the other).
int ReportFigureRulesMain(int argc, char** argv);

}  // namespace dravik::tools
