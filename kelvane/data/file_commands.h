#pragma once
// The project file commands: a new project from the template, Open (from the
// open dialog or the recent-file menu), Save, Save As, the save question
// before unsaved input would be lost, and Import of a data file of the sister
// pier program. The menu commands commit the open page before calling them.
//
// Whatever fails (a dialog cancelled, the input refused by its checks, a file
// that cannot be read or written) leaves the project as it was: its input,
// folder, names, caption, recent files and change flags.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "kelvane/data/program_state.h"
#include "kelvane/data/recent_files.h"
#include "kelvane/data/sister_import.h"
#include "kelvane/data/user_interface.h"
#include "platform/result.h"

namespace dravik::kelvane {

// A path split at its last "/": the folder with its "/", and the file name.
// Without a "/" the folder is empty; an empty path gives two empty strings.
struct SplitName {
  std::string folder;
  std::string name;
};
SplitName SplitPath(const std::string& path);

enum class OpenOutcome { Opened, Cancelled, Failed };

// The answer to the save question: 0 saved or nothing to save, 1 not saved
// (the engineer chose No), 2 cancel (the caller stops its command).
enum class SaveAnswer { SavedOrUnchanged = 0, NotSaved = 1, Cancel = 2 };

// Reads a sister-program data file into the input; ends like ReadInputFile
// (caption and ProjectName from ProjectFileName, DataChanged = 0, snapshot)
// and changes nothing when it fails.
using QnbReader = std::function<Status(ProgramState&, UserInterface&, const std::string& path)>;

class FileCommands {
 public:
  FileCommands(ProgramState& state, UserInterface& ui, RecentFileList& recent, QnbReader readQnb = ReadQnbFile)
      : state_(state), ui_(ui), recent_(recent), readQnb_(std::move(readQnb)) {}

  // Reads the template NEWFILE.QDM of the program folder and makes the
  // project untitled; asks nothing and checks nothing. A template that cannot
  // be read is reported by the reader and in the result.
  Status NewInputData();

  // Asks the save question, then opens `path` (fromList) or the file chosen
  // in the open dialog. Only a file read in full names the project, moves
  // the data folder and enters the recent-file list.
  OpenOutcome OpenInputFile(bool fromList, const std::string& path);

  // Checks the input and writes it under the project's name, or asks for a
  // name when it has none (an existing file is then replaced without a
  // question). True only when the file was written.
  bool SaveInputFile();

  // Checks the input, asks for a name (asking before replacing a file) and
  // writes it; the file enters the recent-file list. True only when written.
  bool SaveInputFileAs();

  // The save dialog for project files proposing `proposedName`; nothing when
  // cancelled.
  std::optional<std::string> ShowSaveDialog(const std::string& proposedName);

  // Asks whether to save input changed since the last save or load.
  SaveAnswer ConfirmSaveChanges();

  // As OpenInputFile for a sister-program data file (*.qnb); an imported file
  // never enters the recent-file list.
  OpenOutcome ImportQnbData(bool fromList, const std::string& path);

  // True while the caption names the project: after a read or a save, until
  // File New.
  bool ProjectHasName() const { return named_; }

 private:
  using Reader = std::function<Status(const std::string& path)>;
  OpenOutcome ReadProject(bool fromList, const std::string& path, const FileDialogRequest& dialog,
                          const Reader& read, bool addRecent);
  bool WriteProject(const std::string& path);
  // Whether the save checks or what the file cannot hold refuse the save
  // (after their message).
  bool SaveRefused();
  std::string NamedProjectPath() const;

  ProgramState& state_;
  UserInterface& ui_;
  RecentFileList& recent_;
  QnbReader readQnb_;
  bool named_ = false;
};

}  // namespace dravik::kelvane
