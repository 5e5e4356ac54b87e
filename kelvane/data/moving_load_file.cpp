#include "kelvane/data/moving_load_file.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "kelvane/data/input_lines.h"
#include "kelvane/data/moving_load_record.h"
#include "platform/text_file.h"

namespace dravik::kelvane {
namespace {

// The lines of the file, described once for both directions. In the file the
// slab-use flag comes before the beam-use flag, and the condition after the
// two sizes, unlike the order of the record.
void FileLines(SectionIo& io, MovingLoad& m) {
  io.Text(m.Name);
  io.Fields({Int(m.SlabUse, "0"), Int(m.BeamUse, "0")});
  io.Within(m.SlabUse, 0, 1, 1, "床版で使用");
  io.Within(m.BeamUse, 0, 1, 2, "梁で使用");
  io.Fields({Int(m.Series, "0"), Real(m.RatedLoad, "##0.000")});
  io.Within(m.Series, 0, 3, 1, "種類");
  io.Fields({Real(m.TotalWidth, "##0.000"), Real(m.TotalLength, "##0.000"), Int(m.Condition, "0")});
  io.Within(m.Condition, 0, 1, 3, "状態");

  // Counts as the writer writes them: a count outside them refuses the
  // file, since the loads past the record or before its first element
  // would be lost. The slots guard the arrays all the same.
  double scratch = 0.0;
  auto slot = [&scratch](auto& array, int index) -> double& {
    return index < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(index)] : scratch;
  };

  io.Fields({Int(m.PatchCount, "#0")});
  io.Within(m.PatchCount, 0, kMaxPatches, 1, "接地面の数");
  const int patches = m.PatchCount;
  for (int j = 1; j <= patches && io.ok(); ++j)
    io.Fields({Real(slot(m.PatchX, j), "##0.000"), Real(slot(m.PatchY, j), "##0.000"),
               Real(slot(m.PatchWidthX, j), "##0.000"), Real(slot(m.PatchWidthY, j), "##0.000"),
               Real(slot(m.PatchLoad, j), "##0.000")});

  for (LoadLine& line : m.Lines) {
    io.Fields({Int(line.Count, "#0")});
    io.Within(line.Count, 0, kMaxLoadLinePoints, 1, "荷重の数");
    const int points = line.Count;
    for (int p = 1; p <= points && io.ok(); ++p)
      io.Fields({Real(slot(line.Position, p), "##0.000"), Real(slot(line.Load, p), "##0.000")});
  }
}

// The reason of a refused line, without the words of the input data file
// that the line writer puts in front of it.
std::string LineReason(const std::string& message) {
  std::size_t cut = message.find('\r');
  return cut == std::string::npos ? message : message.substr(cut + 1);
}

std::string CannotSaveMessage(const std::filesystem::path& path, const std::string& reason) {
  return "荷重データファイルを書き込めません。\r" + path.string() + "\r" + reason;
}

}  // namespace

Status LoadMovingLoadFile(MovingLoadFileBuffer& buffer, const std::filesystem::path& path) {
  int notTextLine = 0;
  auto lines = platform::ReadTextLinesUtf8(path, &notTextLine);
  if (!lines && notTextLine > 0) return Fail(NotTextMessage(path.string(), notTextLine));
  if (!lines) return Fail(path.string() + "ファイルを開けません");
  MovingLoad work = buffer.record;
  LineReader in(std::move(*lines));
  FileLines(in, work);
  if (!in.ok()) return in.status();
  buffer.record = std::move(work);
  return {};
}

Status SaveMovingLoadFile(const MovingLoadFileBuffer& buffer, const std::filesystem::path& path) {
  std::string fault = MovingLoadLimitFault(buffer.record);
  if (!fault.empty()) return Fail(CannotSaveMessage(path, fault));
  MovingLoad record = buffer.record;
  LineWriter out;
  FileLines(out, record);
  if (!out.ok()) return Fail(CannotSaveMessage(path, LineReason(out.status().error())));
  Status written = platform::WriteTextUtf8(path, out.text());
  if (!written) return Fail(CannotSaveMessage(path, written.error()));
  return {};
}

}  // namespace dravik::kelvane
