// The moving-load figures after the whole calculation chain, on the template
// as a new project, on every example and on a generated 10 × 10 pier with 20
// vehicles (trains of vehicles of up to 20 axles over every check section):
// read back from the figure files and the chapters, no two texts of a figure
// overlap and no line runs through a text; a value beside an arrow stands at
// that arrow's tail, is its ordinate times its load and is not zero; a
// numbered figure has one number per listed vehicle, each at its arrows or
// tied to them by a leader, and its list (after the vehicle's figures,
// under the figure's title) holds no axle beyond the beam and no ordinate
// of zero; each vehicle's share is its ordinates times the axle loads of
// the list's head, and each side's total is the governing value of the
// chapter's table and the sum of the shares.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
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
  // A label may stand just clear of a line along its arrow: a quarter of
  // its height off.
  return near && y >= t.top - t.size / 4 && y <= t.bottom + t.size / 4;
}

// Whether a leader runs from the arrow tail at height y to the text; with
// `low`, to the text's lower quarter, below the height of a minus sign, so
// that it does not read as the sign of the value.
bool Led(const FigureRead& f, const TextItem& t, int side, int tail, int y, bool low = false) {
  const int from = side == 0 ? tail - 5 : tail + 5;
  for (const LineItem& s : f.lines) {
    if (s.pen != 1 || s.x1 != from || s.y1 != y) continue;
    const int edge = side == 0 ? t.right : t.left;
    const int top = low ? t.bottom - t.size / 4 : t.top;
    if (std::abs(s.x2 - edge) <= t.size && s.y2 >= top && s.y2 <= t.bottom) return true;
  }
  return false;
}

// The lists of a vehicle's figures follow its figures, each under a heading
// "〔force - point〕load - direction の載荷軸" that repeats its figure's
// title: per side a row for each ten axles of a vehicle, "vehicle-first
// axle" ("*" for the arrangement driven the other way), the ordinates and
// on a vehicle's last row its share; then the printed total. The head
// placed before a direction's lists gives the axle loads.
struct AxleCell {
  int axle = 0;  // from 1
  std::string ordinate;
};
struct VehicleRows {
  std::string vehicle;
  bool turned = false;
  std::vector<AxleCell> cells;
  std::string share;
};
struct AxleList {
  std::vector<VehicleRows> rows[2];
  std::string totals[2];
  // The axle loads of the head in force (as read, driven the other way).
  std::array<std::map<int, double>, 2> loads;
};

// The label of the row of the axles a list leaves out (CP932).
std::string UnlistedLabel() { return batch::Sj("その他"); }

// The heading suffix of a list in CP932.
std::string ListSuffix() { return batch::Sj(" の載荷軸"); }

// The field lines that follow line k up to the next command line.
std::map<int, std::string> FieldsAfter(const std::vector<std::string>& lines, std::size_t k) {
  std::map<int, std::string> fields;
  for (std::size_t j = k + 1; j < lines.size() && !lines[j].empty() && lines[j][0] != '$'; ++j)
    if (lines[j].size() >= 4) fields[std::atoi(lines[j].substr(0, 2).c_str())] = lines[j].substr(4);
  return fields;
}

// A chapter read back: its lists by the title of their figure, and the
// governing values of its tables by vehicle, direction, sign and group, as
// printed.
struct ChapterRead {
  std::map<std::string, AxleList> lists;
  std::map<std::array<int, 4>, std::string> governing;
};

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

ChapterRead ReadChapter(const fs::path& chapter) {
  ChapterRead read;
  const auto lines = Lines(chapter);
  const std::string suffix = ListSuffix();
  int vehicle = -1, supports = 0, spans = 0;
  AxleList* current = nullptr;
  std::array<std::map<int, double>, 2> loads;
  std::vector<VehicleRows> pending;
  std::string continuedTitle, expectedTitle;
  int rowsOfList = 0;
  bool grouped = false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (l.rfind("$M1 ", 0) == 0) {
      ++vehicle;
      supports = spans = 0;
      current = nullptr;
    } else if (l.rfind("$M2 ", 0) == 0) {
      const std::string title = l.substr(4);
      if (!(title.size() > suffix.size() && title.compare(title.size() - suffix.size(), suffix.size(), suffix) == 0)) {
        // A figure's own heading, its outline entry: the figure follows.
        EXPECT_TRUE(k + 1 < lines.size() && lines[k + 1].rfind("$1                  Z", 0) == 0) << title;
        current = nullptr;
        continue;
      }
      // The page a list begins on has the head alone above it, without a
      // continued list's title; the pages it runs on to, after its first
      // row, name it above the head.
      EXPECT_EQ(continuedTitle, "") << title;
      expectedTitle = title + batch::Sj("（続き）");
      rowsOfList = 0;
      current = &read.lists[title.substr(0, title.size() - suffix.size())];
      current->loads = loads;
      pending.clear();
    } else if (l.rfind("$0  WDX_ETK2", 0) == 0) {
      // A list head: loads as read in fields 20 on, driven the other way
      // in fields 40 on.
      loads = {};
      for (const auto& [n, text] : FieldsAfter(lines, k))
        if (n >= 20 && n < 60) loads[n < 40 ? 0 : 1][(n - 20) % 20 + 1] = std::atof(text.c_str());
    } else if (l == "$0  WDX_ETK01.PFM" || l == "$0  WDX_ETK02.PFM") {
      // A table row of a support (left and right side) or of a span.
      const auto fields = FieldsAfter(lines, k);
      const bool support = l == "$0  WDX_ETK01.PFM";
      for (const auto& [n, text] : fields) {
        if (n < 10) continue;
        const int right = n >= 30 ? 1 : 0, rest = n - 10 - 20 * right, d = rest % 10, sign = rest / 10;
        // Support s: groups 2s (left) and 2s + 1 (right); span i: 2N + i.
        const int group = support ? 2 * supports + right : 2 * supports + spans;
        read.governing[{vehicle, d, sign, group}] = Trimmed(text);
      }
      if (support)
        ++supports;
      else
        ++spans;
    } else if (l.rfind("$H  WDX_ETK2", 0) == 0) {
      continuedTitle.clear();
    } else if (l.rfind("$H  WDX_ETK3", 0) == 0) {
      const auto fields = FieldsAfter(lines, k);
      continuedTitle = fields.count(90) ? fields.at(90) : std::string();
      EXPECT_EQ(continuedTitle, expectedTitle);
      EXPECT_EQ(rowsOfList, 1) << continuedTitle << ": named as continued before its first row or after its second";
    } else if (l == "$T  " || l == "$T") {
      grouped = true;
    } else if (l == "$L  " || l == "$L") {
      grouped = false;
    } else if (current != nullptr && l == "$0  WDX_ETK13.PFM") {
      // A total stands on the page of its side's last row.
      EXPECT_TRUE(grouped) << "a total not kept with its last row";
      // "計  +" or "計  -" and the total.
      const auto fields = FieldsAfter(lines, k);
      const std::string head = fields.count(0) ? fields.at(0) : std::string();
      const int side = !head.empty() && head.back() == '-' ? 1 : 0;
      EXPECT_TRUE(current->rows[side].empty()) << "side " << side << " twice";
      current->rows[side] = std::move(pending);
      current->totals[side] = fields.count(1) ? Trimmed(fields.at(1)) : std::string();
      pending.clear();
    } else if (current != nullptr && l == "$0  WDX_ETK12.PFM") {
      ++rowsOfList;
      const auto fields = FieldsAfter(lines, k);
      // "vehicle-first axle", "*" when driven the other way.
      std::string label = fields.count(0) ? Trimmed(fields.at(0)) : std::string();
      if (label == UnlistedLabel()) {
        // The sum of the axles left out, each printing as 0.000: a share
        // with no cells, the side's last.
        EXPECT_TRUE(pending.empty() || !pending.back().share.empty()) << "a vehicle's rows without its share";
        EXPECT_EQ(fields.size(), 2u) << "the row of the axles left out holds their sum only";
        pending.push_back({label, false, {}, fields.count(11) ? Trimmed(fields.at(11)) : std::string()});
        continue;
      }
      const bool turned = !label.empty() && label.back() == '*';
      if (turned) label.pop_back();
      const auto dash = label.rfind('-');
      EXPECT_NE(dash, std::string::npos) << label;
      if (dash == std::string::npos) continue;
      const std::string name = label.substr(0, dash);
      const int first = std::atoi(label.substr(dash + 1).c_str());
      EXPECT_EQ((first - 1) % 10, 0) << label;
      if (pending.empty() || !pending.back().share.empty()) pending.push_back({name, turned, {}, {}});
      VehicleRows& rows = pending.back();
      EXPECT_EQ(rows.vehicle, name) << "a vehicle's rows without its share";
      EXPECT_EQ(rows.turned, turned) << label;
      for (int c = 1; c <= 10; ++c)
        if (fields.count(c)) rows.cells.push_back({first + c - 1, Trimmed(fields.at(c))});
      if (fields.count(11)) rows.share = Trimmed(fields.at(11));
    }
  }
  return read;
}

bool Digits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The title of a moving-load figure: its text turned by 90 degrees at the
// head of the title column.
std::string FigureTitle(const fs::path& file) {
  const auto lines = Lines(file);
  for (std::size_t k = 2; k + 1 < lines.size(); ++k)
    if (lines[k] == "K  260 6100  120  120   90 2") return lines[k + 1];
  return {};
}

// One figure against its list (when it has one) and the chapter's table;
// with `listsOnly` the list alone, not where the figure's texts stand.
void CheckFigure(const fs::path& file, const AxleList* list, const std::array<std::string, 2>& governing,
                 int& numbered, int& unlistedRows, bool listsOnly) {
  const std::string name = file.filename().string();
  const FigureRead f = ReadFigure(file);
  if (!listsOnly) ExpectNoOverprint(f, name);
  std::vector<const TextItem*> labels, numbers;
  for (const TextItem& t : f.texts) {
    double o, l, v;
    if (t.angle == 0 && ParseValue(t.text, o, l, v)) {
      labels.push_back(&t);
      ExpectProduct(o, l, v, name + ": " + t.text);
      EXPECT_NE(v, 0.0) << name << ": a value of zero labelled";
    } else if (t.angle == 0 && Digits(t.text)) {
      numbers.push_back(&t);
    }
  }
  if (list == nullptr) {
    if (listsOnly) return;
    // Every label at an arrow's tail or led to it; at most one an arrow.
    EXPECT_LE(labels.size(), f.arrows.size()) << name;
    EXPECT_TRUE(numbers.empty()) << name;
    for (const TextItem* t : labels) {
      const bool tied = std::any_of(f.arrows.begin(), f.arrows.end(), [&](const Arrow& a) {
        return Beside(*t, a.side, a.tail, a.y) || Led(f, *t, a.side, a.tail, a.y, true);
      });
      EXPECT_TRUE(tied) << name << ": \"" << t->text << "\" at no arrow, or led to it level with a sign";
    }
    return;
  }
  ++numbered;
  EXPECT_TRUE(labels.empty()) << name;
  // Every vehicle's ordinates times the head's loads its share; the shares
  // add up to the total within the rounding of the shares (ordinates of
  // six decimals, shares of three).
  std::set<std::string> named;
  std::size_t cells = 0;
  for (int side = 0; side < 2; ++side) {
    if (list->rows[side].empty()) {
      EXPECT_TRUE(list->totals[side].empty()) << name << ": a total without rows";
      continue;
    }
    double shares = 0, sideLoads = 0;
    for (const VehicleRows& v : list->rows[side]) {
      const std::string where = name + " vehicle " + v.vehicle;
      if (v.vehicle == UnlistedLabel()) {
        // Left out only where it prints, and only as the side's last row.
        EXPECT_EQ(&v, &list->rows[side].back()) << where;
        EXPECT_GE(std::fabs(std::atof(v.share.c_str())), 0.001) << where;
        shares += std::atof(v.share.c_str());
        ++unlistedRows;
        continue;
      }
      EXPECT_NE(v.vehicle, "\x81\x7c") << where << ": a vehicle beyond the beam listed";  // "－"
      EXPECT_TRUE(named.insert(v.vehicle).second) << where << " twice";
      ASSERT_FALSE(v.share.empty()) << where;
      double product = 0, loads = 0;
      for (const AxleCell& c : v.cells) {
        ++cells;
        const auto& arrangement = list->loads[v.turned ? 1 : 0];
        const auto load = arrangement.find(c.axle);
        ASSERT_NE(load, arrangement.end()) << where << " axle " << c.axle << " without a load in the head";
        const double o = std::atof(c.ordinate.c_str());
        EXPECT_NE(o, 0.0) << where << " axle " << c.axle << ": an ordinate of zero";
        product += o * load->second;
        loads += std::fabs(load->second);
      }
      EXPECT_NEAR(product, std::atof(v.share.c_str()), 0.5e-6 * loads + 0.0005 + 1e-9) << where;
      shares += std::atof(v.share.c_str());
      sideLoads += loads;
    }
    // The total is the governing value of the chapter's table.
    EXPECT_EQ(list->totals[side], governing[static_cast<std::size_t>(side)]) << name << " side " << side;
    // The shares add up to the total within their own rounding and that of
    // the ordinates (six decimals) times the loads.
    EXPECT_NEAR(std::atof(list->totals[side].c_str()), shares,
                0.0005 * (list->rows[side].size() + 1) + 0.5e-6 * sideLoads + 1e-9)
        << name << " side " << side;
  }
  EXPECT_GT(cells, 0u) << name << ": a list without axles";
  if (listsOnly) return;
  // One number on the figure for each listed vehicle, at its arrows or led
  // to them.
  EXPECT_EQ(numbers.size(), named.size()) << name;
  for (const TextItem* t : numbers) {
    EXPECT_TRUE(named.count(t->text) == 1) << name << ": number " << t->text << " names no listed vehicle";
    const bool tied = std::any_of(f.arrows.begin(), f.arrows.end(), [&](const Arrow& a) {
      return Beside(*t, a.side, a.tail, (t->top + t->bottom) / 2) || Led(f, *t, a.side, a.tail, a.y);
    });
    EXPECT_TRUE(tied) << name << ": number " << t->text << " neither at an arrow nor led to one";
  }
}

// What the figures of a run held: the figures with a list, and the rows of
// axles left out (each printing as 0.000) whose sum the lists give.
struct FiguresChecked {
  int listed = 0;
  int unlistedRows = 0;
};

// Every moving-load figure of a report run, or only their lists.
FiguresChecked CheckMovingLoadFigures(const fs::path& run, bool listsOnly = false) {
  int figures = 0, numbered = 0, unlistedRows = 0;
  for (const char* chapter : {"WDX_06TKM.PDT", "WDX_06TKS.PDT"}) {
    ChapterRead read = ReadChapter(run / chapter);
    std::size_t matched = 0;
    for (const std::string& l : Lines(run / chapter)) {
      if (l.rfind("$1                  Z", 0) != 0) continue;
      const std::string name = l.substr(20);
      // ZM_EK / ZS_EK, the direction, two digits of the group, the vehicle.
      const int d = name[5] - '0', g = std::atoi(name.substr(6, 2).c_str()),
                v = std::atoi(name.substr(8, name.find('.') - 8).c_str());
      std::array<std::string, 2> governing;
      for (int side = 0; side < 2; ++side) {
        auto found = read.governing.find({v, d, side, g});
        if (found != read.governing.end()) governing[static_cast<std::size_t>(side)] = found->second;
      }
      const auto found = read.lists.find(FigureTitle(run / name));
      if (found != read.lists.end()) ++matched;
      CheckFigure(run / name, found == read.lists.end() ? nullptr : &found->second, governing, numbered,
                  unlistedRows, listsOnly);
      ++figures;
    }
    EXPECT_EQ(matched, read.lists.size()) << chapter << ": a list names no figure";
  }
  EXPECT_GT(figures, 0);
  return {numbered, unlistedRows};
}

// A chapter cut down to the figure `figure` and its list, rendered into
// figshots/.
void ShootFigure(const fs::path& run, const fs::path& scratch, const std::string& chapter, const std::string& figure,
                 const std::string& shots) {
  const fs::path pages = scratch / "moving_load_pages";
  testing::GatherFiles(run, pages, [&figure](const std::string& name) {
    return name == figure || (name.size() > 4 && name.substr(name.size() - 4) == ".PFM");
  });
  const auto lines = Lines(run / chapter);
  const std::string heading = "$M2 " + FigureTitle(run / figure) + ListSuffix();
  std::vector<std::string> cut(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
  cut.push_back("$1                  " + figure);
  // The list under its head: the head placed last before it, with its
  // fields and the running header that repeats it.
  bool inside = false, inHead = false;
  std::vector<std::string> head;
  for (const std::string& l : lines) {
    if (l.rfind("$0  WDX_ETK2", 0) == 0) {
      head.clear();
      inHead = true;
    } else if (l.rfind("$M", 0) == 0 || l.rfind("$1", 0) == 0) {
      inHead = false;
      inside = l == heading;
      if (inside) cut.insert(cut.end(), head.begin(), head.end());
    }
    if (inHead) head.push_back(l);
    if (inside) cut.push_back(l);
  }
  testing::WriteLines(pages / chapter, cut);
  testing::RenderPages(pages, scratch / (shots + ".pdf"), kFigshots / shots);
}

// The first figure of a chapter with a list.
std::string FirstListed(const fs::path& run, const std::string& chapter) {
  const ChapterRead read = ReadChapter(run / chapter);
  for (const std::string& l : Lines(run / chapter)) {
    if (l.rfind("$1                  Z", 0) != 0) continue;
    const std::string name = l.substr(20);
    if (read.lists.count(FigureTitle(run / name)) != 0) return name;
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
  const std::string figure = FirstListed(run, "WDX_06TKM.PDT");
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
  EXPECT_GT(CheckMovingLoadFigures(run.programFolder).listed, 100);
  const std::string figure = FirstListed(run.programFolder, "WDX_06TKM.PDT");
  ASSERT_FALSE(figure.empty());
  ShootFigure(run.programFolder, folder.path(), "WDX_06TKM.PDT", figure, "mirolet_moving_load_list_pier_10");
}

// The largest pier the input takes: twenty vehicles over 20 × 20 pile rows,
// where a shear list leaves out axles printing 0.000 by the dozen. Their
// sum closes the side, so that every list's shares still add up to its
// total within the rounding of the shares. The lists are read; where the
// figures' texts stand is the 10 × 10 pier's test.
TEST(MovingLoadFiguresLargestPierTest, SharesAddUpToTheTotalWithTheAxlesLeftOut) {
  if (kelvane::testing::kSanitizedBuild) GTEST_SKIP() << "left to the builds without sanitizers";
  RunTestFolder folder;
  kelvane::HeadlessRun run;
  ASSERT_NO_FATAL_FAILURE(
      kelvane::testing::RunChainOnData(tools::LargestPier(), folder / "pier_20.qdm", folder / "run", run));
  std::string errors;
  ASSERT_EQ(testing::RunReportProgram(run.programFolder, errors), 0) << errors;
  const FiguresChecked checked = CheckMovingLoadFigures(run.programFolder, true);
  EXPECT_GT(checked.listed, 100);
  EXPECT_GT(checked.unlistedRows, 0);
}

}  // namespace
}  // namespace dravik::mirolet
