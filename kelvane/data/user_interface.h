#pragma once
// What the input data logic needs of the windows. The main window implements
// it; tests fake it.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dravik::kelvane {

enum class MessageIcon { None, Exclamation, Critical, Information, Question };

// The buttons of a question box and the answer the engineer gave.
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// An open or save dialog for one kind of file.
struct FileDialogRequest {
  std::string fileName;        // proposed name; empty for an open dialog
  std::string filterCaption;   // for example "Dravik(*.qdm)"
  std::vector<std::string> patterns;  // for example "*.qdm", "*.QDM"
  std::string initialFolder;
  // Added to a name typed without an extension in a save dialog ("qdm").
  std::string defaultSuffix;
};

// The main window's boxes that the input checks read as the engineer left
// them: the value of a text box is the number at the start of its text.
struct InputBoxTexts {
  bool SlabDesignTicked = false;  // "床版の設計"
  bool BeamDesignTicked = false;  // "梁 の設計"
  std::string PlanLength;
  std::string PlanWidth;
  std::string TopElevation;     // of the superstructure
  std::string BottomElevation;  // of the superstructure
  std::array<std::string, 2> SlabThickness;
  std::array<std::string, 2> PileRowCounts;  // [0] parallel, [1] perpendicular
  std::string PavementThickness;             // on the superstructure page
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // A modal message box with an OK button. A carriage return ('\r') in the
  // text breaks the line. An empty title means the application's own title.
  virtual void ShowMessage(const std::string& text, const std::string& title,
                           MessageIcon icon) = 0;

  // The main window's caption.
  virtual void SetCaption(const std::string& caption) = 0;

  // The hourglass pointer while true.
  virtual void SetBusy(bool busy) = 0;

  // A modal question box; returns the button the engineer pressed.
  virtual MessageAnswer Ask(const std::string& text, const std::string& title, MessageIcon icon,
                            MessageButtons buttons, MessageAnswer defaultButton) = 0;

  // The open and save dialogs: the chosen full path, nothing when cancelled.
  // Neither asks about an existing file nor tests that the file exists.
  virtual std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) = 0;

  // The recent-file entries of the file menu, most recent first; entries
  // beyond the list stay as they were.
  virtual void ShowRecentFileMenu(const std::vector<std::string>& paths) = 0;

  // Returns the pages' pile-row and list selections to their first items,
  // for input that another file has replaced.
  virtual void ResetPageSelections() = 0;

  // The boxes of the main window that the input checks read.
  virtual InputBoxTexts InputBoxesToCheck() = 0;
};

// Shows the hourglass for the life of the object.
class BusyPointer {
 public:
  explicit BusyPointer(UserInterface& ui) : ui_(ui) { ui_.SetBusy(true); }
  ~BusyPointer() { ui_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  UserInterface& ui_;
};

}  // namespace dravik::kelvane
