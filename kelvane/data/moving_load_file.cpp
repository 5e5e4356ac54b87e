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
  io.Fields({Int(m.Series, "0"), Real(m.RatedLoad, "##0.000")});
  io.Fields({Real(m.TotalWidth, "##0.000"), Real(m.TotalLength, "##0.000"), Int(m.Condition, "0")});

  // The reader consumes as many lines as a count says, so the lines after
  // them stay in step; a patch or load beyond the record's arrays is read
  // into a scratch slot and dropped, and the count is held at the limit.
  double scratch = 0.0;
  auto slot = [&scratch](auto& array, int index) -> double& {
    return index < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(index)] : scratch;
  };

  io.Fields({Int(m.PatchCount, "#0")});
  const int patches = m.PatchCount;
  for (int j = 1; j <= patches && io.ok(); ++j)
    io.Fields({Real(slot(m.PatchX, j), "##0.000"), Real(slot(m.PatchY, j), "##0.000"),
               Real(slot(m.PatchWidthX, j), "##0.000"), Real(slot(m.PatchWidthY, j), "##0.000"),
               Real(slot(m.PatchLoad, j), "##0.000")});
  if (io.Reading()) m.PatchCount = static_cast<std::int16_t>(std::clamp(patches, 0, kMaxPatches));

  for (LoadLine& line : m.Lines) {
    io.Fields({Int(line.Count, "#0")});
    const int points = line.Count;
    for (int p = 1; p <= points && io.ok(); ++p)
      io.Fields({Real(slot(line.Position, p), "##0.000"), Real(slot(line.Load, p), "##0.000")});
    if (io.Reading()) line.Count = static_cast<std::int16_t>(std::clamp(points, 0, kMaxLoadLinePoints));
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
