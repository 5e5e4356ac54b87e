#include "kelvane/resultfiles/slab_check_file.h"

#include <algorithm>

#include "kelvane/resultfiles/list_items.h"
#include "kelvane/resultfiles/slab_check_layout.h"
#include "platform/cp932.h"
#include "platform/file_names.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace {

std::size_t CountOrZero(std::int16_t count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

template <class Point>
void ReadBlock(ListLineReader& in, Point& point, bool saved, bool chlorideCheckOn) {
  if (saved) {
    slab_layout::SavedBlock(in, point);
  } else if constexpr (std::is_same_v<Point, SlabCheckPointAllowable>) {
    slab_layout::AllowableWorkingBlock(in, point);
  } else {
    slab_layout::LimitWorkingBlock(in, point, chlorideCheckOn);
  }
}

template <class Point>
void ReadBlocks(ListLineReader& in, std::vector<Point>& points, std::size_t count, bool saved,
                bool chlorideCheckOn) {
  // Positions that remain keep their contents; new ones start at zero. New
  // ones are made only while the file has lines for them: a count the file
  // cannot hold (up to 32 767 positions of a few hundred values each) is
  // refused when the lines run out, without making the positions first.
  if (points.size() > count) points.resize(count);
  for (std::size_t p = 0; p < count; ++p) {
    if (p == points.size()) {
      if (in.AtEnd()) {
        Point past{};
        ReadBlock(in, past, saved, chlorideCheckOn);  // notes where the file ends
        return;
      }
      points.emplace_back();
    }
    ReadBlock(in, points[p], saved, chlorideCheckOn);
  }
}

template <class Point>
bool WriteBlocks(ListLineWriter& out, const std::vector<Point>& points, std::size_t count,
                 bool saved, bool chlorideCheckOn) {
  if (points.size() < count) {
    out.NoteError("the header counts " + std::to_string(count) + " slab check positions but " +
                  std::to_string(points.size()) + " are held");
    return false;
  }
  for (std::size_t p = 0; p < count; ++p) {
    if (saved) {
      slab_layout::SavedBlock(out, points[p]);
    } else if constexpr (std::is_same_v<Point, SlabCheckPointAllowable>) {
      slab_layout::AllowableWorkingBlock(out, points[p]);
    } else {
      slab_layout::LimitWorkingBlock(out, points[p], chlorideCheckOn);
    }
  }
  return true;
}

}  // namespace

std::string SlabFileNameFor(std::string_view calFlagDataName, std::int16_t calFlagDesignMethod) {
  return std::string(calFlagDataName) + (calFlagDesignMethod == 0 ? ".sbk" : ".sbg");
}

Status ReadSlabCheckFile(const std::filesystem::path& programFolder,
                         std::string_view calFlagDataName, std::int16_t calFlagDesignMethod,
                         bool saved, SlabCheckData& data) {
  if (auto ok = platform::CheckFileName(calFlagDataName); !ok) {
    // No name to write back to either.
    data.SlabFileName.clear();
    data.SavedSlabFileName.clear();
    return Fail("slab check file: " + ok.error());
  }
  data.SlabFileName = SlabFileNameFor(calFlagDataName, calFlagDesignMethod);
  data.SavedSlabFileName = data.SlabFileName + "B";
  const std::filesystem::path path =
      programFolder / "DATA" / (saved ? data.SavedSlabFileName : data.SlabFileName);

  auto bytes = platform::ReadTextLinesBytes(path);
  if (!bytes) return Fail("床版の照査ファイル " + path.string() + " を開けません");

  std::vector<std::string> lines;
  lines.reserve(bytes->size());
  std::vector<std::string> notCp932;
  for (std::size_t n = 0; n < bytes->size(); ++n) {
    auto text = platform::Cp932ToUtf8((*bytes)[n]);
    if (text) {
      lines.push_back(std::move(*text));
    } else {
      // An empty line fails wherever it stands, so the values stay.
      lines.emplace_back();
      notCp932.push_back("line " + std::to_string(n + 1) + " is not CP932 text");
    }
  }
  auto status = ReadSlabCheckLines(lines, saved, data);
  if (!notCp932.empty()) return Fail(path.string() + ": " + notCp932.front());
  if (!status) return Fail(path.string() + ": " + status.error());
  return {};
}

Status ReadSlabCheckLines(const std::vector<std::string>& lines, bool saved, SlabCheckData& data) {
  ListLineReader in(lines);
  SlabCheckHeader& h = data.Header;

  slab_layout::HeaderHead(in, h);
  // The grid lists are sized afresh from the counts in force.
  h.PileGridParallel.assign(CountOrZero(h.PileGridCount[0]), 0.0);
  h.PileGridPerpendicular.assign(CountOrZero(h.PileGridCount[1]), 0.0);
  slab_layout::PileGridLines(in, h);
  slab_layout::HeaderTail(in, h);

  if (h.SlabCheckPointCount < 0) {
    in.NoteError(in.LinesRead(), "negative number of slab check positions");
  } else {
    const auto count = static_cast<std::size_t>(h.SlabCheckPointCount);
    const bool chloride = h.ChlorideCheckOn != 0;
    if (h.DesignMethod == 0) {
      ReadBlocks(in, data.SlabAllowablePoints, count, saved, chloride);
    } else {
      ReadBlocks(in, data.SlabLimitPoints, count, saved, chloride);
    }
    // Lines left over mean the reader and the writer went out of step
    // somewhere, and values were taken from the wrong lines.
    if (!in.AtEnd()) in.NoteError(in.LinesRead() + 1, "lines after the last slab check position");
  }

  if (!in.Errors().empty()) return Fail(in.ErrorSummary());
  return {};
}

Result<std::vector<std::string>> SlabCheckFileLines(const SlabCheckData& data, bool saved) {
  const SlabCheckHeader& h = data.Header;
  if (h.PileGridParallel.size() != CountOrZero(h.PileGridCount[0]) ||
      h.PileGridPerpendicular.size() != CountOrZero(h.PileGridCount[1]))
    return Fail("the pile grid lists do not hold as many values as their counts");
  if (h.SlabCheckPointCount < 0) return Fail("negative number of slab check positions");

  ListLineWriter out;
  slab_layout::HeaderHead(out, h);
  slab_layout::PileGridLines(out, h);
  slab_layout::HeaderTail(out, h);
  const auto count = static_cast<std::size_t>(h.SlabCheckPointCount);
  const bool chloride = h.ChlorideCheckOn != 0;
  if (h.DesignMethod == 0) {
    WriteBlocks(out, data.SlabAllowablePoints, count, saved, chloride);
  } else {
    WriteBlocks(out, data.SlabLimitPoints, count, saved, chloride);
  }

  if (!out.Errors().empty()) return Fail(out.ErrorSummary());
  return out.Lines();
}

Status WriteSlabCheckFile(const std::filesystem::path& programFolder, bool saved,
                          const SlabCheckData& data) {
  const std::string& name = saved ? data.SavedSlabFileName : data.SlabFileName;
  if (name.empty()) return Fail("no slab check file has been read, so there is no name to write to");
  const std::filesystem::path path = programFolder / "DATA" / name;

  auto lines = SlabCheckFileLines(data, saved);
  if (!lines) return Fail("slab check file " + path.string() + ": " + lines.error());
  if (auto written = platform::WriteTextLinesUtf8(path, *lines); !written)
    return Fail(written.error());
  return {};
}

}  // namespace dravik::kelvane
