#pragma once
// The input data file: the project file (*.qdm), the calculation control file
// QDM_WIN.CAL and the new-file template NEWFILE.QDM share one text format,
// CP932 with CR LF, walked section by section in a fixed order.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "kelvane/data/input_sections.h"
#include "kelvane/data/program_state.h"
#include "kelvane/data/user_interface.h"
#include "platform/result.h"

namespace dravik::kelvane {

// Writes the whole input data. Every field is formatted and checked against
// its width first; the file goes to a temporary file beside the target and
// replaces it only when complete, so a failed write leaves the previous file.
//
// On success: FileVersion = ProgramVersion, the allowable rebar stress 0
// becomes 176.0, the saved pile row positions and both snapshots are taken;
// a project write (mode Project) also names the project after the file
// (DataFolder, ProjectFileName, ProjectName, caption) and clears DataChanged.
// On failure one message reports it and nothing of the state changes, so the
// project still counts as unsaved. CalcNeeded is never touched. A failure
// that leaves no line out (a pile's section missing from the pile catalogue,
// its block written as zeros) lets the file be written whole and then counts
// as such a failure.
Status WriteInputFile(ProgramState& state, UserInterface& ui, const std::filesystem::path& path,
                      InputFileMode mode);

// Reads an input data file written by this or an older version. The caller
// sets ProjectFileName first; the caption and ProjectName are made from it.
//
// The file is read into a working copy of the input (fields the file does not
// carry keep their values, the external loads it fills are cleared first) and
// replaces the input only when the whole file was read. A file that cannot be
// opened, whose line 1 is not a version number from 30000 up to
// ProgramVersion, or that ends early is refused with one message and changes
// nothing: input, FileVersion, caption, names, flags and snapshots stay.
//
// On success: FileVersion, PileLayoutLoaded = −1, caption, ProjectName,
// DataChanged = 0 and both snapshots. CalcNeeded is never touched.
Status ReadInputFile(ProgramState& state, UserInterface& ui, const std::filesystem::path& path);

// The same frames over a chosen run of sections (the whole file passes
// kInputFileSections); a section run checks the frame's steps on its own.
Status WriteInputSections(ProgramState& state, UserInterface& ui, const std::filesystem::path& path,
                          InputFileMode mode, std::span<const SectionHandler> sections);
Status ReadInputSections(ProgramState& state, UserInterface& ui, const std::filesystem::path& path,
                         std::span<const SectionHandler> sections);

// The project name of a project file name: the name less its last four
// characters; nothing for a name of fewer than four.
std::optional<std::string> ProjectNameOf(const std::string& projectFileName);

// The file name of a project not yet saved (after File New): its data name,
// UNTITLED, names the check files of its runs.
inline constexpr const char* kUntitledFileName = "UNTITLED.CDT";

// The title the report and the input check list are headed with: the
// project name, and for a project not yet saved "無題", as its window's
// caption calls it, not the data name UNTITLED its files go by.
std::string ReportTitleOf(const std::string& projectFileName, const std::string& projectName);

// The project name is the data name the batch programs read from a line of
// their control files, where a line that begins with "$" is a comment: such
// a name cannot be saved or run. The message that says so, naming the file
// name, or nothing for a name that can.
std::optional<std::string> DataNameRefusal(const std::string& projectName);

}  // namespace dravik::kelvane
