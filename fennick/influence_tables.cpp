#include "fennick/influence_tables.h"

#include <algorithm>
#include <string>

#include "common/data_line_reader.h"

namespace dravik::fennick {

using batch::DataLineReader;

namespace {

enum class Pair { CJ, FB };

std::vector<double>& MomentOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.MomentCJ : p.MomentFB; }
std::vector<double>& ShearOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.ShearCJ : p.ShearFB; }
std::vector<double>& JumpOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.ShearJumpCJ : p.ShearJumpFB; }
std::vector<int>& MarkOf(CInfluencePoint& p, Pair pair) { return pair == Pair::CJ ? p.JumpMarkCJ : p.JumpMarkFB; }

Status Damaged(const DataLineReader& in, const std::string& what) {
  // A token that is not a number comes first: what follows from reading it
  // as 0 is no damage of its own.
  if (auto s = in.status(); !s) return s;
  return Fail(in.name() + " is damaged at data line " + std::to_string(in.lineNumber()) + ": " + what);
}

// The lines whose ordinates a point makes room for at once while the number
// of lines is only the cj moment table's word, not yet borne out by lines
// read.
constexpr int kLinesReservedOnTrust = 64;

// One data line per load point: position, ordinate.
Status ReadMomentBlockBody(DataLineReader& in, CEffectDoc& doc, Pair pair) {
  for (CInfluencePoint& point : doc.Points) {
    if (auto s = in.Next(); !s) return s;
    in.RealToken();  // the position is not compared
    MomentOf(point, pair).push_back(in.RealToken());
  }
  return {};
}

Status ReadMomentTable(const std::filesystem::path& folder, const char* name, CEffectDoc& doc, Pair pair) {
  DataLineReader in;
  if (auto s = in.Open(folder, name); !s) return s;
  if (auto s = in.Next(); !s) return s;
  const int supports = in.IntToken();
  if (supports < 1) return Damaged(in, "no support-part influence line");
  if (pair == Pair::FB && supports != doc.SupportLineCount) {
    return Damaged(in, "another number of support-part lines than cj_mmm.csv");
  }

  // Block 0 gives the load points: the cj table creates them, the fb table
  // gives their final positions.
  if (auto s = in.Next(); !s) return s;
  in.RealToken();
  const int count = in.IntToken();
  in.IntToken();  // the pile-head mark is not used here
  if (count < 0) return Damaged(in, "negative number of load points");
  if (pair == Pair::CJ) {
    doc.Points.clear();
    doc.Segments.clear();
    // The count is the file's word: memory follows the lines actually read.
    doc.Points.reserve(static_cast<std::size_t>(std::min(count, 4096)));
    for (int p = 0; p < count; ++p) {
      if (auto s = in.Next(); !s) return s;
      CInfluencePoint point;
      point.MomentCJ.reserve(static_cast<std::size_t>(std::min(supports, kLinesReservedOnTrust)));
      point.X = in.RealToken();
      point.MomentCJ.push_back(in.RealToken());
      if (!IsUsableLength(point.X)) return Damaged(in, "load point position is not a usable length");
      doc.Points.push_back(std::move(point));
    }
    doc.WholeLine = CLoadInterval{};
    doc.WholeLine.End = doc.Points.empty() ? 0.0 : doc.Points.back().X;
    doc.Segments.reserve(doc.Points.size());
    for (int j = 0; j + 1 < count; ++j) doc.Segments.push_back(CInfluenceSegment{j, j + 1});
  } else {
    if (count != static_cast<int>(doc.Points.size())) {
      return Damaged(in, "another number of load points than cj_mmm.csv");
    }
    for (CInfluencePoint& point : doc.Points) {
      if (auto s = in.Next(); !s) return s;
      // As many lines as the cj table read.
      point.MomentFB.reserve(static_cast<std::size_t>(doc.CheckingPointCount));
      point.X = in.RealToken();
      point.MomentFB.push_back(in.RealToken());
      if (!IsUsableLength(point.X)) return Damaged(in, "load point position is not a usable length");
    }
  }
  // Every line has an ordinate at each load point, as its header counts:
  // a line of another length would be read into the next line's block.
  auto header = [&]() -> Status {
    if (auto s = in.Next(); !s) return s;
    in.RealToken();
    const int points = in.IntToken();
    in.IntToken();  // the pile-head mark
    if (points != static_cast<int>(doc.Points.size())) {
      return Damaged(in, "an influence line with another number of load points than the first");
    }
    return {};
  };
  for (int b = 1; b < supports; ++b) {
    if (auto s = header(); !s) return s;
    if (auto s = ReadMomentBlockBody(in, doc, pair); !s) return s;
  }

  if (auto s = in.Next(); !s) return s;
  const int spans = in.IntToken();
  if (spans < 0) return Damaged(in, "negative number of span-part lines");
  if (pair == Pair::FB && spans != doc.SpanLineCount) {
    return Damaged(in, "another number of span-part lines than cj_mmm.csv");
  }
  if (pair == Pair::CJ && spans > 0) {
    for (CInfluencePoint& point : doc.Points) {
      point.MomentCJ.reserve(point.MomentCJ.size() + static_cast<std::size_t>(std::min(spans, kLinesReservedOnTrust)));
    }
  }
  for (int b = 0; b < spans; ++b) {
    if (auto s = header(); !s) return s;
    if (auto s = ReadMomentBlockBody(in, doc, pair); !s) return s;
  }

  doc.SupportLineCount = supports;
  doc.SpanLineCount = spans;
  doc.CheckingPointCount = supports + spans;
  for (CInfluencePoint& point : doc.Points) {
    MarkOf(point, pair).assign(static_cast<std::size_t>(doc.CheckingPointCount), 0);
    JumpOf(point, pair).assign(static_cast<std::size_t>(doc.CheckingPointCount), 0.0);
  }
  return in.FinishAtEnd();
}

// A shear block of line `line`: one data line per load point, and after the
// point where the line jumps (the point at the header's position) one more
// line at the same position with the second value of the jump. The jump may
// sit at the last load point, so its line can also close the block.
Status ReadShearBlock(DataLineReader& in, CEffectDoc& doc, Pair pair, int line) {
  if (auto s = in.Next(); !s) return s;  // header
  const double jumpAt = in.RealToken();
  in.IntToken();  // the number of lines follows from the jump
  in.IntToken();  // the pile-head mark
  bool jumped = false;
  auto readJump = [&](std::size_t p) {
    MarkOf(doc.Points[p], pair)[static_cast<std::size_t>(line)] = line + 1;
    JumpOf(doc.Points[p], pair)[static_cast<std::size_t>(line)] = in.RealToken();
    jumped = true;
  };
  for (std::size_t p = 0; p < doc.Points.size(); ++p) {
    if (auto s = in.Next(); !s) return s;
    const double x = in.RealToken();
    if (x != doc.Points[p].X) {
      // The second value of the jump at the previous point.
      if (p == 0) return Damaged(in, "position differs from the first load point");
      readJump(p - 1);
      if (auto s = in.Next(); !s) return s;
      in.RealToken();
    }
    ShearOf(doc.Points[p], pair).push_back(in.RealToken());
  }
  if (!jumped && !doc.Points.empty() && jumpAt == doc.Points.back().X) {
    if (auto s = in.Next(); !s) return s;
    if (in.RealToken() != jumpAt) return Damaged(in, "position differs from the last load point");
    readJump(doc.Points.size() - 1);
  }
  return {};
}

Status ReadShearTable(const std::filesystem::path& folder, const char* name, CEffectDoc& doc, Pair pair) {
  DataLineReader in;
  if (auto s = in.Open(folder, name); !s) return s;
  if (auto s = in.Next(); !s) return s;
  const int supports = in.IntToken();
  if (supports != doc.SupportLineCount) {
    return Damaged(in, "another number of support-part lines than the moment table");
  }
  // As many lines as the moment table read.
  for (CInfluencePoint& point : doc.Points) {
    ShearOf(point, pair).reserve(static_cast<std::size_t>(doc.CheckingPointCount));
  }
  for (int b = 0; b < supports; ++b) {
    if (auto s = ReadShearBlock(in, doc, pair, b); !s) return s;
  }
  if (auto s = in.Next(); !s) return s;
  const int spans = in.IntToken();
  if (spans != doc.SpanLineCount) return Damaged(in, "another number of span-part lines than the moment table");
  for (int b = 0; b < spans; ++b) {
    if (auto s = ReadShearBlock(in, doc, pair, doc.SupportLineCount + b); !s) return s;
  }
  return in.FinishAtEnd();
}

}  // namespace

Status ReadInfluenceLines(const std::filesystem::path& folder, CEffectDoc& doc) {
  if (auto s = ReadMomentTable(folder, "cj_mmm.csv", doc, Pair::CJ); !s) return s;
  if (auto s = ReadShearTable(folder, "cj_sss.csv", doc, Pair::CJ); !s) return s;
  if (auto s = ReadMomentTable(folder, "fb_mmm.csv", doc, Pair::FB); !s) return s;
  return ReadShearTable(folder, "fb_sss.csv", doc, Pair::FB);
}

}  // namespace dravik::fennick
