#include "kelvane/data/file_commands.h"

#include <filesystem>
#include <system_error>

#include "kelvane/data/calculation_input_checks.h"
#include "kelvane/data/input_file.h"
#include "kelvane/data/input_validation.h"

namespace dravik::kelvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUntitledCaption = "Dravik - 無題";
constexpr const char* kUntitledProposal = "Untitled.qdm";
constexpr const char* kTemplateName = "NEWFILE.QDM";

// File names are compared as written, so a project file saved with an upper-
// case extension by another system is offered beside the usual one.
FileDialogRequest ProjectDialog(const ProgramState& state, const std::string& proposedName) {
  return {proposedName, "Dravik(*.qdm)", {"*.qdm", "*.QDM"}, state.DataFolder.string(), "qdm"};
}

FileDialogRequest QnbDialog(const ProgramState& state) {
  return {"", "横桟橋(*.qnb)", {"*.qnb", "*.QNB"}, state.DataFolder.string(), ""};
}

bool IsProjectExtension(std::string_view ext) {
  if (ext.size() != 4 || ext[0] != '.') return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return lower(ext[1]) == 'q' && lower(ext[2]) == 'd' && lower(ext[3]) == 'm';
}

}  // namespace

SplitName SplitPath(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

Status FileCommands::NewInputData() {
  Status read = ReadInputFile(state_, ui_, state_.ProgramFolder / kTemplateName);
  ui_.SetCaption(kUntitledCaption);
  named_ = false;
  state_.DataFolder = state_.ProgramFolder;
  state_.ProjectFileName = kUntitledFileName;
  state_.ProjectName = ProjectNameOf(state_.ProjectFileName).value_or("");
  return read;
}

OpenOutcome FileCommands::OpenInputFile(bool fromList, const std::string& path) {
  Reader read = [this](const std::string& p) { return ReadInputFile(state_, ui_, p); };
  return ReadProject(fromList, path, ProjectDialog(state_, ""), read, true);
}

OpenOutcome FileCommands::ImportQnbData(bool fromList, const std::string& path) {
  Reader read = [this](const std::string& p) { return readQnb_(state_, ui_, p); };
  return ReadProject(fromList, path, QnbDialog(state_), read, false);
}

OpenOutcome FileCommands::ReadProject(bool fromList, const std::string& path, const FileDialogRequest& dialog,
                                      const Reader& read, bool addRecent) {
  if (ConfirmSaveChanges() == SaveAnswer::Cancel) return OpenOutcome::Cancelled;
  std::string chosen = path;
  if (!fromList) {
    std::optional<std::string> picked = ui_.ShowOpenDialog(dialog);
    if (!picked || picked->empty()) return OpenOutcome::Cancelled;
    chosen = *picked;
  }

  // The reader names the caption after ProjectFileName; a file it refuses
  // must leave the old name, or a later Save would write the old project
  // under the refused file's name.
  SplitName split = SplitPath(chosen);
  std::string previousFileName = state_.ProjectFileName;
  state_.ProjectFileName = split.name;
  if (!read(chosen)) {
    state_.ProjectFileName = previousFileName;
    return OpenOutcome::Failed;
  }
  ui_.ResetPageSelections();
  state_.DataFolder = split.folder;
  if (ProjectNameOf(state_.ProjectFileName)) named_ = true;
  // A settings store that cannot be written costs the menu entry, not the
  // project.
  if (addRecent) (void)recent_.AddRecentFile(chosen);
  return OpenOutcome::Opened;
}

std::string FileCommands::NamedProjectPath() const {
  // A project read from "X.QDM" is saved back to it, not beside it as
  // "X.qdm"; any other file (an imported one) gets a project file ".qdm".
  std::string ext = ".qdm";
  const std::string& file = state_.ProjectFileName;
  if (file.size() >= 4 && IsProjectExtension(std::string_view(file).substr(file.size() - 4)))
    ext = file.substr(file.size() - 4);
  return (state_.DataFolder / (state_.ProjectName + ext)).string();
}

// The save checks, then what the file cannot hold: work in progress is kept
// otherwise, whatever the calculation will still ask of it.
bool FileCommands::SaveRefused() {
  if (CheckInputData(state_.data, ui_) == InputCheck::Failed) return true;
  return CheckCorrosionZonesTyped(state_.data, ui_) == InputCheck::Failed;
}

bool FileCommands::WriteProject(const std::string& path) {
  SplitName split = SplitPath(path);
  if (auto refusal = DataNameRefusal(ProjectNameOf(split.name).value_or(split.name))) {
    ui_.ShowMessage(*refusal, "", MessageIcon::Exclamation);
    return false;
  }
  if (!WriteInputFile(state_, ui_, path, InputFileMode::Project)) return false;
  state_.DataFolder = split.folder;
  state_.ProjectFileName = split.name;
  if (ProjectNameOf(state_.ProjectFileName)) named_ = true;
  return true;
}

bool FileCommands::SaveInputFile() {
  if (SaveRefused()) return false;
  std::string path;
  if (named_) {
    path = NamedProjectPath();
  } else {
    std::optional<std::string> chosen = ShowSaveDialog(kUntitledProposal);
    if (!chosen) return false;
    path = *chosen;
  }
  return WriteProject(path);
}

bool FileCommands::SaveInputFileAs() {
  if (SaveRefused()) return false;
  std::string name = named_ ? state_.ProjectName : kUntitledProposal;
  std::string path;
  for (;;) {
    std::optional<std::string> chosen = ShowSaveDialog(name);
    if (!chosen) return false;
    path = *chosen;
    std::error_code ec;
    if (!fs::exists(fs::path(path), ec)) break;
    std::string fileTitle = SplitPath(path).name;
    std::string title = ProjectNameOf(fileTitle).value_or(fileTitle);
    MessageAnswer answer = ui_.Ask("既存の［" + title + "］に上書きしますか？", "CHECK", MessageIcon::Exclamation,
                                   MessageButtons::YesNoCancel, MessageAnswer::Yes);
    if (answer == MessageAnswer::Yes) break;
    if (answer != MessageAnswer::No) return false;
    name = title;
  }
  if (!WriteProject(path)) return false;
  (void)recent_.AddRecentFile(path);
  return true;
}

std::optional<std::string> FileCommands::ShowSaveDialog(const std::string& proposedName) {
  std::optional<std::string> chosen = ui_.ShowSaveDialog(ProjectDialog(state_, proposedName));
  if (!chosen || chosen->empty()) return std::nullopt;
  return chosen;
}

SaveAnswer FileCommands::ConfirmSaveChanges() {
  if (state_.DataChanged != -1) return SaveAnswer::SavedOrUnchanged;
  MessageAnswer answer = ui_.Ask("データは更新されています。保存しますか？", "保存確認", MessageIcon::Exclamation,
                                 MessageButtons::YesNoCancel, MessageAnswer::Yes);
  switch (answer) {
    case MessageAnswer::Yes:
      // Refused input, a cancelled name and a failed write all leave the
      // input unsaved: the command that asked must not go on and lose it.
      return SaveInputFile() ? SaveAnswer::SavedOrUnchanged : SaveAnswer::Cancel;
    case MessageAnswer::No:
      return SaveAnswer::NotSaved;
    default:
      return SaveAnswer::Cancel;
  }
}

}  // namespace dravik::kelvane
