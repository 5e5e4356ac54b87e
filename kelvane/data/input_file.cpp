#include "kelvane/data/input_file.h"

#include <string>
#include <utility>

#include "platform/text_file.h"

namespace dravik::kelvane {
namespace {

constexpr const char* kFileErrorTitle = "ファイルエラー";
constexpr const char* kCaptionPrefix = "Dravik - ";

std::size_t CharCount(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string NewerVersionMessage() {
  return "開こうとしているファイルは\r"
         "現在使用しているシステムのバージョンよりも新しいバージョンで作成されたものです。\r"
         "本システムを最新版にしてから開いて下さい";
}

std::string NotAnInputFileMessage() {
  return "開こうとしているファイルは\r"
         "1行目にこのシステムのバージョン番号がありません。\r"
         "入力データファイルではないか、ファイルが壊れています";
}

void NameProjectAfter(ProgramState& state, UserInterface& ui) {
  if (auto name = ProjectNameOf(state.ProjectFileName)) {
    ui.SetCaption(kCaptionPrefix + *name);
    state.ProjectName = *name;
  }
}

}  // namespace

std::optional<std::string> DataNameRefusal(const std::string& projectName) {
  if (projectName.empty() || projectName.front() != '$') return std::nullopt;
  return "ファイル名「" + projectName +
         "」は「$」で始まるため、計算と帳票印刷に使えません。\r「$」で始まらないファイル名で保存して下さい";
}

std::string ReportTitleOf(const std::string& projectFileName, const std::string& projectName) {
  if (projectFileName == kUntitledFileName) return "無題";
  return ProjectNameOf(projectFileName).value_or(projectName);
}

std::optional<std::string> ProjectNameOf(const std::string& projectFileName) {
  std::size_t chars = CharCount(projectFileName);
  if (chars < 4) return std::nullopt;
  return std::string(CharSlice(projectFileName, 0, chars - 4));
}

Status SectionNotAvailableYet(std::string_view what) {
  return Fail("section not available yet: " + std::string(what));
}

// Line 1: the writer's version, a blank in the place of the sign and the digits.
Status WriteVersionLine(SectionIo& io, InputData&, FileContext& context) {
  std::string line = " ";
  line += std::to_string(context.ProgramVersion);
  io.Text(line);
  return io.status();
}

// Only a whole number from the oldest layout up to the running program's own
// version is taken: a first line that is no number, or a number beyond 16 bits,
// is not an old file but no input data file at all.
Status ReadVersionLine(SectionIo& io, InputData&, FileContext& context) {
  std::string line;
  io.Text(line);
  if (!io.ok()) return io.status();
  std::size_t first = line.find_first_not_of(" \t");
  std::size_t last = line.find_last_not_of(" \t");
  std::string digits = first == std::string::npos ? "" : line.substr(first, last - first + 1);
  bool number = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  if (!number) {
    io.Fail(NotAnInputFileMessage());
    return io.status();
  }
  std::size_t significant = digits.find_first_not_of('0');
  if (significant != std::string::npos && digits.size() - significant > 5) {
    io.Fail(NewerVersionMessage());
    return io.status();
  }
  int version = significant == std::string::npos ? 0 : std::stoi(digits.substr(significant));
  if (version > context.ProgramVersion) {
    io.Fail(NewerVersionMessage());
    return io.status();
  }
  if (version < kOldestVersion) {
    io.Fail(NotAnInputFileMessage());
    return io.status();
  }
  context.FileVersion = static_cast<std::int16_t>(version);
  return io.status();
}

Status WriteInputFile(ProgramState& state, UserInterface& ui, const std::filesystem::path& path,
                      InputFileMode mode) {
  return WriteInputSections(state, ui, path, mode, kInputFileSections);
}

Status ReadInputFile(ProgramState& state, UserInterface& ui, const std::filesystem::path& path) {
  return ReadInputSections(state, ui, path, kInputFileSections);
}

Status WriteInputSections(ProgramState& state, UserInterface& ui, const std::filesystem::path& path,
                          InputFileMode mode, std::span<const SectionHandler> sections) {
  Status result;
  InputData work = state.data;
  {
    BusyPointer busy(ui);
    FileContext context;
    context.ProgramVersion = state.ProgramVersion;
    context.FileVersion = state.ProgramVersion;
    context.mode = mode;
    context.pileCatalogue = &state.pileCatalogue;
    // The lines go to a temporary file beside the target as they are made;
    // the target is replaced only when every section was written whole.
    platform::Utf8LinesOutFile file(path);
    LineWriter out(true);
    out.WriteThrough(file);
    for (const SectionHandler& section : sections) {
      result = section.write(out, work, context);
      if (!result) break;
    }
    if (result) {
      file.Write(out.text());
      result = file.Commit();
      if (!result)
        result = Fail("入力データファイルを書き込めません。\r" + path.string() + "\r" + result.error());
      else if (!context.failedAfterWriting.empty())
        result = Fail(context.failedAfterWriting);
    }
  }
  if (!result) {
    ui.ShowMessage(result.error(), "", MessageIcon::Exclamation);
    return result;
  }

  state.data = std::move(work);
  state.FileVersion = state.ProgramVersion;
  SnapshotMovingLoads(state.data, state.movingLoadsSnapshot);
  SnapshotInputData(state.data, state.snapshot);
  if (mode == InputFileMode::Project) {
    state.DataFolder = path.parent_path();
    state.ProjectFileName = path.filename().string();
    NameProjectAfter(state, ui);
    state.DataChanged = 0;
  }
  return result;
}

Status ReadInputSections(ProgramState& state, UserInterface& ui, const std::filesystem::path& path,
                         std::span<const SectionHandler> sections) {
  int notTextLine = 0;
  auto lines = platform::ReadTextLinesUtf8(path, &notTextLine);
  if (!lines && notTextLine > 0) {
    std::string message = NotTextMessage(path.string(), notTextLine);
    ui.ShowMessage(message, kFileErrorTitle, MessageIcon::Critical);
    return Fail(message);
  }
  if (!lines) {
    std::string message = path.string() + "ファイルを開けません";
    ui.ShowMessage(message, "", MessageIcon::None);
    return Fail(message);
  }

  Status result;
  InputData work = state.data;
  FileContext context;
  context.ProgramVersion = state.ProgramVersion;
  context.pileCatalogue = &state.pileCatalogue;
  {
    BusyPointer busy(ui);
    // The loads the file fills start empty, so no load of the previous
    // project stays behind in a case the file leaves without loads.
    ClearExternalLoads(work.externalLoads);
    LineReader in(std::move(*lines));
    for (const SectionHandler& section : sections) {
      result = section.read(in, work, context);
      if (!result) break;
    }
    // A pile value never set stands for 200, in files of every version.
    if (result && work.conditions.PileValue200 == 0.0) work.conditions.PileValue200 = 200.0;
  }
  if (!result) {
    ui.ShowMessage(result.error(), kFileErrorTitle, MessageIcon::Critical);
    return result;
  }

  state.data = std::move(work);
  state.FileVersion = context.FileVersion;
  if (context.pileLayoutLoaded) state.PileLayoutLoaded = -1;
  SnapshotMovingLoads(state.data, state.movingLoadsSnapshot);
  NameProjectAfter(state, ui);
  state.DataChanged = 0;
  SnapshotInputData(state.data, state.snapshot);
  return result;
}

}  // namespace dravik::kelvane
