#include "kelvane/resultfiles/combination_flags.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "kelvane/resultfiles/list_items.h"
#include "platform/file_names.h"
#include "platform/file_numbers.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace {

constexpr const char* kCombinationExtension = "cmb";
constexpr int kFlagsPerRecordLine = 15;
constexpr int kLinesPerRecord = 11;

// The lines of the file, taken one by one against the layout.
class CombinationLines {
 public:
  CombinationLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
      : path_(path.string()), lines_(lines) {}

  // The next line as exactly `count` whole numbers.
  Status Next(std::size_t count) {
    ++number_;
    if (static_cast<std::size_t>(number_) > lines_.size()) {
      return Fail(path_ + ": the file ends before line " + std::to_string(number_));
    }
    auto items = SplitListItems(lines_[static_cast<std::size_t>(number_) - 1]);
    if (!items) return Fail(At(0) + "an unbalanced double quote");
    if (items->size() != count) {
      return Fail(At(0) + std::to_string(items->size()) + " items where the layout has " + std::to_string(count));
    }
    values_.clear();
    for (std::size_t k = 0; k < count; ++k) {
      const ListItem& item = (*items)[k];
      const std::optional<int> value = item.quoted ? std::nullopt : platform::ReadFileInteger(item.text);
      if (!value) {
        return Fail(At(static_cast<int>(k) + 1) + platform::WhyNotFileNumber(item.quoted ? "\"" + item.text + "\""
                                                                                            : item.text,
                                                                               true));
      }
      values_.push_back(*value);
    }
    return {};
  }

  // The next line as `count` flags, each 0 or 1.
  Status Flags(std::size_t count) {
    if (auto ok = Next(count); !ok) return ok;
    for (std::size_t k = 0; k < count; ++k) {
      if (auto ok = Within(static_cast<int>(k), 0, 1, "the flag"); !ok) return ok;
    }
    return {};
  }

  // Value k (from 0) of the line just read within lo..hi.
  Status Within(int k, int lo, int hi, const char* what) const {
    const int value = values_[static_cast<std::size_t>(k)];
    if (value >= lo && value <= hi) return {};
    return Fail(At(k + 1) + what + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
                std::to_string(hi));
  }

  // Nothing but blank lines after the last record.
  Status End() const {
    for (std::size_t n = static_cast<std::size_t>(number_); n < lines_.size(); ++n) {
      if (lines_[n].find_first_not_of(" \t") == std::string::npos) continue;
      return Fail(path_ + " line " + std::to_string(n + 1) +
                  ": a line after the last record that line 9 counts");
    }
    return {};
  }

  int value(int k) const { return values_[static_cast<std::size_t>(k)]; }

 private:
  // "<file> line N field K: " (K = 0: no field named).
  std::string At(int field) const {
    std::string at = path_ + " line " + std::to_string(number_);
    if (field > 0) at += " field " + std::to_string(field);
    return at + ": ";
  }

  std::string path_;
  const std::vector<std::string>& lines_;
  int number_ = 0;
  std::vector<int> values_;
};

Status ReadFlags(CombinationFlags& flags, const std::filesystem::path& path) {
  auto lines = platform::ReadTextLinesUtf8(path);
  if (!lines) return Fail(lines.error());

  CombinationLines in(path, *lines);
  if (auto ok = in.Flags(2); !ok) return ok;
  CombinationFlags read;
  read.SlabDesigned = static_cast<std::int16_t>(in.value(0));
  read.BeamsDesigned = static_cast<std::int16_t>(in.value(1));
  for (int row = 0; row < 4; ++row) {
    if (auto ok = in.Flags(5); !ok) return ok;
  }
  for (int row = 0; row < 3; ++row) {
    if (auto ok = in.Flags(4); !ok) return ok;
  }
  if (auto ok = in.Next(5); !ok) return ok;
  if (auto ok = in.Within(0, 0, 1, "the check direction"); !ok) return ok;
  // A record per study position; the lines, not the counts, bound the loop.
  const int limit = static_cast<int>(lines->size());
  if (auto ok = in.Within(3, 0, limit, "the record count"); !ok) return ok;
  if (auto ok = in.Within(4, 0, limit, "the record count"); !ok) return ok;
  const int recordLines = kLinesPerRecord * (in.value(3) + in.value(4));
  for (int k = 0; k < recordLines; ++k) {
    if (auto ok = in.Flags(kFlagsPerRecordLine); !ok) return ok;
  }
  if (auto ok = in.End(); !ok) return ok;
  flags = read;
  return {};
}

}  // namespace

Status ReadCombinationFlags(CombinationFlags& flags, const std::filesystem::path& programFolder,
                            std::string_view calFlagDataName) {
  auto path = platform::DataFilePath(programFolder, calFlagDataName, kCombinationExtension);
  if (!path) return Fail(path.error());
  return ReadFlags(flags, *path);
}

Status ReadCombinationFlagsIfPresent(CombinationFlags& flags, const std::filesystem::path& programFolder,
                                     std::string_view calFlagDataName) {
  auto path = platform::DataFilePath(programFolder, calFlagDataName, kCombinationExtension);
  if (!path) return Fail(path.error());
  std::error_code error;
  if (!std::filesystem::exists(*path, error) && !error) return {};
  return ReadFlags(flags, *path);
}

}  // namespace dravik::kelvane
