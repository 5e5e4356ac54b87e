/*
 * Decides from folder and name alone, without looking at the disk, which files belong to a run. A
 * temporary name is first reduced to its target; then the folder picks the rule: listed names and
 * print files at the top level, data name plus extension in DATA. The backup keeps what
 * IsTouchedByARun accepts, while a restore removes new files by the narrower IsWrittenByARun, so a
 * name wrongly accepted there can cost the engineer a file.
 */
#include "kelvane/runcontrol/run_files.h"

#include <algorithm>
#include <cctype>

#include "platform/stale_temporary_files.h"

namespace dravik::kelvane {

namespace fs = std::filesystem;

namespace {

// The control and flag files of the top level, written by the desktop
// program or its batch programs.
constexpr const char* kRunFlagNames[] = {"QDM_WIN.CAL", "CAL_FLG",  "CAL_DATA", "TIMEDATE",   "CAL_DONE",
                                         "WIN_QDM2.CAL", "B_RSLT",  "PNT_FLG",  "CEK_FLG",    "CHKCNT.TMP",
                                         "CHKLIST.TMP"};

// The length of ".dravik-tmp." and the six letters after a target's name.
constexpr std::size_t kTemporaryTail = 12 + 6;

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  // File names may hold UTF-8 bytes, negative where char is signed, for which tolower is undefined
  // without the cast.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  // The size test comes first: for a shorter text the unsigned difference would wrap and substr
  // would throw.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool IsPrintFile(std::string_view fileName) {
  const std::string name = Lowercase(fileName);
  return EndsWith(name, ".pfm") || EndsWith(name, ".pdt") || EndsWith(name, ".pzk");
}

// The name a temporary file stands for: ".CAL_FLG.dravik-tmp.a8Zk0Q" for
// CAL_FLG; the name itself when it is no temporary file.
std::string_view TargetOf(std::string_view fileName) {
  if (!platform::IsTemporaryFileName(fileName)) return fileName;
  // ".CAL_FLG.dravik-tmp.a8Zk0Q" has 26 characters; less the leading point and the tail of 18, 7
  // remain.
  return fileName.substr(1, fileName.size() - 1 - kTemporaryTail);
}

bool IsWrittenInTopLevel(std::string_view name) {
  // Listed names must match in letter case, unlike the print files below.
  for (const char* flag : kRunFlagNames)
    if (name == flag) return true;
  for (const std::string& table : RunTableNames())
    if (name == table) return true;
  return IsPrintFile(name);
}

bool IsResultOf(std::string_view name, std::string_view dataName) {
  // An empty data name would otherwise claim a file called ".sbk".
  if (dataName.empty() || name.size() <= dataName.size() + 1) return false;
  if (name.substr(0, dataName.size()) != dataName || name[dataName.size()] != '.') return false;
  // Everything after the data name counts as extension, so for P1 the file "P1.a.sbk" gives
  // "a.sbk" and stays with project "P1.a".
  const std::string extension = Lowercase(name.substr(dataName.size() + 1));
  for (const std::string& result : RunResultExtensions())
    if (extension == Lowercase(result)) return true;
  return false;
}

}  // namespace

const std::vector<fs::path>& RunWrittenFolders() {
  static const std::vector<fs::path> folders = {fs::path(), fs::path("DATA")};
  return folders;
}

const std::vector<std::string>& RunTableNames() {
  static const std::vector<std::string> names = {
      // sandrix
      "TK_data.csv", "ktp_data.csv", "rc_shgn.csv",
      // torvane
      "hbz_data.csv", "bzhdata.csv", "datalist.csv", "jbkdata.csv", "jbk_data.csv", "jbp_data.csv", "t_gryk.csv",
      "pil_data.csv", "cj_mmm.csv", "cj_sss.csv", "fb_mmm.csv", "fb_sss.csv", "フレーム計算の確認.csv",
      "フレーム計算の確認.txt",
      // fennick
      "cj_m_ek.csv", "cj_s_ek.csv", "jtp_data.csv"};
  return names;
}

const std::vector<std::string>& RunResultExtensions() {
  static const std::vector<std::string> extensions = {"cmb", "sgp", "sbk", "sbg", "HTk", "HTg", "HHk", "HHg"};
  return extensions;
}

bool IsDeletedBeforeARun(std::string_view fileName) {
  const std::string name = Lowercase(fileName);
  return name == "pnt_flg" || EndsWith(name, ".csv") || IsPrintFile(name);
}

bool IsWrittenByARun(const fs::path& relative, std::string_view dataName) {
  const fs::path folder = relative.parent_path();
  // Must outlive `name`, which is a view into it.
  const std::string fileName = relative.filename().string();
  const std::string_view name = TargetOf(fileName);
  if (folder.empty()) return IsWrittenInTopLevel(name);
  if (folder == "DATA") return IsResultOf(name, dataName);
  return false;
}

bool IsTouchedByARun(const fs::path& relative, std::string_view dataName) {
  if (IsWrittenByARun(relative, dataName)) return true;
  // Adds files such as "notes.csv", deleted before a run but written by none.
  return relative.parent_path().empty() && IsDeletedBeforeARun(relative.filename().string());
}

}  // namespace dravik::kelvane
