#include "fennick/influence_tables.h"

#include <string>

#include "common/data_line_reader.h"
#include "common/influence_table_file.h"

namespace dravik::fennick {

using batch::InfluenceForce;
using batch::InfluenceTableFile;

namespace {

enum class Pair { CJ, FB };

std::vector<double>& MomentOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.MomentCJ : p.MomentFB; }
std::vector<double>& ShearOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.ShearCJ : p.ShearFB; }
std::vector<double>& JumpOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.ShearJumpCJ : p.ShearJumpFB; }
std::vector<int>& MarkOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.JumpMarkCJ : p.JumpMarkFB; }

Status ReadTable(const std::filesystem::path& folder, const char* name, InfluenceForce force,
                 const InfluenceTableFile* like, InfluenceTableFile& table) {
  batch::DataLineReader in;
  if (auto s = in.Open(folder, name); !s) return s;
  return batch::ReadInfluenceTableLines(in, force, like, table);
}

// Calls f(i, line) for every line of a table: support-side lines first.
template <class F>
void ForEachLine(const InfluenceTableFile& t, F f) {
  int i = 0;
  for (const auto& line : t.SupportLines) f(i++, line);
  for (const auto& line : t.SpanLines) f(i++, line);
}

void TakeMoments(const InfluenceTableFile& t, Pair pair, std::vector<CInfluencePoint>& points) {
  ForEachLine(t, [&](int, const batch::InfluenceLine& line) {
    for (std::size_t p = 0; p < points.size(); ++p) MomentOf(points[p], pair).push_back(line.Rows[p].Ordinate);
  });
}

// A shear line has a row per load point and, after that of its own point,
// the second value of the jump there; line i marks its jump with i + 1.
void TakeShears(const InfluenceTableFile& t, Pair pair, std::vector<CInfluencePoint>& points) {
  ForEachLine(t, [&](int i, const batch::InfluenceLine& line) {
    const std::size_t jump = static_cast<std::size_t>(line.JumpRow);
    for (std::size_t p = 0; p < points.size(); ++p) {
      ShearOf(points[p], pair).push_back(line.Rows[p < jump ? p : p + 1].Ordinate);
    }
    CInfluencePoint& at = points[jump - 1];
    MarkOf(at, pair)[static_cast<std::size_t>(i)] = i + 1;
    JumpOf(at, pair)[static_cast<std::size_t>(i)] = line.Rows[jump].Ordinate;
  });
}

}  // namespace

Status ReadInfluenceLines(const std::filesystem::path& folder, CEffectDoc& doc) {
  // One set of load points and lines in all four tables, those of cj_mmm.csv.
  InfluenceTableFile cjMoments, cjShears, fbMoments, fbShears;
  if (auto s = ReadTable(folder, "cj_mmm.csv", InfluenceForce::Moment, nullptr, cjMoments); !s) return s;
  if (auto s = ReadTable(folder, "cj_sss.csv", InfluenceForce::Shear, &cjMoments, cjShears); !s) return s;
  if (auto s = ReadTable(folder, "fb_mmm.csv", InfluenceForce::Moment, &cjMoments, fbMoments); !s) return s;
  if (auto s = ReadTable(folder, "fb_sss.csv", InfluenceForce::Shear, &cjMoments, fbShears); !s) return s;

  doc.SupportLineCount = static_cast<int>(cjMoments.SupportLines.size());
  doc.SpanLineCount = static_cast<int>(cjMoments.SpanLines.size());
  doc.CheckingPointCount = doc.SupportLineCount + doc.SpanLineCount;
  const auto lines = static_cast<std::size_t>(doc.CheckingPointCount);
  doc.Points.assign(cjMoments.LoadPoints.size(), CInfluencePoint{});
  for (std::size_t p = 0; p < doc.Points.size(); ++p) {
    CInfluencePoint& point = doc.Points[p];
    point.X = cjMoments.LoadPoints[p];
    for (Pair pair : {Pair::CJ, Pair::FB}) {
      MomentOf(point, pair).reserve(lines);
      ShearOf(point, pair).reserve(lines);
      MarkOf(point, pair).assign(lines, 0);
      JumpOf(point, pair).assign(lines, 0.0);
    }
  }
  TakeMoments(cjMoments, Pair::CJ, doc.Points);
  TakeShears(cjShears, Pair::CJ, doc.Points);
  TakeMoments(fbMoments, Pair::FB, doc.Points);
  TakeShears(fbShears, Pair::FB, doc.Points);

  doc.WholeLine = CLoadInterval{};
  doc.WholeLine.End = doc.Points.back().X;
  doc.Segments.clear();
  doc.Segments.reserve(doc.Points.size());
  for (int j = 0; j + 1 < static_cast<int>(doc.Points.size()); ++j) doc.Segments.push_back(CInfluenceSegment{j, j + 1});
  return {};
}

}  // namespace dravik::fennick
