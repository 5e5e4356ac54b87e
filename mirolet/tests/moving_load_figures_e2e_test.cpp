// The moving-load figures after the whole calculation chain, on the template
// as a new project, on every example and on a generated 10 × 10 pier with 20
// vehicles (trains of vehicles of up to 20 axles over every check section):
// read back from the figure files and the chapters, no two texts of a figure
// overlap and no line runs through a text; a value beside an arrow stands at
// that arrow's tail and is its ordinate times its load; a numbered figure
// has one number per arrow (or per vehicle), each at its arrow or vehicle or
// tied to it by a leader, and the list after it gives every drawn axle its
// mark in the order of the arrows, with each side's sum equal to the sum of
// the ordinates times the loads it lists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "chain_report_harness.h"
#include "kelvane/runcontrol/tests/project_chain_run.h"

namespace dravik::mirolet {
namespace {

namespace fs = std::filesystem;
using kelvane::testing::RunTestFolder;
using kelvane::testing::ShippedProject;
using kelvane::testing::ShippedProjects;
using testing::Lines;

const fs::path kFigshots = DRAVIK_FIGSHOT_DIR;

// ---------------------------------------------------------------- figure read back

struct TextItem {
  int left, top, right, bottom;
  int size, angle;
  std::string text;
};

struct LineItem {
  int x1, y1, x2, y2, pen;
};

struct Arrow {
  int side, y, tail;
};

struct FigureRead {
  std::vector<TextItem> texts;
  std::vector<LineItem> lines;
  std::vector<Arrow> arrows;  // side 0 then side 1, each upwards (along the beam)
};

FigureRead ReadFigure(const fs::path& file) {
  FigureRead f;
  const auto lines = Lines(file);
  for (std::size_t k = 2; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    int v[6];
    if (l.rfind("K ", 0) == 0 && k + 1 < lines.size() &&
        std::sscanf(l.c_str(), "K %d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
      const std::string& t = lines[++k];
      const int length = static_cast<int>(t.size()) * v[2] / 2;
      if (v[4] == 90)
        f.texts.push_back({v[0] - v[3], v[1] - length, v[0], v[1], v[3], 90, t});
      else
        f.texts.push_back({v[0], v[1] - v[3], v[0] + length, v[1], v[3], 0, t});
    } else if (l.rfind("L ", 0) == 0 &&
               std::sscanf(l.c_str(), "L %d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
      f.lines.push_back({v[0], v[1], v[2], v[3], v[5]});
      // An axle's arrow: pen 8, across the page from the zero axis to its
      // tail 400 away.
      if (v[5] == 8 && v[1] == v[3] && std::abs(v[2] - v[0]) == 400)
        f.arrows.push_back({v[2] < v[0] ? 0 : 1, v[1], v[2]});
    }
  }
  std::stable_sort(f.arrows.begin(), f.arrows.end(),
                   [](const Arrow& a, const Arrow& b) { return a.side != b.side ? a.side < b.side : a.y > b.y; });
  return f;
}

bool Overlap(const TextItem& a, const TextItem& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment runs through the inside of the text's box (touching
// its edge is not crossing it).
bool Crosses(const LineItem& s, const TextItem& t) {
  const double l = t.left + 1, r = t.right - 1, top = t.top + 1, bottom = t.bottom - 1;
  if (l >= r || top >= bottom) return false;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double u0 = 0, u1 = 1;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s.x1 - l, r - s.x1, s.y1 - top, bottom - s.y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double u = q[i] / p[i];
      if (p[i] < 0)
        u0 = std::max(u0, u);
      else
        u1 = std::min(u1, u);
    }
  }
  return u0 <= u1;
}

// Every pair of texts and every line against every text, through a grid of
// 100-unit cells so that the largest figures stay quick.
void ExpectNoOverprint(const FigureRead& f, const std::string& name) {
  constexpr int kCell = 100, kColumns = 48, kRows = 70;
  std::vector<std::vector<std::size_t>> grid(kColumns * kRows);
  auto cell = [](int v, int n) { return std::clamp(v / kCell, 0, n - 1); };
  for (std::size_t i = 0; i < f.texts.size(); ++i) {
    const TextItem& t = f.texts[i];
    for (int cy = cell(t.top, kRows); cy <= cell(t.bottom, kRows); ++cy)
      for (int cx = cell(t.left, kColumns); cx <= cell(t.right, kColumns); ++cx) {
        auto& bucket = grid[static_cast<std::size_t>(cy * kColumns + cx)];
        for (std::size_t j : bucket)
          if (Overlap(t, f.texts[j])) ADD_FAILURE() << name << ": \"" << t.text << "\" on \"" << f.texts[j].text << "\"";
        bucket.push_back(i);
      }
  }
  for (const LineItem& s : f.lines) {
    std::vector<std::size_t> seen;
    for (int cy = cell(std::min(s.y1, s.y2), kRows); cy <= cell(std::max(s.y1, s.y2), kRows); ++cy)
      for (int cx = cell(std::min(s.x1, s.x2), kColumns); cx <= cell(std::max(s.x1, s.x2), kColumns); ++cx)
        for (std::size_t j : grid[static_cast<std::size_t>(cy * kColumns + cx)])
          if (std::find(seen.begin(), seen.end(), j) == seen.end() && Crosses(s, f.texts[j])) {
            seen.push_back(j);
            ADD_FAILURE() << name << ": line " << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2 << " through \""
                          << f.texts[j].text << "\"";
          }
  }
}

// ---------------------------------------------------------------- values

// "o x l = v": its three numbers.
bool ParseValue(const std::string& text, double& o, double& l, double& v) {
  return std::sscanf(text.c_str(), " %lf x %lf = %lf", &o, &l, &v) == 3;
}

// The printed product of an ordinate (six decimals) and a load, against the
// printed value (three decimals).
void ExpectProduct(double o, double l, double v, const std::string& where) {
  EXPECT_NEAR(o * l, v, 0.5e-6 * std::fabs(l) + 0.0005 + 1e-9) << where;
}

// Whether the text stands beside the arrow tail at height y on `side`: its
// near edge within a text height of the tail and y within its height.
bool Beside(const TextItem& t, int side, int tail, int y) {
  const bool near = side == 0 ? t.right <= tail && t.right >= tail - 2 * t.size : t.left >= tail && t.left <= tail + 2 * t.size;
  return near && y >= t.top && y <= t.bottom;
}

// Whether a leader runs from the arrow tail at height y to the text.
bool Led(const FigureRead& f, const TextItem& t, int side, int tail, int y) {
  const int from = side == 0 ? tail - 5 : tail + 5;
  for (const LineItem& s : f.lines) {
    if (s.pen != 1 || s.x1 != from || s.y1 != y) continue;
    const int edge = side == 0 ? t.right : t.left;
    if (std::abs(s.x2 - edge) <= t.size && s.y2 >= t.top && s.y2 <= t.bottom) return true;
  }
  return false;
}

// One list after a figure: the mark, position and value text of each axle
// by side, and each side's printed sum.
struct AxleRow {
  std::string mark;
  double position;
  std::string value;
};
struct AxleList {
  std::vector<AxleRow> rows[2];
  double sums[2] = {NAN, NAN};
  bool present = false;
};

// The lists of a chapter by the figure they follow.
std::map<std::string, AxleList> ReadLists(const fs::path& chapter) {
  std::map<std::string, AxleList> lists;
  const auto lines = Lines(chapter);
  std::string figure;
  AxleList* current = nullptr;
  std::vector<AxleRow> pending;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (l.rfind("$1                  ", 0) == 0) {
      figure = l.substr(20);
      current = nullptr;
    } else if (l == "$0  WDX_ETK10.PFM") {
      current = &lists[figure];
      current->present = true;
      pending.clear();
    } else if (current != nullptr && (l == "$0  WDX_ETK12.PFM" || l == "$0  WDX_ETK13.PFM")) {
      // The field lines up to the next command line.
      std::map<int, std::string> fields;
      for (std::size_t j = k + 1; j < lines.size() && !lines[j].empty() && lines[j][0] != '$'; ++j)
        if (lines[j].size() >= 4) fields[std::atoi(lines[j].substr(0, 2).c_str())] = lines[j].substr(4);
      auto field = [&fields](int n) {
        const auto found = fields.find(n);
        return found == fields.end() ? std::string() : found->second;
      };
      if (l == "$0  WDX_ETK13.PFM") {
        // The sum closes the rows of its side, named by its sign: "計  +"
        // and the sum.
        char sign = 0;
        double sum = NAN;
        EXPECT_EQ(std::sscanf(field(0).c_str() + 2, " %c %lf", &sign, &sum), 2) << figure << ": " << field(0);
        const int side = sign == '-' ? 1 : 0;
        EXPECT_TRUE(sign == '+' || sign == '-') << figure;
        EXPECT_TRUE(current->rows[side].empty()) << figure << ": side " << side << " twice";
        current->sums[side] = sum;
        current->rows[side] = std::move(pending);
        pending.clear();
        continue;
      }
      // Each half of a row: the mark, the position and the value text.
      for (int half = 0; half < 2; ++half) {
        const std::string text = field(half);
        char mark[16] = {};
        double position = NAN;
        int used = 0;
        if (text.empty() || std::sscanf(text.c_str(), "%15s %lf %n", mark, &position, &used) != 2) continue;
        pending.push_back({mark, position, text.substr(static_cast<std::size_t>(used))});
      }
    }
  }
  return lists;
}

bool Digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// One figure against its list (when it has one).
void CheckFigure(const fs::path& file, const AxleList* list, int& numbered) {
  const std::string name = file.filename().string();
  const FigureRead f = ReadFigure(file);
  ExpectNoOverprint(f, name);
  std::vector<const TextItem*> labels, numbers;
  for (const TextItem& t : f.texts) {
    double o, l, v;
    if (t.angle == 0 && ParseValue(t.text, o, l, v)) {
      labels.push_back(&t);
      ExpectProduct(o, l, v, name + ": " + t.text);
    } else if (t.angle == 0 && Digits(t.text)) {
      numbers.push_back(&t);
    }
  }
  if (list == nullptr) {
    // Every arrow its own label at its tail.
    EXPECT_EQ(labels.size(), f.arrows.size()) << name;
    EXPECT_TRUE(numbers.empty()) << name;
    for (const TextItem* t : labels) {
      const bool tied = std::any_of(f.arrows.begin(), f.arrows.end(),
                                    [t](const Arrow& a) { return Beside(*t, a.side, a.tail, a.y); });
      EXPECT_TRUE(tied) << name << ": \"" << t->text << "\" at no arrow";
    }
    return;
  }
  ++numbered;
  EXPECT_TRUE(labels.empty()) << name;
  // The drawn axles of the list, in its order, are the arrows in theirs.
  std::vector<const AxleRow*> drawn;
  for (int side = 0; side < 2; ++side)
    for (const AxleRow& r : list->rows[side])
      if (r.mark != "\x81\x7c") drawn.push_back(&r);  // "－": an axle off the figure
  ASSERT_EQ(drawn.size(), f.arrows.size()) << name;
  // The positions map onto the arrows' heights by one scale.
  double scale = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i]->position > 1.0) scale = std::max(scale, (5500.0 - f.arrows[i].y) / drawn[i]->position);
  for (std::size_t i = 0; i < drawn.size() && scale > 0; ++i)
    EXPECT_NEAR(5500.0 - drawn[i]->position * scale, f.arrows[i].y, 2.0 + 0.001 * scale) << name << " " << drawn[i]->mark;
  // The anchor of each number: its arrow, or the middle of its vehicle's.
  const bool byVehicle = drawn.front()->mark.find('-') != std::string::npos;
  std::map<std::string, std::pair<int, int>> span;  // number: lowest and highest arrow
  std::map<std::string, Arrow> anchors;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const std::string n = byVehicle ? drawn[i]->mark.substr(0, drawn[i]->mark.find('-')) : drawn[i]->mark;
    if (!byVehicle) {
      EXPECT_EQ(n, std::to_string(i + 1)) << name;
    }
    auto [it, fresh] = span.try_emplace(n, f.arrows[i].y, f.arrows[i].y);
    it->second.first = std::min(it->second.first, f.arrows[i].y);
    it->second.second = std::max(it->second.second, f.arrows[i].y);
    anchors[n] = f.arrows[i];
  }
  EXPECT_EQ(numbers.size(), anchors.size()) << name;
  for (const TextItem* t : numbers) {
    const auto found = anchors.find(t->text);
    if (found == anchors.end()) {
      ADD_FAILURE() << name << ": number " << t->text << " names no arrow";
      continue;
    }
    const Arrow& a = found->second;
    const int y = byVehicle ? (span[t->text].first + span[t->text].second) / 2 : a.y;
    EXPECT_TRUE(Beside(*t, a.side, a.tail, y) || Led(f, *t, a.side, a.tail, y))
        << name << ": number " << t->text << " neither at its arrow nor led to it";
  }
  // Each side's values: each the product it states, their sum the printed
  // sum and the sum of the products.
  for (int side = 0; side < 2; ++side) {
    const auto& rows = list->rows[side];
    if (rows.empty()) continue;
    double printed = 0, products = 0, slack = 0.0005;
    for (const AxleRow& r : rows) {
      double o, l, v;
      ASSERT_TRUE(ParseValue(r.value, o, l, v)) << name << ": " << r.value;
      ExpectProduct(o, l, v, name + " " + r.mark);
      printed += v;
      products += o * l;
      slack += 0.0005 + 0.5e-6 * std::fabs(l);
    }
    EXPECT_NEAR(list->sums[side], products, slack) << name << " side " << side;
    EXPECT_NEAR(list->sums[side], printed, slack) << name << " side " << side;
  }
}

// Every moving-load figure of a report run; the number of figures with a
// list.
int CheckMovingLoadFigures(const fs::path& run) {
  int figures = 0, numbered = 0;
  for (const char* chapter : {"WDX_06TKM.PDT", "WDX_06TKS.PDT"}) {
    const auto lists = ReadLists(run / chapter);
    for (const std::string& l : Lines(run / chapter)) {
      if (l.rfind("$1                  Z", 0) != 0) continue;
      const std::string name = l.substr(20);
      const auto found = lists.find(name);
      CheckFigure(run / name, found == lists.end() ? nullptr : &found->second, numbered);
      ++figures;
    }
  }
  EXPECT_GT(figures, 0);
  return numbered;
}

// A chapter cut down to the figure `figure` and what follows it up to the
// next figure, rendered into figshots/.
void ShootFigure(const fs::path& run, const fs::path& scratch, const std::string& chapter, const std::string& figure,
                 const std::string& shots) {
  const fs::path pages = scratch / "moving_load_pages";
  testing::GatherFiles(run, pages, [&figure](const std::string& name) {
    return name == figure || (name.size() > 4 && name.substr(name.size() - 4) == ".PFM");
  });
  const auto lines = Lines(run / chapter);
  std::vector<std::string> cut(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
  bool inside = false;
  for (const std::string& l : lines) {
    if (l.rfind("$1                  Z", 0) == 0) inside = l.substr(20) == figure;
    if (inside) cut.push_back(l);
  }
  testing::WriteLines(pages / chapter, cut);
  testing::RenderPages(pages, scratch / (shots + ".pdf"), kFigshots / shots);
}

// The first figure of a chapter with a list, by vehicle when `byVehicle`.
std::string FirstListed(const fs::path& run, const std::string& chapter, bool byVehicle) {
  for (const auto& [name, list] : ReadLists(run / chapter)) {
    const auto& rows = list.rows[0].empty() ? list.rows[1] : list.rows[0];
    if (!rows.empty() && (rows.front().mark.find('-') != std::string::npos) == byVehicle) return name;
  }
  return {};
}

class MovingLoadFiguresChainTest : public ::testing::TestWithParam<ShippedProject> {};

TEST_P(MovingLoadFiguresChainTest, TextsClearValuesTiedToTheirArrows) {
  RunTestFolder folder;
  fs::path run;
  ASSERT_NO_FATAL_FAILURE(testing::RunChain(folder, GetParam().path, run));
  std::string errors;
  ASSERT_EQ(testing::RunReportProgram(run, errors), 0) << errors;
  CheckMovingLoadFigures(run);
  if (!testing::PagesShotFor(GetParam())) return;
  const std::string figure = FirstListed(run, "WDX_06TKM.PDT", false);
  if (!figure.empty())
    ShootFigure(run, folder.path(), "WDX_06TKM.PDT", figure, "mirolet_moving_load_list_" + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Projects, MovingLoadFiguresChainTest, ::testing::ValuesIn(ShippedProjects()),
                         [](const ::testing::TestParamInfo<ShippedProject>& info) { return info.param.name; });

TEST(MovingLoadFiguresLargePierTest, TextsClearValuesTiedToTheirArrows) {
  if (kelvane::testing::kSanitizedBuild) GTEST_SKIP() << "left to the builds without sanitizers";
  RunTestFolder folder;
  kelvane::HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(
      kelvane::testing::RunChainOnData(tools::LargePier(10, 20), folder / "pier_10.qdm", folder / "run", run));
  std::string errors;
  ASSERT_EQ(testing::RunReportProgram(run.programFolder, errors), 0) << errors;
  // Trains of vehicles over every section: most figures need their lists.
  EXPECT_GT(CheckMovingLoadFigures(run.programFolder), 100);
  const std::string figure = FirstListed(run.programFolder, "WDX_06TKM.PDT", true);
  ASSERT_FALSE(figure.empty());
  ShootFigure(run.programFolder, folder.path(), "WDX_06TKM.PDT", figure, "mirolet_moving_load_list_pier_10");
}

}  // namespace
}  // namespace dravik::mirolet
