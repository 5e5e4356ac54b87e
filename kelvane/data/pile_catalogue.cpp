#include "kelvane/data/pile_catalogue.h"

#include <string>
#include <vector>

#include "kelvane/data/input_lines.h"
#include "platform/basic_numbers.h"
#include "platform/text_file.h"

namespace dravik::kelvane {
namespace {

// The number of the 11 columns from `column` (from 1) of line `lineNumber`:
// one number, not run on into the columns after it; with `last`, nothing
// but blanks or a label follows.
Result<double> FieldAt(const std::string& name, const std::string& line, int lineNumber, std::size_t column,
                       bool last) {
  const std::string_view text = CharSlice(line, column - 1, 11);
  const std::string_view rest = CharSlice(line, column + 10, std::string_view::npos);
  const int fieldNumber = static_cast<int>(column / 11) + 1;
  Result<double> value = FieldValue(text, rest, 11, lineNumber, name, fieldNumber);
  if (!value) return value;
  if (last) {
    const std::size_t after = rest.find_first_not_of(" \t");
    if (after != std::string_view::npos && rest[after] != '$')
      return Fail(TextAfterFieldsMessage(lineNumber, name, rest));
  }
  return value;
}

}  // namespace

Result<PileCatalogue> ReadPileCatalogue(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  auto lines = platform::ReadTextLinesUtf8(path);
  if (!lines) return Fail(name + " を読み込めません: " + lines.error());

  std::size_t next = 0;
  auto nextLine = [&]() -> const std::string* {
    return next < lines->size() ? &(*lines)[next++] : nullptr;
  };
  auto endsEarly = [&]() {
    return Fail(name + " が途中で終わっています（" + std::to_string(next + 1) + " 行目がありません）");
  };

  PileCatalogue catalogue;
  const std::string* line = nextLine();
  if (!line) return endsEarly();
  auto count = FieldAt(name, *line, 1, 1, true);
  if (!count) return Fail(count.error());
  auto last = platform::CInt(*count);
  if (!last || *last != *count || *last < 0) return Fail(name + " の1行目が杭径の数として読めません");
  if (*last >= kPileCatalogueGroups)
    return Fail(name + " の杭径は " + std::to_string(kPileCatalogueGroups) + " 種類までです");
  catalogue.LastGroup = *last;

  for (int g = 0; g <= catalogue.LastGroup; ++g) {
    PileCatalogueGroup& group = catalogue.Groups[static_cast<std::size_t>(g)];
    if (!(line = nextLine())) return endsEarly();
    const int lineNumber = static_cast<int>(next);
    auto diameter = FieldAt(name, *line, lineNumber, 1, false);
    if (!diameter) return Fail(diameter.error());
    group.Diameter = *diameter;
    auto rowCount = FieldAt(name, *line, lineNumber, 12, true);
    if (!rowCount) return Fail(rowCount.error());
    auto rows = platform::CInt(*rowCount);
    if (!rows || *rows != *rowCount || *rows < 0)
      return Fail(name + " の " + std::to_string(next) + " 行目の行数が正しくありません");
    group.RowCount = *rows;
    // A count the file has no lines for ends it early, before anything is
    // sized by it.
    if (lines->size() - next < static_cast<std::size_t>(group.RowCount)) {
      next = lines->size();
      return endsEarly();
    }
    // One spare element past the rows, holding 0.
    std::size_t size = static_cast<std::size_t>(group.RowCount) + 1;
    group.Thickness.assign(size, 0.0);
    group.Prop1.assign(size, 0.0);
    group.Prop2.assign(size, 0.0);
    group.Prop3.assign(size, 0.0);
    group.Prop4.assign(size, 0.0);
    for (std::size_t r = 0; r < static_cast<std::size_t>(group.RowCount); ++r) {
      if (!(line = nextLine())) return endsEarly();
      const int rowLine = static_cast<int>(next);
      double* targets[] = {&group.Thickness[r], &group.Prop1[r], &group.Prop2[r], &group.Prop3[r], &group.Prop4[r]};
      for (std::size_t k = 0; k < 5; ++k) {
        auto value = FieldAt(name, *line, rowLine, 1 + 11 * k, k == 4);
        if (!value) return Fail(value.error());
        *targets[k] = *value;
      }
    }
  }
  return catalogue;
}

}  // namespace dravik::kelvane
