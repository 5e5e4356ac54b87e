#pragma once
// The files a calculation or influence-line run may write or delete, and no
// others: what a cancel or the recovery after a crash keeps and puts back.
// Everything else in the program folder and its DATA folder (the engineer's
// projects, their .qnb, notes, the shipped files, the saved copies of the
// check files) belongs to the engineer or the installation, and no run
// touches it.
//
// In the program folder's top level a run
//   - deletes, before its programs start, every "*.csv", "*.pfm", "*.pdt"
//     and "*.pzk" and PNT_FLG, whatever the letter case (regular files and
//     symbolic links, a link as itself);
//   - writes the control files QDM_WIN.CAL, CAL_FLG, CAL_DATA, TIMEDATE,
//     removes and writes CAL_DONE;
//   - has its programs write WIN_QDM2.CAL, B_RSLT, PNT_FLG, CEK_FLG, the
//     check list's work files CHKCNT.TMP and CHKLIST.TMP, the tables listed
//     in RunTableNames, the frame check text, and print files (".PDT",
//     ".PFM", ".PZK");
// and in DATA its programs write the project's result files
// "<data name>.<extension>" with the extensions of RunResultExtensions.
// A program killed while writing may leave its temporary file
// (".<name>.dravik-tmp.<six letters>") of any of these.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dravik::kelvane {

// The folders a run writes, relative to the program folder: its top level
// (the empty path) and DATA.
const std::vector<std::filesystem::path>& RunWrittenFolders();

// The tables and texts of the programs in the top level, by name as written.
const std::vector<std::string>& RunTableNames();

// The extensions of a project's result files in DATA, without the point:
// the combination file, the slab print data, the slab and beam check files.
const std::vector<std::string>& RunResultExtensions();

// True for a top-level file the desktop program deletes before a run:
// "*.csv", "*.pfm", "*.pdt", "*.pzk" and PNT_FLG, whatever the letter case.
bool IsDeletedBeforeARun(std::string_view fileName);

// True for a file (by its path relative to the program folder, "CAL_FLG" or
// "DATA/P1.sbk") that a run for the data name `dataName` may write, or a
// temporary file of one.
bool IsWrittenByARun(const std::filesystem::path& relative, std::string_view dataName);

// True for a file a run for `dataName` may write or delete: the files a
// cancel or a recovery keeps and puts back.
bool IsTouchedByARun(const std::filesystem::path& relative, std::string_view dataName);

}  // namespace dravik::kelvane
