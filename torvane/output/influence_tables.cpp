#include "torvane/output/influence_tables.h"

#include <string>

namespace dravik::torvane {

namespace {

// The load items written to jbp_data.csv, in order.
constexpr int kWrittenItems[] = {0, 1, 2, 3, 4, 5, 6, 14};

void WriteCheckPoints(platform::TextOutFile& out, const std::vector<CCheckPointForces>& points) {
  out.Printf("%d\n", static_cast<int>(points.size()));
  for (const CCheckPointForces& p : points) {
    for (int q : kWrittenItems) {
      out.Printf("%.3f,%.3f,%.3f,%.3f\n", p.ItemShear[q][0], p.ItemShear[q][1], p.ItemMoment[q][0],
                 p.ItemMoment[q][1]);
    }
  }
}

void WriteHeader(platform::TextOutFile& out, const NodeInfluenceLines& lines, std::size_t entries) {
  out.Printf("%.3f,%d,%d\n", lines.Position, static_cast<int>(entries), lines.PileHeadMark);
}

void WriteOrdinates(platform::TextOutFile& out, const InfluenceFamily& family, const NodeInfluenceLines& lines,
                    const std::vector<double>& ordinates) {
  WriteHeader(out, lines, ordinates.size());
  for (std::size_t j = 0; j < ordinates.size(); ++j) {
    out.Printf("%.3f,%.3f\n", family.LoadPositions[j], ordinates[j]);
  }
}

}  // namespace

Status WriteTableFile(const std::filesystem::path& folder, const char* name,
                      const std::function<void(platform::TextOutFile&)>& body) {
  platform::TextOutFile out;
  if (!out.Open(folder / name))
    return Fail(std::string(name) + " cannot be written in " + folder.string() + ": " + out.OpenFailureReason());
  body(out);
  if (auto ok = out.Commit(); !ok) return Fail(std::string(name) + " cannot be written: " + ok.error());
  return {};
}

Status WriteMomentInfluenceTable(const std::filesystem::path& folder, const char* name,
                                 const InfluenceFamily& family) {
  return WriteTableFile(folder, name, [&family](platform::TextOutFile& out) {
    out.Printf("%d\n", 2 * static_cast<int>(family.Supports.size()));
    for (const NodeInfluenceLines& s : family.Supports) {
      WriteOrdinates(out, family, s, s.MomentJ);  // just left of the support
      WriteOrdinates(out, family, s, s.MomentI);  // just right of it
    }
    out.Printf("%d\n", static_cast<int>(family.Spans.size()));
    for (const NodeInfluenceLines& p : family.Spans) WriteOrdinates(out, family, p, p.MomentJ);
  });
}

Status WriteShearInfluenceTable(const std::filesystem::path& folder, const char* name,
                                const InfluenceFamily& family) {
  return WriteTableFile(folder, name, [&family](platform::TextOutFile& out) {
    const auto& x = family.LoadPositions;
    out.Printf("%d\n", 2 * static_cast<int>(family.Supports.size()));
    for (const NodeInfluenceLines& s : family.Supports) {
      // Just left of the support: a load passing the point from left to right
      // takes the shear from entry − 1 to the entry.
      WriteHeader(out, s, s.ShearJ.size() + 1);
      for (std::size_t j = 0; j < s.ShearJ.size(); ++j) {
        if (x[j] == s.Position) out.Printf("%.3f,%.3f\n", x[j], s.ShearJ[j] - 1.0);
        out.Printf("%.3f,%.3f\n", x[j], s.ShearJ[j]);
      }
      // Just right of it: from the entry to entry + 1.
      WriteHeader(out, s, s.ShearI.size() + 1);
      for (std::size_t j = 0; j < s.ShearI.size(); ++j) {
        out.Printf("%.3f,%.3f\n", x[j], s.ShearI[j]);
        if (x[j] == s.Position) out.Printf("%.3f,%.3f\n", x[j], s.ShearI[j] + 1.0);
      }
    }
    out.Printf("%d\n", static_cast<int>(family.Spans.size()));
    for (const NodeInfluenceLines& p : family.Spans) {
      // The span point's own load position is written twice: the value just
      // right of the point, then the value just left of it.
      WriteHeader(out, p, p.ShearI.size() + 1);
      std::size_t at = 0;
      for (; at < p.ShearI.size(); ++at) {
        out.Printf("%f,%f\n", x[at], p.ShearI[at]);
        if (x[at] == p.Position) break;
      }
      for (std::size_t j = at; j < p.ShearJ.size(); ++j) out.Printf("%f,%f\n", x[j], p.ShearJ[j]);
    }
  });
}

Status WriteCheckPointForceFile(const CFrameAnalysisDoc& doc) {
  return WriteTableFile(doc.ProgramFolder, "jbp_data.csv", [&doc](platform::TextOutFile& out) {
    WriteCheckPoints(out, doc.SupportCheckPoints);
    WriteCheckPoints(out, doc.SpanCheckPoints);
  });
}

Status WriteLoadTotalsFile(const CFrameAnalysisDoc& doc) {
  return WriteTableFile(doc.ProgramFolder, "t_gryk.csv", [&doc](platform::TextOutFile& out) {
    const auto& t = doc.LoadTotals;
    for (int h = 0; h < kInfluenceCases; ++h) {
      out.Printf("%f,%f,%f,%f,%f,%f,", t[4][h], t[0][h], t[2][h], t[5][h], t[1][h], t[3][h]);
      out.Printf("%f,%f\n", t[6][h], t[7][h]);
    }
  });
}

}  // namespace dravik::torvane
