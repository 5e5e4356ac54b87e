#include "kelvane/resultfiles/combination_flags.h"

#include <string>
#include <vector>

#include "kelvane/resultfiles/list_items.h"
#include "platform/file_names.h"
#include "platform/text_file.h"

namespace dravik::kelvane {

namespace {

constexpr const char* kCombinationExtension = "cmb";

}  // namespace

Status ReadCombinationFlags(CombinationFlags& flags, const std::filesystem::path& programFolder,
                            std::string_view calFlagDataName) {
  auto path = platform::DataFilePath(programFolder, calFlagDataName, kCombinationExtension);
  if (!path) return Fail(path.error());
  auto lines = platform::ReadTextLinesUtf8(*path);
  if (!lines) return Fail(lines.error());

  // Commas and line ends both end an item; a blank line holds none.
  std::vector<ListItem> items;
  for (const auto& line : *lines) {
    if (items.size() >= 2) break;
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    auto split = SplitListItems(line);
    if (!split) return Fail(path->string() + ": unbalanced double quote");
    items.insert(items.end(), split->begin(), split->end());
  }
  if (items.size() < 2) return Fail(path->string() + ": the two design flags are missing");

  CombinationFlags read;
  std::int16_t* targets[2] = {&read.SlabDesigned, &read.BeamsDesigned};
  for (int k = 0; k < 2; ++k) {
    const auto value = items[k].quoted ? std::nullopt : ParseListInt16(items[k].text);
    if (!value)
      return Fail(path->string() + ": flag " + std::to_string(k + 1) + " \"" + items[k].text +
                  "\" is not a 16-bit integer");
    *targets[k] = *value;
  }
  flags = read;
  return {};
}

}  // namespace dravik::kelvane
