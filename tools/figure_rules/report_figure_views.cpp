#include "tools/figure_rules/report_figure_views.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <random>
#include <set>
#include <sstream>

#include "common/cp932_text.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/headless_run.h"
#include "mirolet/report_generator.h"
#include "mirolet/report_readers.h"
#include "tools/project_files/project_files.h"
#include "viewer/block_drawing.h"

namespace dravik::tools {
namespace {

namespace fs = std::filesystem;
using kelvane::ui::FigureBox;
using kelvane::ui::FigureLine;
using kelvane::ui::FigurePoint;
using kelvane::ui::FigureRecords;
using kelvane::ui::FigureTag;
using kelvane::ui::FigureText;

// Inside its em box a glyph of the viewer's font leaves blank paper: above
// the tallest characters, below the baseline but for descenders, and at
// either side of its slot. A line through that blank touches no ink.
constexpr double kBlankAbove = 0.1;   // of the character height
constexpr double kBlankBelow = 0.1;   // of the character height
constexpr double kBlankBeside = 0.05;  // of a double-byte character's width

// An arc drawn as chords this many degrees long at most: a chord keeps
// within a hair of the arc for the radii of a figure.
constexpr double kChordDegrees = 10.0;

// The note of the frame-model and load figures on numbers left out, UTF-8.
constexpr const char* kNumbersNote = "※ 混み合う所の節点番号・部材番号は一部を省略（節点・部材の一覧表による）";

bool Blank(const viewer::Glyph& g) { return g.utf8 == " " || g.utf8 == "\u3000"; }

// The run's glyphs less its leading and trailing blanks: the box of their
// ink, in page units; nothing for a run of blanks.
std::optional<FigureText> InkOf(const viewer::PageText& t, int order) {
  double from = 0.0, to = 0.0, at = 0.0;
  bool any = false;
  std::string text;
  for (const viewer::Glyph& g : t.glyphs) {
    const double width = g.columns * t.charWidth / 2;
    if (!Blank(g)) {
      if (!any) from = at;
      any = true;
      to = at + width;
    }
    at += width;
  }
  if (!any) return std::nullopt;
  for (const viewer::Glyph& g : t.glyphs) text += g.utf8;
  const auto first = text.find_first_not_of(" "), last = text.find_last_not_of(" ");
  text = text.substr(first, last - first + 1);
  // The ink rectangle in the run's own frame (u along the baseline, v up),
  // turned onto the page.
  const double inset = kBlankBeside * t.charWidth;
  const double u0 = from + inset, u1 = to - inset;
  const double v0 = kBlankBelow * t.charHeight, v1 = (1.0 - kBlankAbove) * t.charHeight;
  const double radians = t.angle * std::numbers::pi / 180.0;
  const double ax = std::cos(radians), ay = -std::sin(radians);
  const double ux = -std::sin(radians), uy = -std::cos(radians);
  FigureBox box{1e300, 1e300, -1e300, -1e300};
  for (double u : {u0, u1})
    for (double v : {v0, v1}) {
      const double x = t.x + u * ax + v * ux, y = t.y + u * ay + v * uy;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  return FigureText{text, box, order};
}

// The width a pen strokes on paper, as the viewer prints it: a tenth of a
// millimetre a pen number.
double StrokeWidth(int pen) { return std::max(pen, 1) * 0.1 / viewer::kMillimetresPerUnit; }

void AddArc(FigureRecords& r, double cx, double cy, double radius, double start, double sweep, int pen, int& order) {
  const int chords = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kChordDegrees)));
  auto at = [&](int k) {
    const double a = (start + sweep * k / chords) * std::numbers::pi / 180.0;
    return FigurePoint{cx + radius * std::cos(a), cy - radius * std::sin(a)};
  };
  for (int k = 0; k < chords; ++k) r.lines.push_back({at(k), at(k + 1), order++, StrokeWidth(pen)});
}

}  // namespace

std::string ReportFigureKind(const std::string& fileName) {
  std::string stem = fs::path(fileName).stem().string();
  std::string kind;
  for (char c : stem)
    if (c < '0' || c > '9') kind += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return kind;
}

kelvane::ui::FigureRuleLimits ReportFigureLimits() {
  kelvane::ui::FigureRuleLimits limits;
  limits.pixel = 0.1 / viewer::kMillimetresPerUnit;
  return limits;
}

FigureRecords RecordReportFigure(const viewer::Figure& figure, const std::vector<viewer::FigureCommand>& commands,
                                 const ModelNumbers* numbers) {
  viewer::Page page;
  std::vector<viewer::Warning> warnings;
  viewer::DrawFigure(page, figure, commands, {0, 0}, warnings);
  FigureRecords r;
  // The figure's box as its size line gives it, on the page body.
  r.width = std::min(static_cast<double>(figure.columns * viewer::kColumnWidth), viewer::kBodyWidth);
  r.height = std::min(static_cast<double>(figure.lines * viewer::kLineHeight), viewer::kBodyHeight);
  int order = 0;
  // The viewer draws every line, then every text: a text is never hidden.
  for (const viewer::PageLine& l : page.lines)
    r.lines.push_back({{l.x1, l.y1}, {l.x2, l.y2}, order++, StrokeWidth(l.pen)});
  for (const viewer::PageArc& a : page.arcs) AddArc(r, a.cx, a.cy, a.radius, a.start, a.sweep, a.pen, order);
  for (const viewer::PageCircle& c : page.circles) AddArc(r, c.cx, c.cy, c.radius, 0.0, 360.0, c.pen, order);
  for (const viewer::PageText& t : page.texts)
    if (auto ink = InkOf(t, order++)) r.texts.push_back(std::move(*ink));
  if (numbers) {
    const FigurePoint middle{r.width / 2, r.height / 2};
    const FigureBox all{0.0, 0.0, r.width, r.height};
    for (const std::string& text : numbers->texts) {
      FigureTag tag;
      tag.kind = FigureTag::Kind::Value;
      tag.text = text;
      tag.a = tag.b = middle;
      tag.area = all;
      r.tags.push_back(std::move(tag));
    }
    FigureTag note;
    note.kind = FigureTag::Kind::Note;
    note.text = kNumbersNote;
    r.tags.push_back(std::move(note));
  }
  return r;
}

int LengthLabelStation(int v, double roundedLength) {
  return 5050 - static_cast<int>(std::trunc(v * (4700.0 / roundedLength)));
}

std::vector<LengthLabelOffStation> LengthLabelsOffStation(const FigureRecords& records, double roundedLength) {
  std::vector<LengthLabelOffStation> off;
  for (const FigureText& t : records.texts) {
    if (t.text.empty() || t.text.size() > 6 ||
        !std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const double station = LengthLabelStation(std::atoi(t.text.c_str()), roundedLength);
    // The labels stand turned by 90 degrees: across them is x, and their
    // ink fills 0.8 of their character height that way.
    const double height = t.ink.Width() / (1.0 - kBlankAbove - kBlankBelow);
    // Centred: its middle within an eighth of its height of the station
    // (the halving of an odd length, a unit, and the blank at its ends).
    const double slack = height / 8;
    const double middle = (t.ink.top + t.ink.bottom) / 2;
    if (std::abs(middle - station) <= slack) continue;
    // Tied: a line along the station (a unit or two off, the truncation of
    // figure coordinates) ends at the label's near side, out of it, while
    // the station lies along the label or at one of its ends.
    const double touch = (kBlankAbove + 0.05) * height;
    const bool along = t.ink.top - slack <= station && station <= t.ink.bottom + slack;
    const bool tied = along && std::any_of(records.lines.begin(), records.lines.end(), [&](const FigureLine& l) {
      if (std::abs(l.a.y - station) > 2 || std::abs(l.b.y - station) > 2) return false;
      const double from = std::min(l.a.x, l.b.x), to = std::max(l.a.x, l.b.x);
      if (to - from < 1) return false;
      return (to <= t.ink.left + 1 && to >= t.ink.left - touch) ||
             (from >= t.ink.right - 1 && from <= t.ink.right + touch);
    });
    if (!tied) off.push_back({t.text, {(t.ink.left + t.ink.right) / 2, station}});
  }
  return off;
}

int CalloutsOnSharedPieces(const std::vector<viewer::FigureCommand>& commands) {
  // The lines of the figure, turned so that a chain along the vehicle reads
  // as it is (`across` false) or one across it reads as one along (x and y
  // swapped, its ticks beyond the lower edge then past the line's end).
  struct Segment {
    int x1, y1, x2, y2;
  };
  std::vector<Segment> lines;
  for (const viewer::FigureCommand& c : commands)
    if (c.kind == 'L' && c.numbers.size() >= 4)
      lines.push_back({c.numbers[0], c.numbers[1], c.numbers[2], c.numbers[3]});
  constexpr int kTick = 25;
  int count = 0;
  for (const bool across : {false, true}) {
    std::vector<Segment> turned;
    for (const Segment& l : lines) {
      Segment t = across ? Segment{l.y1, l.x1, l.y2, l.x2} : l;
      if (t.x1 > t.x2 || (t.x1 == t.x2 && t.y1 > t.y2)) t = {t.x2, t.y2, t.x1, t.y1};
      turned.push_back(t);
    }
    auto has = [&](int x1, int y1, int x2, int y2) {
      return std::any_of(turned.begin(), turned.end(),
                         [&](const Segment& t) { return t.x1 == x1 && t.y1 == y1 && t.x2 == x2 && t.y2 == y2; });
    };
    for (const Segment& chain : turned) {
      if (chain.y1 != chain.y2 || chain.x1 == chain.x2) continue;
      const int y = chain.y1;
      // Only a chain ticked at both its ends; a tick beyond the end that
      // starts it (the left one along, the lower one across, which turned
      // is the right one).
      if (!has(chain.x1, y - kTick, chain.x1, y + kTick) || !has(chain.x2, y - kTick, chain.x2, y + kTick)) continue;
      const int start = across ? chain.x2 : chain.x1;
      std::optional<int> beyond;
      for (const Segment& t : turned) {
        if (t.x1 != t.x2 || t.y1 != y - kTick || t.y2 != y + kTick) continue;
        if (across ? t.x1 > start : t.x1 < start)
          if (!beyond || (across ? t.x1 > *beyond : t.x1 < *beyond)) beyond = t.x1;
      }
      if (!beyond) continue;
      const int lo = std::min(start, *beyond), hi = std::max(start, *beyond);
      // The piece has a line of its own: parallel, from the start to it.
      const bool own = std::any_of(turned.begin(), turned.end(), [&](const Segment& t) {
        return t.y1 == t.y2 && t.y1 != y && t.x1 == lo && t.x2 == hi;
      });
      if (own) continue;
      for (const Segment& t : turned) {
        // A leader leaving the chain line at right angles, on the side of
        // its callouts (down along, right across: down once turned), past
        // the ticks.
        if (t.x1 == t.x2 && t.x1 >= lo && t.x1 <= hi && t.y1 == y && t.y2 > y + kTick) ++count;
      }
    }
  }
  return count;
}

long ReportFigureCounts::Kind::Total() const {
  long total = labelsOffStation;
  for (long n : broken) total += n;
  return total;
}

long ReportFigureCounts::Total() const {
  long total = 0;
  for (const auto& [name, kind] : kinds) total += kind.Total();
  return total;
}

namespace {

// The numbers of the analysis model the frame-model and load figures draw:
// every member's and every node a member ends at; nothing where the model
// cannot be read.
std::optional<ModelNumbers> ReadModelNumbers(const fs::path& programFolder) {
  mirolet::ReportRecords records;
  if (!mirolet::ReadAnalysisModel(programFolder, mirolet::ReportRunKeys{}, records) || !records.Model)
    return std::nullopt;
  const auto& model = *records.Model;
  std::set<int> nodes;
  ModelNumbers numbers;
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    nodes.insert(model.Members[m].NodeI);
    nodes.insert(model.Members[m].NodeJ);
    numbers.texts.push_back("(" + std::to_string(m + 1) + ")");
  }
  for (int n : nodes) numbers.texts.push_back(std::to_string(n + 1));
  return numbers;
}

bool NumbersModel(const std::string& kind) { return kind == "ZM_FRM" || kind == "ZM_FLD"; }

// The beam length of each load case's section-force figure rounded up to
// the next whole metre, from the section forces the report reads; nothing
// where they cannot be read.
std::optional<std::vector<double>> ReadRoundedBeamLengths(const fs::path& programFolder) {
  mirolet::ReportGenerator report(programFolder);
  if (!report.ReadPrintFlag()) return std::nullopt;
  mirolet::ReportRunKeys keys;
  keys.PrintFlag = report.PrintFlag;
  if (!mirolet::ReadSectionForces(programFolder, keys, report)) return std::nullopt;
  std::vector<double> lengths;
  for (const auto& records : report.CaseForces) {
    double length = 0.0;
    for (const mirolet::JbkForceRecord& r : records)
      if (!r.Position.empty() && std::isfinite(r.Position.back())) length += r.Position.back();
    lengths.push_back(std::trunc(length) + 1.0);
  }
  return lengths;
}

// The load case of a section-force figure's file name ("ZM_JB10.PZK" is 10).
int SectionForceCase(const std::string& fileName) {
  return std::atoi(fs::path(fileName).stem().string().substr(5).c_str());
}

}  // namespace

void CheckReportFigures(const fs::path& programFolder, const std::string& pier, ReportFigureCounts& counts,
                        std::size_t casesKept) {
  ++counts.reports;
  viewer::PrintFolder folder(programFolder);
  const std::optional<ModelNumbers> numbers = ReadModelNumbers(programFolder);
  std::optional<std::optional<std::vector<double>>> lengths;  // read at the first section-force figure
  std::set<std::string> seen;
  for (const std::string& chapter : folder.ChapterFileNames()) {
    printdata::ChapterReader reader(folder, chapter, printdata::ChapterReader::Fields::RunningOnly);
    while (const auto command = reader.Next()) {
      if (command->kind != viewer::ChapterCommand::Kind::Place || !command->figure || command->figure->missing)
        continue;
      const viewer::Figure& figure = *command->figure;
      // A figure file placed twice is the same drawing.
      if (!seen.insert(figure.name).second) continue;
      const std::string kind = ReportFigureKind(figure.name);
      const FigureRecords records = RecordReportFigure(
          figure, folder.FigureCommands(figure), NumbersModel(kind) && numbers ? &*numbers : nullptr);
      ReportFigureCounts::Kind& k = counts.kinds[kind];
      ++k.figures;
      const int leftOut = kelvane::ui::ValuesLeftOut(records, ReportFigureLimits());
      k.leavingOut += leftOut > 0 ? 1 : 0;
      k.valuesLeftOut += leftOut;
      if (kind == "ZM_JB") {
        if (!lengths) lengths = ReadRoundedBeamLengths(programFolder);
        const int n = SectionForceCase(figure.name);
        if (*lengths && n >= 0 && n < static_cast<int>((*lengths)->size())) {
          for (const LengthLabelOffStation& o : LengthLabelsOffStation(records, (**lengths)[n])) {
            ++k.labelsOffStation;
            if (counts.offStationCases.size() < casesKept) {
              char at[64];
              std::snprintf(at, sizeof at, " at (%.0f, %.0f)", o.at.x, o.at.y);
              counts.offStationCases.push_back(pier + ", " + figure.name + ": " + o.text + at);
            }
          }
        } else {
          counts.failures.push_back(pier + ", " + figure.name + ": the section forces cannot be read");
        }
      }
      if (kind == "ZM_TKS") k.calloutsOnSharedPieces += CalloutsOnSharedPieces(folder.FigureCommands(figure));
      for (const kelvane::ui::BrokenRule& b : kelvane::ui::CheckFigure(records, ReportFigureLimits())) {
        const auto r = static_cast<std::size_t>(b.rule);
        ++k.broken[r];
        if (counts.cases[r].size() < casesKept) {
          char at[64];
          std::snprintf(at, sizeof at, " at (%.0f, %.0f)", b.at.x, b.at.y);
          counts.cases[r].push_back(pier + ", " + figure.name + ": " + b.what + at);
        }
      }
    }
  }
}

namespace {

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& path) {
  std::string q = "'";
  for (char c : path.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

std::optional<fs::path> RunReport(const fs::path& builtProgram, const fs::path& runFolder,
                                  const std::optional<fs::path>& project, std::string& error) {
  std::ostringstream progress;
  auto run = kelvane::RunCalculationHeadless(builtProgram, runFolder, project, progress);
  if (!run) {
    error = run.error();
    return std::nullopt;
  }
  if (!run->resultsRead) {
    error = "the chain stopped: " + progress.str().substr(0, 400);
    return std::nullopt;
  }
  // The report program, as the print run starts it: it may end with its
  // own failure report after writing what it could, which is checked too.
  const int report = Shell("cd " + Quoted(run->programFolder) + " && ./mirolet > mirolet.out 2> mirolet.err");
  if (report != 0 && report != 1) {
    error = "the report program ended with " + std::to_string(report);
    return std::nullopt;
  }
  return run->programFolder;
}

bool WriteReportProject(const kelvane::InputData& data, const fs::path& builtProgram, const fs::path& project) {
  auto catalogue = kelvane::ReadPileCatalogue(builtProgram / "Kt_s_jpn.kui");
  return catalogue && WriteProjectFile(data, *catalogue, project);
}

DensePlan MakeDensePlan(int number) {
  // The spans the pile-row page takes (0 to 1000 m in thousandths): mostly
  // short ones down to a thousandth and some of them 0 (two rows at one
  // place), between the spans of an ordinary deck, up to 20 pile rows and a
  // cantilever at either edge each way.
  std::mt19937 random(static_cast<std::uint32_t>(number) * 2654435761u + 12345u);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  static constexpr double kShort[] = {0.0, 0.001, 0.05, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 1.0, 1.25};
  auto direction = [&]() {
    std::vector<double> coords{0.0};
    const int spans = pick(2, 21);
    const int shortShare = pick(30, 95);  // percent
    // The short spans all along, crowding the far half or the near half,
    // or every span short but a long first one (the chain's far end full).
    const int crowd = pick(0, 3);
    for (int k = 0; k < spans; ++k) {
      const bool far = 2 * k >= spans;
      const int share = crowd == 3 ? (k == 0 ? 0 : 100) : crowd == 0 || (crowd == 1) == far ? shortShare : 10;
      double span = pick(1, 100) <= share ? kShort[pick(0, 12)] : pick(1500, 12000) / 1000.0;
      if (k == 0 || k + 1 == spans) span = span == 0.0 ? 0.5 : span;  // a deck edge beyond the outer row
      coords.push_back(std::round((coords.back() + span) * 1000.0) / 1000.0);
    }
    return coords;
  };
  DensePlan plan;
  plan.gridX = direction();
  plan.gridY = direction();
  return plan;
}

bool WriteDensePlan(const DensePlan& plan, const fs::path& folder, bool withPanels) {
  mirolet::ReportGenerator report(folder);
  report.FillLabels();
  report.JobTitle = "DENSE PLAN";
  report.Conditions.PlanExtentX = plan.gridX.back();
  report.Conditions.PlanExtentY = plan.gridY.back();
  report.Conditions.GridCoordX = plan.gridX;
  report.Conditions.GridCoordY = plan.gridY;
  report.Conditions.PlanLabelStyle = 0;
  // Every cell a panel, as the slab design data make them, where asked.
  for (std::size_t i = 1; withPanels && i < plan.gridX.size(); ++i)
    for (std::size_t j = 1; j < plan.gridY.size(); ++j) {
      const double a = plan.gridX[i] - plan.gridX[i - 1], b = plan.gridY[j] - plan.gridY[j - 1];
      if (a <= 0.0 || b <= 0.0) continue;
      const bool known = std::any_of(report.SlabPanels.begin(), report.SlabPanels.end(), [&](const auto& p) {
        return std::fabs(p.SpanX - a) < 0.0001 && std::fabs(p.SpanY - b) < 0.0001;
      });
      if (known) continue;
      auto& panel = report.SlabPanels.emplace_back();
      panel.SpanX = a;
      panel.SpanY = b;
      panel.SpanRatio = a / b;
    }
  return static_cast<bool>(report.WriteSlabConditionsChapter());
}

int ReportFigureRulesMain(int argc, char** argv) {
  fs::path program = DRAVIK_PROGRAM_DIR;
  std::size_t kept = 5;
  // What to run: a project file, or input data to write as one.
  struct Pier {
    std::string name;
    std::optional<fs::path> project;
    std::optional<int> population, large;
    std::optional<fs::path> folder;  // a program folder the report program has run in, checked as it stands
  };
  std::vector<Pier> piers;
  int densePlans = 0;
  bool densePanels = true;
  std::optional<fs::path> denseKept;  // where each dense plan's folder is kept, to look at
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--dense-plans" && i + 1 < argc) {
      densePlans = std::atoi(argv[++i]);
    } else if (a == "--no-panels") {
      densePanels = false;
    } else if (a == "--keep-plans" && i + 1 < argc) {
      denseKept = fs::path(argv[++i]);
    } else if (a == "--folder" && i + 1 < argc) {
      const fs::path folder = argv[++i];
      piers.push_back({folder.string(), std::nullopt, std::nullopt, std::nullopt, folder});
    } else if (a == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else if (a == "--template") {
      piers.push_back({"template", std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    } else if (a == "--population" && i + 2 < argc) {
      const int first = std::atoi(argv[i + 1]), count = std::atoi(argv[i + 2]);
      i += 2;
      for (int index = first; index < first + count; ++index)
        piers.push_back({"population pier " + std::to_string(index), std::nullopt, index, std::nullopt, std::nullopt});
    } else if (a == "--large" && i + 1 < argc) {
      const int rows = std::atoi(argv[++i]);
      piers.push_back({"generated " + std::to_string(rows) + " x " + std::to_string(rows), std::nullopt,
                       std::nullopt, rows, std::nullopt});
    } else if (a == "--cases" && i + 1 < argc) {
      kept = static_cast<std::size_t>(std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] != '-') {
      piers.push_back({a, fs::path(a), std::nullopt, std::nullopt, std::nullopt});
    } else {
      std::fprintf(stderr,
                   "usage: figure_rules --report [--program <folder>] [--template] [--population <first> <count>] "
                   "[--large <pile rows>]... [--dense-plans <n> [--no-panels] [--keep-plans <folder>]] [--folder <program folder>]... "
                   "[--cases <n>] [pier.qdm]...\n");
      return 1;
    }
  }
  const fs::path scratch = fs::temp_directory_path() / ("dravik_report_figures_" + std::to_string(::getpid()));
  ReportFigureCounts counts;
  for (const Pier& pier : piers) {
    if (pier.folder) {
      CheckReportFigures(*pier.folder, pier.name, counts, kept);
      continue;
    }
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    std::optional<fs::path> project = pier.project;
    if (pier.population || pier.large) {
      project = scratch / "pier.qdm";
      const kelvane::InputData data =
          pier.population ? PopulationPier(*pier.population) : LargePier(*pier.large, kMaxVehicles);
      if (!WriteReportProject(data, program, *project)) {
        counts.failures.push_back(pier.name + ": the project cannot be written");
        continue;
      }
    }
    std::string error;
    const auto folder = RunReport(program, scratch / "program", project, error);
    if (!folder) {
      counts.failures.push_back(pier.name + ": " + error);
      continue;
    }
    CheckReportFigures(*folder, pier.name, counts, kept);
  }
  for (int k = 1; k <= densePlans; ++k) {
    const fs::path folder = denseKept ? *denseKept / ("plan" + std::to_string(k)) : scratch;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string name = "dense plan " + std::to_string(k);
    if (!WriteDensePlan(MakeDensePlan(k), folder, densePanels)) {
      counts.failures.push_back(name + ": the slab plan cannot be written");
      continue;
    }
    CheckReportFigures(folder, name, counts, kept);
  }
  fs::remove_all(scratch);

  std::printf("%ld reports of %zu piers\n", counts.reports, piers.size() + static_cast<std::size_t>(densePlans));
  for (const auto& [name, kind] : counts.kinds) {
    std::printf("%s: %ld figures", name.c_str(), kind.figures);
    if (kind.leavingOut > 0)
      std::printf(", %ld leaving %ld values out under their note", kind.leavingOut, kind.valuesLeftOut);
    if (name == "ZM_TKS")
      std::printf(", %ld callouts tied to a piece another shares", kind.calloutsOnSharedPieces);
    std::printf("\n");
    for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r)
      if (kind.broken[static_cast<std::size_t>(r)] > 0)
        std::printf("  %-34s %ld\n", kelvane::ui::FigureRuleName(static_cast<kelvane::ui::FigureRule>(r)),
                    kind.broken[static_cast<std::size_t>(r)]);
    if (kind.labelsOffStation > 0) std::printf("  %-34s %ld\n", kLengthLabelRuleName, kind.labelsOffStation);
  }
  std::printf("broken in all %ld\n", counts.Total());
  for (int r = 0; r < kelvane::ui::kFigureRuleCount; ++r)
    for (const std::string& c : counts.cases[static_cast<std::size_t>(r)])
      std::printf("%s: %s\n", kelvane::ui::FigureRuleName(static_cast<kelvane::ui::FigureRule>(r)), c.c_str());
  for (const std::string& c : counts.offStationCases) std::printf("%s: %s\n", kLengthLabelRuleName, c.c_str());
  for (const std::string& f : counts.failures) std::printf("not run: %s\n", f.c_str());
  return counts.failures.empty() ? 0 : 1;
}

}  // namespace dravik::tools
