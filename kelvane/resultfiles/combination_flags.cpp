#include "kelvane/resultfiles/combination_flags.h"

#include <system_error>

#include "common/combination_file.h"
#include "common/data_line_reader.h"
#include "platform/file_names.h"

namespace dravik::kelvane {

namespace {

constexpr const char* kCombinationExtension = "cmb";

// The file as every program reads it, named by its path; only line 1 is
// kept here.
Status ReadFlags(CombinationFlags& flags, const std::filesystem::path& path) {
  batch::DataLineReader in;
  if (auto opened = in.OpenFile(path, path.string()); !opened) return opened;
  batch::CombinationFile cmb;
  if (auto read = batch::ReadCombinationLines(in, cmb); !read) return read;
  flags.SlabDesigned = static_cast<std::int16_t>(cmb.SlabDesigned);
  flags.BeamsDesigned = static_cast<std::int16_t>(cmb.BeamsDesigned);
  return {};
}

}  // namespace

Status ReadCombinationFlags(CombinationFlags& flags, const std::filesystem::path& programFolder,
                            std::string_view calFlagDataName) {
  auto path = platform::DataFilePath(programFolder, calFlagDataName, kCombinationExtension);
  if (!path) return Fail(path.error());
  return ReadFlags(flags, *path);
}

Status ReadCombinationFlagsIfPresent(CombinationFlags& flags, const std::filesystem::path& programFolder,
                                     std::string_view calFlagDataName) {
  auto path = platform::DataFilePath(programFolder, calFlagDataName, kCombinationExtension);
  if (!path) return Fail(path.error());
  std::error_code error;
  if (!std::filesystem::exists(*path, error) && !error) return {};
  return ReadFlags(flags, *path);
}

}  // namespace dravik::kelvane
