// The combined design forces of the DATA beam check file, worked out again
// for small piers made by the project generator, one for every beam-line
// layout it makes (a line that overhangs both outer pile heads, that starts
// at a pile head, that ends at one, or runs from pile head to pile head), in
// both directions and with both design methods, each through the whole
// chain:
// - the line has a support point at every pile head and a span point in the
//   middle of every span between two of them, whatever its ends;
// - each check point's load items are the per-case values the chain passed
//   on (the influence-line pass's items of jbp_data.csv, the governing
//   vehicle values of jtp_data.csv) and the pile-head forces entered for
//   that very point;
// - each combination is recomputed from those items with the project's own
//   combination flags and load factors, by the rules of the combinations
//   written out here again: the loads a flag row selects that apply, each
//   with its row of the load factor table, the worse of the two ultimate
//   factors for every load (the sum of largest magnitude, the first one
//   found when equal), the serviceability factor without a search; the
//   governing values the largest magnitudes over the combinations; and,
//   where the project takes the fixed loads' values, the rules of that
//   choice.
// The pile-head forces are entered with a value of their own at every point
// and take part in the combinations, so that a point that read another
// point's record, or a flag row read from a pile-head record, shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/data/load_combinations.h"
#include "kelvane/data/pile_catalogue.h"
#include "kelvane/runcontrol/headless_run.h"
#include "run_test_folder.h"
#include "shipped_projects.h"
#include "tools/project_files/project_files.h"
#include "tools/project_files/template_parts.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;
using testing::FixedClock;
using testing::RunTestFolder;

const fs::path kProgramFolder = DRAVIK_PROGRAM_DIR;

// The beam check file prints three decimals, and so do the tables the sums
// are recomputed from.
constexpr double kPrinted = 2e-3;

using Pair = std::array<double, 2>;  // the lower side's value first

// The fifteen load items of a check point: 0 self weight, 1 ordinary
// surcharge, 2 seismic surcharge, 3 uplift, 4 traction, 5 berthing,
// 6 seismic force, 7 and 8 ordinary and seismic pile-head forces, 9
// vehicles, 10 and 11 gantry cranes (常時, 地震時), 12 and 13 pile-head
// forces of traction and berthing, 14 wind.
struct Items {
  std::array<Pair, 15> moment{};
  std::array<Pair, 15> shear{};
};

std::vector<std::vector<double>> NumberLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::vector<std::vector<double>> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<double> values;
    std::size_t start = 0;
    while (start <= line.size()) {
      std::size_t comma = line.find(',', start);
      if (comma == std::string::npos) comma = line.size();
      double v = 0.0;
      const auto r = std::from_chars(line.data() + start, line.data() + comma, v);
      EXPECT_EQ(r.ec, std::errc()) << file.filename() << ": " << line;
      values.push_back(v);
      start = comma + 1;
    }
    lines.push_back(values);
  }
  return lines;
}

// The check points of jbp_data.csv with items 0 to 6 and 14, the supports
// first: a count line, then eight lines (shear pair, moment pair) a point.
std::vector<Items> InfluencePassItems(const fs::path& folder, std::size_t& supports) {
  const auto lines = NumberLines(folder / "jbp_data.csv");
  std::vector<Items> points;
  std::size_t at = 0;
  for (int list = 0; list < 2; ++list) {
    const auto count = static_cast<std::size_t>(lines.at(at++).at(0));
    if (list == 0) supports = count;
    for (std::size_t p = 0; p < count; ++p) {
      Items& it = points.emplace_back();
      for (int q : {0, 1, 2, 3, 4, 5, 6, 14}) {
        const auto& v = lines.at(at++);
        it.shear[q] = {v.at(0), v.at(1)};
        it.moment[q] = {v.at(2), v.at(3)};
      }
    }
  }
  return points;
}

// The value of largest magnitude with its sign, the first of equal ones.
void KeepLargest(double& best, double value) {
  if (std::fabs(value) > std::fabs(best)) best = value;
}

// Items 9 to 11 from jtp_data.csv: for each vehicle four blocks of the
// supports (a count, then per support two shear–moment pairs, for the pair
// index 0, 1, 0, 1) and four of the spans (one pair a span).
void AddPlacedVehicles(const fs::path& folder, std::size_t supports, std::vector<Items>& points) {
  const auto lines = NumberLines(folder / "jtp_data.csv");
  std::size_t at = 0;
  const int vehicles = static_cast<int>(lines.at(at++).at(0));
  const std::size_t spans = points.size() - supports;
  for (int n = 0; n < vehicles; ++n) {
    const auto& head = lines.at(at++);
    const bool crane = head.at(0) == 3;
    const int item = !crane ? 9 : head.at(1) == 0 ? 10 : 11;
    for (int block = 0; block < 8; ++block) {
      const int p = block % 2;
      const bool supportBlock = block < 4;
      EXPECT_EQ(lines.at(at++).at(0), static_cast<double>(supportBlock ? supports : spans)) << "jtp_data.csv block " << block;
      for (std::size_t k = 0; k < (supportBlock ? supports : spans); ++k) {
        const auto& v = lines.at(at++);
        Items& it = points.at(supportBlock ? k : supports + k);
        for (std::size_t j = 0; j + 1 < v.size(); j += 2) {
          KeepLargest(it.moment[item][p], v[j + 1]);
          // The 地震時 crane has no shear item.
          if (item != 11) KeepLargest(it.shear[item][p], v[j]);
        }
      }
    }
  }
}

// What the project enters for a generated pier: layouts and forces.
struct PierCase {
  std::string name;
  std::vector<double> along;   // 0, the pile rows along the face line, the edge
  std::vector<double> across;  // 0, the pile rows across it, the edge
  int direction;               // 0 the beams across the face line, 1 along it
  bool limitState;
  bool fixedLoads;             // 固定荷重の値を採用する, else 各諸元の最大値を採用する
};

void PrintTo(const PierCase& c, std::ostream* out) { *out << c.name; }

// The pile rows of a layout: its entries between the leading 0 and the edge.
std::vector<double> RowsOf(const std::vector<double>& layout) { return {layout.begin() + 1, layout.end() - 1}; }

struct Pier {
  InputData data;
  int studied = 0;  // 0-based study position of the check direction
};

PileHeadForceRecord PileHeadRecord(double v) {
  PileHeadForceRecord r;
  for (std::size_t s = 0; s < 4; ++s) {
    const double x = v + 10.0 * static_cast<double>(s);
    r.Moment[s] = {x, -0.5 * x};
    r.Shear[s] = {0.25 * x, -0.125 * x};
  }
  return r;
}

Pier MakePier(const PierCase& c) {
  Pier p;
  InputData& in = p.data;
  in = tools::NewFileTemplate();
  in.conditions.CheckDirection = static_cast<std::int16_t>(c.direction);
  in.conditions.BeamForceMethod = c.fixedLoads ? 1 : 0;
  if (!c.limitState) {
    in.conditions.LimitStateDesign = 0;
    in.conditions.RebarAllowable = 0.0;  // written as the default 176.0
  }
  tools::SetPileLayout(in, c.along, c.across);
  in.pier.SelectedCheckPositionPar = 0;
  in.pier.SelectedCheckPositionPerp = 1;
  tools::Complete(in);
  p.studied = c.direction != 0 ? in.pier.SelectedCheckPositionPar : in.pier.SelectedCheckPositionPerp;

  // A pile-head force of its own at every support and span of the studied
  // line: 100 + 7k at support k, 300 + 7k at span k.
  PileHeadForces& f = in.pileHeadForces;
  PileHeadForceLine& line = c.direction != 0 ? f.PileHeadForcesPar.at(static_cast<std::size_t>(p.studied))
                                             : f.PileHeadForcesPerp.at(static_cast<std::size_t>(p.studied));
  for (int part = 0; part < 2; ++part) {
    auto& records = line.Sections[static_cast<std::size_t>(part)];
    for (std::size_t k = 1; k < records.size(); ++k)
      records[k] = PileHeadRecord((part == 0 ? 100.0 : 300.0) + 7.0 * static_cast<double>(k));
  }
  // The ordinary pile-head forces join every combination with the ordinary
  // surcharge, the seismic ones every combination with the seismic force,
  // where the combination has room for them.
  LoadCombinationFlags& flags = in.loadCombinations;
  BeamCombinationSet& set = c.direction != 0 ? flags.BeamCombinationsPar.at(static_cast<std::size_t>(p.studied) + 1)
                                             : flags.BeamCombinationsPerp.at(static_cast<std::size_t>(p.studied) + 1);
  auto selected = [](const auto& row) {
    int n = 0;
    for (auto x : row) n += x != 0 ? 1 : 0;
    return n;
  };
  for (auto& row : set.Ultimate) {
    if (row[BeamSurchargeOrdinary] != 0 && selected(row) < kMostBeamUltimateLoads) row[BeamPileHeadOrdinary] = 1;
    if (row[BeamSeismicForce] != 0 && selected(row) < kMostBeamUltimateLoads) row[BeamPileHeadSeismic] = 1;
  }
  for (auto& row : set.Serviceability) {
    if (row[BeamSurchargeOrdinary] != 0 && selected(row) < kMostBeamServiceabilityLoads) {
      row[BeamPileHeadOrdinary] = 1;
    }
  }
  return p;
}

const BeamCombinationSet& StudiedFlags(const Pier& p, int direction) {
  const LoadCombinationFlags& flags = p.data.loadCombinations;
  return direction != 0 ? flags.BeamCombinationsPar.at(static_cast<std::size_t>(p.studied) + 1)
                        : flags.BeamCombinationsPerp.at(static_cast<std::size_t>(p.studied) + 1);
}

const PileHeadForceLine& StudiedPileHeads(const Pier& p, int direction) {
  const PileHeadForces& f = p.data.pileHeadForces;
  return direction != 0 ? f.PileHeadForcesPar.at(static_cast<std::size_t>(p.studied))
                        : f.PileHeadForcesPerp.at(static_cast<std::size_t>(p.studied));
}

// The situation switches of the pass (1, 常時, 地震時, 牽引時, 接岸時, uplift)
// and whether a gantry crane of either condition was placed: line 9 of the
// DATA beam check file.
struct Switches {
  std::array<bool, 6> situation{};
  std::array<bool, 2> crane{};
  bool berthingOnSeismicRow = false;  // the berthing pile-head forces take row 9
};

// One load of a combination: its item and its row of the load factor table.
struct Load {
  int item;
  int row;
};

// The loads a flag row selects. Columns in the order of the combination
// window: 0 self weight, 1 ordinary and 2 seismic surcharge, 3 uplift,
// 4 traction, 5 berthing, 6 seismic force, 7 vehicles, 8 and 9 cranes,
// 10 to 13 pile-head forces (ordinary, seismic, traction, berthing), 14 wind.
// A column applies only where its situation is checked or its crane placed;
// serviceability leaves out everything seismic and the uplift.
std::vector<Load> SelectedLoads(const std::array<std::int16_t, 15>& flags, bool ultimate, const Switches& s) {
  static constexpr int kItem[15] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 7, 8, 12, 13, 14};
  std::vector<Load> loads;
  for (int c = 0; c < 15; ++c) {
    if (flags[static_cast<std::size_t>(c)] == 0) continue;
    if (!ultimate && (c == 2 || c == 3 || c == 6 || c == 9 || c == 11)) continue;
    const bool applies = c == 3 ? s.situation[5]
                         : c == 4 || c == 12 ? s.situation[3]
                         : c == 5 || c == 13 ? s.situation[4]
                         : c == 8 ? s.crane[0]
                         : c == 9 ? s.crane[1]
                                  : true;
    if (!applies) continue;
    const int item = kItem[c];
    int row = 0;
    switch (item) {
      case 0: row = 0; break;                      // 自重
      case 1: row = 1; break;                      // 常時積載
      case 2: row = 2; break;                      // 地震時積載
      case 3: row = 7; break;                      // 揚圧力
      case 4: case 5: case 14: row = 6; break;     // 接岸力・牽引力 (and wind)
      case 6: row = 3; break;                      // 地震力
      case 7: row = 8; break;                      // 杭頭常時
      case 8: case 12: row = 9; break;             // 杭頭地震時
      case 9: row = ultimate && flags[6] != 0 ? 2 : 1; break;  // vehicles with the seismic force
      case 10: row = 4; break;                     // 常時クレーン
      case 11: row = 5; break;                     // 地震時クレーン
      case 13: row = s.berthingOnSeismicRow ? 9 : 8; break;
    }
    loads.push_back({item, row});
  }
  return loads;
}

using FactorTable = std::array<std::array<double, 4>, 10>;

// One combination of a check point: both pair indexes of its moment and
// shear.
struct Combined {
  Pair moment{};
  Pair shear{};
};

// The value of a load of one sign, as the influence-line pass gave it: the
// only non-zero value of its pair, 0 when both or neither are.
double OneSigned(const Pair& p) { return (p[0] != 0.0) != (p[1] != 0.0) ? p[0] + p[1] : 0.0; }

// Every choice of the two ultimate factor columns; the sum with the first
// column of every load is kept unless a choice gives one larger in magnitude
// (the first such choice, counting up with the first load's column as the
// lowest bit), for each pair index, moment and shear on their own.
//
// With `fixedLoads` ("固定荷重の値を採用する") a permanent or situation load
// (items 0 to 5) of one sign counts with that value on both sides. At a span
// point, and wherever the combination holds the uplift, the shear of one load
// (the uplift, else the first load) is added crosswise, and the shear pair
// that results is put with its lower-side value first; then the lower side
// keeps only a positive value and the upper side only a negative one.
Combined Combine(const std::vector<Load>& loads, const Items& it, const Items& given, bool fixedLoads, bool spanPoint,
                 const FactorTable& lf) {
  const std::size_t n = loads.size();
  std::size_t crosswise = 0;
  bool uplift = false;
  for (std::size_t k = 0; k < n; ++k) {
    if (loads[k].row == 7) {
      crosswise = k;
      uplift = true;
      break;
    }
  }
  const bool crossing = fixedLoads && (spanPoint || uplift);
  auto fixedOf = [&](const std::array<Pair, 15>& of, int item) {
    return fixedLoads && item <= 5 ? OneSigned(of[static_cast<std::size_t>(item)]) : 0.0;
  };
  // start: the sum with every first factor, where a load of one sign is one
  // whose pair still has one non-zero value.
  auto sums = [&](unsigned choice, bool start) {
    Combined u;
    for (std::size_t k = 0; k < n; ++k) {
      const int a = loads[k].item;
      const double f = lf[static_cast<std::size_t>(loads[k].row)][(choice >> k) & 1u];
      const Pair& m = it.moment[static_cast<std::size_t>(a)];
      const Pair& v = it.shear[static_cast<std::size_t>(a)];
      const double fm = fixedOf(given.moment, a);
      for (int i = 0; i < 2; ++i) u.moment[i] += f * (fm != 0.0 ? fm : m[i]);
      const double fv = fixedOf(given.shear, a);
      const bool fixedShear = crossing && start ? fixedLoads && a <= 5 && OneSigned(v) != 0.0 : fv != 0.0;
      for (int i = 0; i < 2; ++i) {
        if (fixedShear) {
          u.shear[i] += f * fv;
        } else {
          u.shear[i] += f * (crossing && k == crosswise ? v[1 - i] : v[i]);
        }
      }
    }
    return u;
  };
  Combined best = sums(0, true);
  for (unsigned choice = 0; choice < (1u << n); ++choice) {
    const Combined u = sums(choice, false);
    for (int i = 0; i < 2; ++i) {
      if (std::fabs(u.moment[i]) > std::fabs(best.moment[i])) best.moment[i] = u.moment[i];
      if (std::fabs(u.shear[i]) > std::fabs(best.shear[i])) best.shear[i] = u.shear[i];
    }
  }
  if (crossing) {
    Pair& v = best.shear;
    if (v[0] <= 0.0 && v[1] >= 0.0) {
      std::swap(v[0], v[1]);
    } else if (v[0] > 0.0 && v[1] > 0.0 && v[1] > v[0]) {
      v[0] = v[1];
    } else if (v[0] < 0.0 && v[1] < 0.0 && std::fabs(v[0]) > std::fabs(v[1])) {
      v[1] = v[0];
    }
  }
  if (fixedLoads) {
    for (Pair* p : {&best.moment, &best.shear}) {
      (*p)[0] = std::max((*p)[0], 0.0);
      (*p)[1] = std::min((*p)[1], 0.0);
    }
  }
  return best;
}

// A serviceability combination: the third factor column, no search.
Combined ServiceCombination(const std::vector<Load>& loads, const Items& it, const FactorTable& lf) {
  Combined u;
  for (const Load& l : loads) {
    const double f = lf[static_cast<std::size_t>(l.row)][2];
    for (std::size_t i = 0; i < 2; ++i) {
      u.moment[i] += f * it.moment[static_cast<std::size_t>(l.item)][i];
      u.shear[i] += f * it.shear[static_cast<std::size_t>(l.item)][i];
    }
  }
  return u;
}

class BeamCombinationSums : public ::testing::TestWithParam<PierCase> {};

TEST_P(BeamCombinationSums, RecomputeFromThePerCaseValuesFlagsAndFactors) {
  const PierCase& c = GetParam();
  const Pier pier = MakePier(c);
  RunTestFolder folder;
  auto catalogue = ReadPileCatalogue(kProgramFolder / "Kt_s_jpn.kui");
  ASSERT_TRUE(catalogue) << catalogue.error();
  const fs::path project = folder / "pier.qdm";
  ASSERT_TRUE(tools::WriteProjectFile(pier.data, *catalogue, project));
  std::ostringstream progress;
  auto run = RunCalculationHeadless(kProgramFolder, folder / "run", project, progress, FixedClock());
  ASSERT_TRUE(run) << run.error();
  ASSERT_TRUE(run->resultsRead) << progress.str();
  const fs::path programs = run->programFolder;

  // Supports at the pile rows of the line, span points half-way between
  // two of them (the influence lines' points, cj_mmm.csv).
  const std::vector<double> rows = RowsOf(c.direction != 0 ? c.along : c.across);
  {
    const auto lines = NumberLines(programs / "cj_mmm.csv");
    std::size_t at = 0;
    const auto sides = static_cast<std::size_t>(lines.at(at++).at(0));
    ASSERT_EQ(sides, 2 * rows.size());
    for (std::size_t k = 0; k < sides; ++k) {
      const auto& head = lines.at(at);
      EXPECT_NEAR(head.at(0), rows[k / 2], 5e-4) << "support " << k / 2;
      at += 1 + static_cast<std::size_t>(head.at(1));
    }
    ASSERT_EQ(lines.at(at++).at(0), static_cast<double>(rows.size() - 1)) << "a span point for every span";
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
      const auto& head = lines.at(at);
      EXPECT_NEAR(head.at(0), 0.5 * (rows[k] + rows[k + 1]), 5e-4) << "span " << k;
      at += 1 + static_cast<std::size_t>(head.at(1));
    }
  }

  std::size_t supports = 0;
  std::vector<Items> points = InfluencePassItems(programs, supports);
  ASSERT_EQ(supports, rows.size());
  ASSERT_EQ(points.size(), 2 * rows.size() - 1);
  AddPlacedVehicles(programs, supports, points);

  // The situation switches and cranes as the pass's file states them.
  Switches sw;
  {
    const char* extension = c.direction != 0 ? (c.limitState ? ".HHg" : ".HHk") : (c.limitState ? ".HTg" : ".HTk");
    fs::path beamFile;
    for (const auto& e : fs::directory_iterator(programs / "DATA"))
      if (e.path().extension() == extension) beamFile = e.path();
    ASSERT_FALSE(beamFile.empty()) << extension;
    const auto lines = NumberLines(beamFile);
    const auto& line9 = lines.at(8);
    ASSERT_EQ(line9.size(), 8u);
    for (std::size_t s = 0; s < 6; ++s) sw.situation[s] = line9[s] != 0;
    sw.crane = {line9[6] != 0, line9[7] != 0};
    // The berthing mode: the tenth value of the design block's third line.
    sw.berthingOnSeismicRow = NumberLines(programs / "WIN_QDM2.CAL").at(3).at(9) != 0;
  }
  // The values of loads of one sign are taken before the loads of the
  // situations that are not checked are cleared: those take no part.
  const std::vector<Items> given = points;
  for (Items& it : points) {
    auto clear = [&it](int q) {
      it.moment[static_cast<std::size_t>(q)] = {};
      it.shear[static_cast<std::size_t>(q)] = {};
    };
    if (!sw.situation[0]) clear(0);
    if (!sw.situation[1]) clear(1);
    if (!sw.situation[2]) {
      clear(2);
      clear(6);
    }
    if (!sw.situation[3]) clear(4);
    if (!sw.situation[4]) clear(5);
    if (!sw.situation[5]) clear(3);
  }
  // The pile-head forces as entered, each point its own record.
  const PileHeadForceLine& heads = StudiedPileHeads(pier, c.direction);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const bool support = k < supports;
    const PileHeadForceRecord& r = heads.Sections[support ? 0 : 1].at(support ? k + 1 : k - supports + 1);
    static constexpr int kItemOfSituation[4] = {7, 8, 12, 13};
    for (std::size_t s = 0; s < 4; ++s) {
      points[k].moment[static_cast<std::size_t>(kItemOfSituation[s])] = r.Moment[s];
      points[k].shear[static_cast<std::size_t>(kItemOfSituation[s])] = r.Shear[s];
    }
  }

  const auto line = static_cast<std::size_t>(pier.studied);
  const BeamCheckData& beam = run->results.beam;
  ASSERT_LT(line, beam.BeamLines.size());
  const BeamLineRecord& record = beam.BeamLines[line];
  ASSERT_EQ(record.SupportPointCount, static_cast<int>(supports));
  ASSERT_EQ(record.SpanPointCount, static_cast<int>(points.size() - supports));
  ASSERT_GE(record.CheckPoints.size(), points.size());

  // Allowable-stress design has no load factors: every load counts once.
  FactorTable lf = pier.data.conditions.LoadFactors;
  if (!c.limitState) {
    for (auto& row : lf) row = {1.0, 1.0, 1.0, 1.0};
  }
  const BeamCombinationSet& flags = StudiedFlags(pier, c.direction);
  int pileHeadTerms = 0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE((k < supports ? "support " + std::to_string(k + 1) : "span " + std::to_string(k - supports + 1)));
    const Items& it = points[k];
    const BeamCheckPoint& got = record.CheckPoints[k];
    // The items as the file holds them: [0..1] the shear pair, [2..3] the
    // moment pair.
    for (std::size_t q = 0; q < 15; ++q) {
      for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(got.LoadColumnValues[static_cast<std::size_t>(i)][q], it.shear[q][i], kPrinted) << "item " << q;
        EXPECT_NEAR(got.LoadColumnValues[static_cast<std::size_t>(2 + i)][q], it.moment[q][i], kPrinted)
            << "item " << q;
      }
    }
    // The combination's four values in the file ([0..1] shear, [2..3] moment
    // pair), and the largest magnitudes so far.
    auto compare = [&](const Combined& u, const auto& file, std::size_t r, const char* kind, Pair& mMax, Pair& vMax) {
      for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_NEAR(file[2 + at][r], u.moment[at], kPrinted) << kind << " combination " << r + 1 << ", moment " << i;
        EXPECT_NEAR(file[at][r], u.shear[at], kPrinted) << kind << " combination " << r + 1 << ", shear " << i;
        mMax[at] = std::max(mMax[at], std::fabs(u.moment[at]));
        vMax[at] = std::max(vMax[at], std::fabs(u.shear[at]));
      }
    };
    Pair md{};
    Pair vd{};
    for (std::size_t r = 0; r < 7; ++r) {
      const std::vector<Load> loads = SelectedLoads(flags.Ultimate[r], true, sw);
      for (const Load& l : loads) pileHeadTerms += l.item == 7 || l.item == 8 ? 1 : 0;
      compare(Combine(loads, it, given[k], c.fixedLoads, k >= supports, lf), got.CombinationValues7, r, "ultimate",
              md, vd);
    }
    Pair ms{};
    Pair vs{};
    for (std::size_t r = 0; r < 4; ++r) {
      const std::vector<Load> loads = SelectedLoads(flags.Serviceability[r], false, sw);
      compare(ServiceCombination(loads, it, lf), got.CombinationValues4, r, "serviceability", ms, vs);
    }
    // The governing values of side s come from pair index 1 − s.
    for (std::size_t s = 0; s < 2; ++s) {
      EXPECT_NEAR(std::fabs(got.DesignMoment[s]), md[1 - s], kPrinted) << "side " << s;
      EXPECT_NEAR(std::fabs(got.DesignShear[s]), vd[1 - s], kPrinted) << "side " << s;
      if (c.limitState) {
        EXPECT_NEAR(std::fabs(got.ServiceMoment[s]), ms[1 - s], kPrinted) << "side " << s;
        EXPECT_NEAR(std::fabs(got.ServiceShear[s]), vs[1 - s], kPrinted) << "side " << s;
      }
    }
  }
  EXPECT_GT(pileHeadTerms, 0) << "the pile-head forces take part";
}

// Beam-line layouts: the positions 0, the pile rows, the edge. Along the face
// line 15 m or less with three pile rows 6 m apart, across it 10 m or less
// with two rows 7 m apart, each line either standing back 1.5 m from the
// edge or ending at a pile head.
struct Layout {
  const char* name;
  std::vector<double> along;
  std::vector<double> across;
};

std::vector<PierCase> Cases() {
  const Layout layouts[4] = {
      {"Overhangs", {0.0, 1.5, 7.5, 13.5, 15.0}, {0.0, 1.5, 8.5, 10.0}},
      {"StartsAtAPileHead", {0.0, 0.0, 6.0, 12.0, 13.5}, {0.0, 0.0, 7.0, 8.5}},
      {"EndsAtAPileHead", {0.0, 1.5, 7.5, 13.5, 13.5}, {0.0, 1.5, 8.5, 8.5}},
      {"PileHeadToPileHead", {0.0, 0.0, 6.0, 12.0, 12.0}, {0.0, 0.0, 7.0, 7.0}},
  };
  // Four piers, each run in both directions: every layout is checked once
  // across the face line and once along it, each direction with both design
  // methods and both ways of taking the beam forces.
  std::vector<PierCase> cases;
  for (std::size_t k = 0; k < 4; ++k) {
    const Layout& along = layouts[k];
    const Layout& across = layouts[(k + 1) % 4];
    const bool fixedLoads = k % 2 != 0;
    for (int direction = 0; direction < 2; ++direction) {
      const bool limitState = (k + static_cast<std::size_t>(direction)) % 2 == 0;
      const Layout& line = direction != 0 ? along : across;
      cases.push_back({std::string(direction != 0 ? "Along" : "Across") + line.name +
                           (limitState ? "LimitState" : "AllowableStress") + (fixedLoads ? "FixedLoads" : ""),
                       along.along, across.across, direction, limitState, fixedLoads});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(GeneratedPiers, BeamCombinationSums, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dravik::kelvane
