/*
 * Turns a beam line given by a few positions and loads into the text lines of an analysis input.
 * The blocks refer to each other by number: index lines name load records, members name nodes,
 * sections and soil layers, and groups name members. These numbers follow from the order of
 * writing, piles before beam, so a change of order must also be made in the expressions built on 2
 * * piles. Positions are matched by exact equality of doubles, so a load reaches the beam only if
 * its position is exactly that of a beam node.
 */
#include "torvane/tests/beam_line_input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace dravik::torvane::testing {

namespace {

// The design-control block after its first line (materials, factors, bars).
const char* const kDesignBlock[] = {
    "24.000,345.000,490.000,28.000,200.000,1.500,1.000,3.000",
    "0,0,0,0,0,0,0,0,0,0,1",
    "1.300,1.000,1.000",
    "1.000,1.000,1.000",
    "1.000,1.000,1.000,1.000,1.000,1.100",
    "1.000,1.100,1.200,1.300",
    "1.010,1.110,1.210,1.310",
    "1.020,1.120,1.220,1.320",
    "1.030,1.130,1.230,1.330",
    "1.040,1.140,1.240,1.340",
    "1.050,1.150,1.250,1.350",
    "1.060,1.160,1.260,1.360",
    "1.070,1.170,1.270,1.370",
    "1.080,1.180,1.280,1.380",
    "1.090,1.190,1.290,1.390",
    "1.150,1.150,1.000,1.000",
    "1.300,1.300,1.000,1.000",
    "2,5,3,0",
    "1,5,0,0",
    "100,150,0,100,100",
    "1,13,250,90.0,2,1,16,300,90.0,2",
    "0.500,1.000,0,0.000,0.000,0.000,3,0",
    "0,0.00015000,1.100000,1.100000,0.000,0.000",
    "1,1.300,1.200,9.000,0.300,200.000,50.000",
    "0,1000.0,0.0,0,1",
    "1,1,0,0,1,1",
};

// The arguments must match the conversions in type and number, as snprintf cannot check them here.
// A result longer than 255 characters is cut without an error.
std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// A load-index line: load record `loads[h]` (0 when none) for each case.
std::string IndexLine(const std::map<int, int>& loads, int cases) {
  // With loads {2: 5} and four cases the line is "0,0,5,0". A load whose case number is not below
  // the number of cases does not appear.
  std::string line;
  for (int h = 0; h < cases; ++h) {
    auto it = loads.find(h);
    line += std::to_string(it == loads.end() ? 0 : it->second);
    if (h + 1 < cases) line += ",";
  }
  return line;
}

}  // namespace

std::vector<std::string> BeamLineInput(const BeamLineLayout& layout) {
  // Each index line must have this many entries, so the count follows the mode written in the
  // first line.
  const int cases = layout.Mode == 0 ? 32 : 12;
  const bool alongZ = layout.CheckDirection != 0;
  std::vector<std::string> out;
  out.push_back(Format("1110,%d", layout.Mode));
  out.push_back(Format("0,2.0,%d,1,1,1,2,1,1,0", layout.CheckDirection));
  for (const char* line : kDesignBlock) out.push_back(line);

  // The beam nodes, in order along the line.
  std::vector<double> beam{layout.Start, layout.End};
  beam.insert(beam.end(), layout.PileAt.begin(), layout.PileAt.end());
  beam.insert(beam.end(), layout.ExtraNodes.begin(), layout.ExtraNodes.end());
  // unique drops only neighbouring equals, so the sort has to come first. A pile standing at Start
  // then shares one node with the end of the beam.
  std::sort(beam.begin(), beam.end());
  beam.erase(std::unique(beam.begin(), beam.end()), beam.end());

  const int nodeLoadCount = static_cast<int>(layout.NodeLoads.size() + layout.HorizontalLoads.size());
  // The count includes the all-zero record 0 written next, which is what an index of 0 refers to
  // when a case has no load.
  out.push_back(Format("100,%d", 1 + nodeLoadCount));
  out.push_back("0.000,0.000,0.000,0.000,0.000,0.000,0");
  std::map<double, std::map<int, int>> nodeLoads;  // position → case → record
  int record = 0;
  for (const auto& l : layout.NodeLoads) {
    out.push_back(Format("0.000,%.3f,0.000,0.000,0.000,0.000,%d", l.V, ++record));
    // A node has one record per case. A second load at the same position and case, vertical or
    // horizontal, takes over the index, and the earlier record stays in the table without a
    // reference.
    nodeLoads[l.At][l.Case] = record;
  }
  for (const auto& l : layout.HorizontalLoads) {
    // Only the chosen branch is evaluated, so record goes up once per load and continues the
    // numbering of the vertical loads.
    out.push_back(alongZ ? Format("0.000,0.000,%.3f,0.000,0.000,0.000,%d", l.H, ++record)
                         : Format("%.3f,0.000,0.000,0.000,0.000,0.000,%d", l.H, ++record));
    nodeLoads[l.At][l.Case] = record;
  }
  out.push_back(Format("101,%d", 1 + static_cast<int>(layout.BeamLoads.size())));
  out.push_back("0.000,0.000,0.000,0.000,0.000,0.000,0");
  // Beam loads have a table of their own, numbered from 1 again, with one record per case for the
  // whole beam.
  std::map<int, int> beamLoads;
  for (std::size_t i = 0; i < layout.BeamLoads.size(); ++i) {
    const auto& l = layout.BeamLoads[i];
    out.push_back(Format("0.000,0.000,%.3f,%.3f,0.000,0.000,%d", l.Q, l.Q, static_cast<int>(i + 1)));
    beamLoads[l.Case] = static_cast<int>(i + 1);
  }

  // Pile (steel pipe 600 × 12, no own weight) and beam (1.0 × 1.5 rectangle).
  out.push_back("1000,2");
  out.push_back(
      "0,0.600,0.012,0.000000,0.000000,0.000000,0.000000,0.000,200000000.000,77000000.000,0.001000,1,0.000000,"
      "0.000000,0,0");
  // For width 1.0 and depth 1.5: area 1.5, inertias 1.0·1.5³/12 = 0.28125 and 1.5·1.0³/12 = 0.125.
  // The last field is the section number that the beam members use; the pile section above is 0.
  out.push_back(
      "1,1.000,1.500,1.500000,0.281250,0.000000,0.000000,0.000,28000000.000,11666666.667,0.000000,-1,0.125000,"
      "0.000000,0,1");
  out.push_back("1001,2");
  out.push_back("0.000,0.000,0.000,0,0.000,0.000,0.000,0,0");
  out.push_back("10.000,0.000,0.000,3,0.000,0.000,0.000,0,1");

  // Nodes: tip and soil surface of each pile, then the beam nodes.
  const int piles = static_cast<int>(layout.PileAt.size());
  const int beamNodes = static_cast<int>(beam.size());
  out.push_back(Format("1011,%d", 2 * piles + beamNodes));
  // Writes the two lines of a node, its coordinates and its load index. Node numbers are not
  // written; they follow from the order of the calls. Along Z the coordinates keep three decimals,
  // along X six.
  auto node = [&](double along, double y, int code, int code2, const std::map<int, int>& loads) {
    const double x = alongZ ? 0.0 : along, z = alongZ ? along : 0.0;
    out.push_back(Format(alongZ ? "%.3f,%.3f,%.3f,%d,0,%d,0" : "%.6f,%.6f,%.6f,%d,0,%d,0", x, y, z, code, code2));
    out.push_back(IndexLine(loads, cases));
  };
  // Horizontal run per metre of depth. At 10 degrees it is 0.1763, which puts the tip at depth 20
  // about 3.527 m and the soil surface node at depth 5 about 0.882 m beyond the head.
  const double batter = std::tan(layout.PileAngle * std::acos(-1.0) / 180.0);
  for (double p : layout.PileAt) {
    node(p + 20.0 * batter, -20.0, 0, 0, {});
    node(p + 5.0 * batter, -5.0, 3, 3, {});
  }
  for (double b : beam) {
    auto it = nodeLoads.find(b);
    node(b, 0.0, 3, 3, it == nodeLoads.end() ? std::map<int, int>{} : it->second);
  }
  // Gives the node number of a beam position. With two piles and beam nodes at 0, 5, 15 and 20,
  // position 15 is node 4 + 2 = 6. Pile positions were all put into the beam list, so the search
  // finds them.
  auto beamNode = [&](double at) {
    return 2 * piles + static_cast<int>(std::find(beam.begin(), beam.end(), at) - beam.begin());
  };

  // Members: the two segments of each pile, then the beam members.
  const int beamMembers = beamNodes - 1;
  out.push_back(Format("1111,%d", 2 * piles + beamMembers));
  int number = 0;
  // Numbers the members in the order of the calls, which the group lines below rely on. Only piles
  // (kind 0) carry the inclination, and the inner mark is left out in mode 0.
  auto member = [&](int i, int j, int section, int soil, int kind, double inner) {
    const double angle = kind == 0 ? layout.PileAngle : 0.0;
    const std::string head =
        Format("%d,%d,%d,%d,0.000,%d,0,%.3f,0,0,%d", i, j, section, soil, kind, angle, number++);
    out.push_back(layout.Mode == 0 ? head : head + Format(",%.1f", inner));
  };
  for (int p = 0; p < piles; ++p) {
    member(2 * p, 2 * p + 1, 0, 1, 0, 0.0);
    out.push_back(IndexLine({}, cases));
    // The upper segment stands free (soil 0) and ends at the beam node of the pile head, which
    // joins pile and beam.
    member(2 * p + 1, beamNode(layout.PileAt[p]), 0, 0, 0, 0.0);
    out.push_back(IndexLine({}, cases));
  }
  for (int m = 0; m < beamMembers; ++m) {
    // A beam of a single member counts as both first and last, so it is an end member too.
    const bool endMember = m == 0 || m == beamMembers - 1;
    member(2 * piles + m, 2 * piles + m + 1, 1, 0, 1, endMember && !layout.EndMembersInner ? 0.0 : 1.0);
    out.push_back(IndexLine(beamLoads, cases));
  }

  // Piles, then the member groups, which break at the pile heads.
  std::vector<std::vector<int>> groups(1);
  for (int m = 0; m < beamMembers; ++m) {
    const double start = beam[m];
    const bool head = std::find(layout.PileAt.begin(), layout.PileAt.end(), start) != layout.PileAt.end();
    // The test m > 0 avoids an empty first group when a pile stands at the start of the beam. With
    // beam nodes at 0, 5, 10, 15 and 20 and piles at 5 and 15, the groups are {4}, {5, 6} and {7}.
    if (head && m > 0) groups.emplace_back();
    groups.back().push_back(2 * piles + m);
  }
  out.push_back(Format("1101,%d", piles + static_cast<int>(groups.size())));
  for (int p = 0; p < piles; ++p) {
    out.push_back(Format("%d,2,1,1", p));
    out.push_back(Format("%d,%d", 2 * p, 2 * p + 1));
  }
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Group numbers continue after those of the piles, each of which is a group of its own two
    // members.
    out.push_back(Format("%d,%d,0", piles + static_cast<int>(g), static_cast<int>(groups[g].size())));
    std::string line;
    for (std::size_t k = 0; k < groups[g].size(); ++k) {
      line += std::to_string(groups[g][k]) + (k + 1 < groups[g].size() ? "," : "");
    }
    out.push_back(line);
  }
  out.push_back("9999,0");
  return out;
}

std::vector<std::string> RunFlagLines() { return {"1", "BEAM-LINE", "0,1", "0"}; }

}  // namespace dravik::torvane::testing
