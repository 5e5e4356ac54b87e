#include "kelvane/ui/views/influence_tables.h"

#include <cmath>
#include <optional>

#include "common/data_line_reader.h"
#include "common/influence_table_file.h"

namespace dravik::kelvane::ui {
namespace {

namespace fs = std::filesystem;

std::size_t TableIndex(int i) { return static_cast<std::size_t>(i); }

// Sizes a list to 0..count keeping the entries below.
template <class T>
void Resize(std::vector<T>& list, int count) {
  list.resize(TableIndex(count + 1));
}

// One table file by the one reader of the four tables
// (common/influence_table_file.h); nothing when it cannot be read whole.
std::optional<batch::InfluenceTableFile> ReadTableFile(const fs::path& path, batch::InfluenceForce force,
                                                       const batch::InfluenceTableFile* like) {
  batch::DataLineReader in;
  if (!in.OpenFile(path, path.filename().string())) return std::nullopt;
  batch::InfluenceTableFile table;
  if (!batch::ReadInfluenceTableLines(in, force, like, table)) return std::nullopt;
  return table;
}

// One group (support side or span) of a table read; false when a line has
// more ordinates than a list holds (its first ones are kept) or the group
// more lines than a count holds.
bool TakeGroup(const std::vector<batch::InfluenceLine>& from, std::int16_t& count, std::int16_t& segmentCount,
               std::vector<double>* xs, std::vector<PointList>& lines, std::vector<SegmentList>& segments) {
  if (from.size() > 32766) return false;
  count = static_cast<std::int16_t>(from.size());
  segmentCount = count;
  Resize(lines, count);
  Resize(segments, count);
  if (xs) Resize(*xs, count);
  bool ok = true;
  for (int i = 0; i < count; ++i) {
    const batch::InfluenceLine& read = from[TableIndex(i)];
    PointList& line = lines[TableIndex(i)];
    if (xs) (*xs)[TableIndex(i)] = read.Position;
    const std::size_t n = read.Rows.size();
    // Room for 256 ordinates: the rest is dropped.
    const std::size_t room = static_cast<std::size_t>(line.Room());
    if (n > room) ok = false;
    line.Count = static_cast<std::int16_t>(n < room ? n : room);
    for (int k = 0; k < line.Count; ++k) {
      line.X[TableIndex(k)] = read.Rows[TableIndex(k)].Position;
      line.Y[TableIndex(k)] = read.Rows[TableIndex(k)].Ordinate;
    }
  }
  return ok;
}

// A table read into one section force of a family; false when a group did
// not fit.
bool TakeTable(const batch::InfluenceTableFile& table, InfluenceLineSet& lines, InfluenceSegmentSet& segments,
               bool positions) {
  bool ok = TakeGroup(table.SupportLines, lines.SupportCount, segments.SupportCount,
                      positions ? &lines.SupportX : nullptr, lines.SupportLines, segments.SupportSegments);
  ok = TakeGroup(table.SpanLines, lines.SpanCount, segments.SpanCount, positions ? &lines.SpanX : nullptr,
                 lines.SpanLines, segments.SpanSegments) &&
       ok;
  return ok;
}

void BuildSegments(const std::vector<PointList>& lines, std::vector<SegmentList>& segments) {
  for (std::size_t i = 0; i < lines.size() && i < segments.size(); ++i) {
    SegmentList& s = segments[i];
    const int n = lines[i].Count;
    for (int k = 0; k + 1 < n && k < s.Room(); ++k) {
      s.Style[TableIndex(k)] = kSolid;
      s.Kind[TableIndex(k)] = 0;
      s.From[TableIndex(k)] = static_cast<std::int16_t>(k);
      s.To[TableIndex(k)] = static_cast<std::int16_t>(k + 1);
    }
    s.Count = static_cast<std::int16_t>(n - 1);
  }
}

int ReadFamily(const fs::path& folder, const char* moment, const char* shear, std::array<InfluenceLineSet, 2>& lines,
               std::array<InfluenceSegmentSet, 2>& segments, std::vector<std::int16_t>* order) {
  int result = 0;
  // The shear table is held to the load points and lines of the moment
  // table; a table that cannot be read leaves its section force as it was.
  const auto moments = ReadTableFile(folder / moment, batch::InfluenceForce::Moment, nullptr);
  if (!moments || !TakeTable(*moments, lines[0], segments[0], true)) result = 1;
  if (order) *order = BuildInfluencePointOrder(lines[0].SupportCount, lines[0].SpanCount);
  const auto shears =
      moments ? ReadTableFile(folder / shear, batch::InfluenceForce::Shear, &*moments) : std::nullopt;
  if (!shears || !TakeTable(*shears, lines[1], segments[1], false)) result = 1;
  for (std::size_t s = 0; s < 2; ++s) {
    BuildSegments(lines[s].SupportLines, segments[s].SupportSegments);
    BuildSegments(lines[s].SpanLines, segments[s].SpanSegments);
  }
  return result;
}

}  // namespace

const PointList* InfluenceLineSet::Line(int kind, int number) const {
  const int count = kind == 0 ? SupportCount : SpanCount;
  const std::vector<PointList>& list = kind == 0 ? SupportLines : SpanLines;
  if (number < 0 || number >= count || TableIndex(number) >= list.size()) return nullptr;
  return &list[TableIndex(number)];
}

const SegmentList* InfluenceSegmentSet::Segments(int kind, int number) const {
  const int count = kind == 0 ? SupportCount : SpanCount;
  const std::vector<SegmentList>& list = kind == 0 ? SupportSegments : SpanSegments;
  if (number < 0 || number >= count || TableIndex(number) >= list.size()) return nullptr;
  return &list[TableIndex(number)];
}

std::optional<std::int16_t> InfluenceTables::PointOfEntry(int q) const {
  if (q < 0 || TableIndex(q) >= InfluencePointOrder.size()) return std::nullopt;
  return InfluencePointOrder[TableIndex(q)];
}

std::vector<std::int16_t> BuildInfluencePointOrder(int supportCount, int spanCount) {
  const int n1 = supportCount < 0 ? 0 : supportCount;
  const int n2 = spanCount < 0 ? 0 : spanCount;
  std::vector<std::int16_t> order(TableIndex(n1 + n2 + 1), 0);
  std::size_t q = 0;
  int a = 0, b = 0;
  const int supports = static_cast<int>(std::nearbyint(n1 / 2.0));  // halves to even
  auto put = [&](int value) {
    if (q >= order.size()) return false;
    order[q++] = static_cast<std::int16_t>(value);
    return true;
  };
  for (int i = 1; i <= supports; ++i) {
    if (!put(a++) || !put(a++)) break;
    if (n1 / 2.0 > i && !put(n1 + b++)) break;
  }
  return order;
}

int ReadInfluenceLinesCJ(const std::filesystem::path& programFolder, InfluenceTables& tables) {
  return ReadFamily(programFolder, "cj_mmm.csv", "cj_sss.csv", tables.LinesCJ, tables.SegmentsCJ,
                    &tables.InfluencePointOrder);
}

int ReadInfluenceLinesFB(const std::filesystem::path& programFolder, InfluenceTables& tables) {
  return ReadFamily(programFolder, "fb_mmm.csv", "fb_sss.csv", tables.LinesFB, tables.SegmentsFB, nullptr);
}

}  // namespace dravik::kelvane::ui
