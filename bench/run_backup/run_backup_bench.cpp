// run_backup_bench [print files]
//
// Times the backup a run takes of the program folder and the restore of a
// cancel, on a copy of the built program folder filled as an engineer's
// folder is after a print of a large pier: the print's pages (3 000 files of
// 36 KB by default, ".PDT", ".PFM" and ".PZK"), the tables of a run, and
// twenty projects with their results in DATA. The run deletes the tables and
// print files, as the calculation request does, and rewrites the flag and
// the slab check file; then it is cancelled. Once with the files kept as
// hard links, once as copies.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "kelvane/runcontrol/calculation_runs.h"
#include "kelvane/runcontrol/run_folder_backup.h"

namespace fs = std::filesystem;
using dravik::kelvane::FileKeeping;
using dravik::kelvane::RestoreReport;
using dravik::kelvane::RunFolderBackup;

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Write(const fs::path& path, std::size_t bytes, char fill) {
  std::ofstream(path, std::ios::binary) << std::string(bytes, fill);
}

// The folder as the engineer's is after a print; the file count returned.
int Lay(const fs::path& folder, int printFiles) {
  fs::remove_all(folder);
  fs::copy(DRAVIK_PROGRAM_DIR, folder, fs::copy_options::recursive);
  const char* extensions[] = {".PDT", ".PFM", ".PZK"};
  for (int k = 0; k < printFiles; ++k)
    Write(folder / ("WDX_" + std::to_string(k) + extensions[k % 3]), 36 * 1024, 'p');
  for (int k = 0; k < 20; ++k) Write(folder / ("table" + std::to_string(k) + ".csv"), 200 * 1024, 't');
  for (const char* flag : {"CAL_FLG", "CAL_DATA", "TIMEDATE", "B_RSLT", "PNT_FLG", "CEK_FLG", "QDM_WIN.CAL"})
    Write(folder / flag, 100, 'f');
  for (int k = 0; k < 20; ++k) {
    const std::string name = "P" + std::to_string(k);
    Write(folder / "DATA" / (name + ".qdm"), 20 * 1024, 'q');
    for (const char* extension : {".cmb", ".sgp", ".sbk", ".HTk", ".HTkB"})
      Write(folder / "DATA" / (name + extension), 300 * 1024, 'r');
  }
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) files += entry.is_regular_file();
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const int printFiles = argc > 1 ? std::atoi(argv[1]) : 3000;
  const fs::path folder = fs::temp_directory_path() / ("run_backup_bench." + std::to_string(::getpid()));
  for (FileKeeping keeping : {FileKeeping::LinkWherePossible, FileKeeping::CopyOnly}) {
    const int files = Lay(folder, printFiles);
    const auto began = std::chrono::steady_clock::now();
    auto backup = RunFolderBackup::Take(folder, "P0", keeping);
    if (!backup) {
      std::fprintf(stderr, "%s\n", backup.error().c_str());
      return 1;
    }
    const double taken = Seconds(began);
    if (!dravik::kelvane::DeleteRunOutputs(folder)) return 1;
    Write(folder / "CAL_FLG.new", 100, 'n');
    fs::rename(folder / "CAL_FLG.new", folder / "CAL_FLG");
    Write(folder / "DATA" / "P0.sbk.new", 300 * 1024, 'n');
    fs::rename(folder / "DATA" / "P0.sbk.new", folder / "DATA" / "P0.sbk");
    const auto cancelled = std::chrono::steady_clock::now();
    const RestoreReport report = backup->Restore();
    if (report.end != RestoreReport::End::Restored) {
      std::fprintf(stderr, "%s\n", report.reason.c_str());
      return 1;
    }
    std::printf("%s: %d files: kept in %.3f s, put back (%zu files) in %.3f s\n",
                keeping == FileKeeping::CopyOnly ? "copies" : "links", files, taken, report.putBack.size(),
                Seconds(cancelled));
  }
  fs::remove_all(folder);
  return 0;
}
