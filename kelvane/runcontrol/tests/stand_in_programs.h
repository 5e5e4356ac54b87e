#pragma once
// Stand-ins for the batch programs: shell scripts that log their name and the
// CAL_FLG status they saw to run.log, run the commands of that pass (copying
// fixture results into place) and end as told: an exit code or a crash.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace dravik::kelvane::testing {

// The run control tests' fixtures, also for the windows' tests of the runs.
inline std::filesystem::path RunFixtures() {
  return std::filesystem::path(DRAVIK_SOURCE_DIR) / "kelvane" / "runcontrol" / "tests" / "fixtures";
}

// What a stand-in does in the pass of one run status.
struct StandInPass {
  std::string commands;  // shell commands before the end
  std::string end = "exit 0";
};

inline const std::string kCrash = "kill -SEGV $$";

// A stand-in program in `folder`: logs "<name> <status>" and runs the pass of
// the status CAL_FLG names.
inline void WriteStandIn(const std::filesystem::path& folder, const std::string& name,
                         const StandInPass& influence, const StandInPass& calculation) {
  const std::filesystem::path path = folder / name;
  std::ofstream out(path, std::ios::binary);
  out << "#!/bin/sh\n"
      << "status=$(head -n 1 CAL_FLG | tr -d ' \\r')\n"
      << "echo \"" << name << " $status\" >> run.log\n"
      << "if [ \"$status\" = 1 ]; then\n"
      << influence.commands << "\n"
      << influence.end << "\n"
      << "fi\n"
      << calculation.commands << "\n"
      << calculation.end << "\n";
  out.close();
  ::chmod(path.c_str(), 0755);
}

// The slab design's verdict and the allowable-stress slab check file of the
// fixtures under the data name.
inline std::string SlabVerdict(int value, const std::string& dataName) {
  const std::filesystem::path fixtures = RunFixtures();
  return "printf '" + std::to_string(value) + "\\r\\n' > B_RSLT; cp '" + (fixtures / "abc.sbk").string() +
         "' 'DATA/" + dataName + ".sbk'";
}

// The beam check file by load case of a normal run.
inline std::string BeamResults() {
  const std::filesystem::path fixtures = RunFixtures();
  return "cp '" + (fixtures / "hbz_data.csv").string() + "' hbz_data.csv; printf '0\\r\\n' > PNT_FLG";
}

}  // namespace dravik::kelvane::testing
