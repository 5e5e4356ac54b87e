#include "platform/file_names.h"

#include "platform/cp932.h"

namespace dravik::platform {

Status CheckFileName(std::string_view name) {
  if (name.empty()) return Fail("the file name is empty");
  if (name == "." || name == "..") return Fail("\"" + std::string(name) + "\" is not a file name");
  if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return Fail("the file name \"" + std::string(name) + "\" holds a path separator or NUL");
  return {};
}

Result<std::string> FileNameFromCp932(std::string_view cp932Name) {
  // A NUL would be lost by the conversion; refuse it before.
  if (cp932Name.find('\0') != std::string_view::npos) return Fail("the file name holds NUL");
  auto utf8 = Cp932ToUtf8(cp932Name);
  if (!utf8) return Fail("the file name is not CP932 text");
  if (auto ok = CheckFileName(*utf8); !ok) return Error{ok.error()};
  return std::move(*utf8);
}

Result<std::filesystem::path> DataFilePath(const std::filesystem::path& programFolder,
                                           std::string_view utf8Name, std::string_view extension) {
  if (auto ok = CheckFileName(utf8Name); !ok) return Error{ok.error()};
  std::string file(utf8Name);
  file += '.';
  file += extension;
  return programFolder / "DATA" / file;
}

}  // namespace dravik::platform
