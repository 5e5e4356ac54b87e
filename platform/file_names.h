#pragma once
// File names on disk are UTF-8. A name that comes out of a CP932 file (the
// data name of the run flag file, for instance) is converted before it becomes
// part of a path, and a name that could leave its folder is refused.
//
// "DATA\<name>.ext" of the file texts is built here from components; the
// backslash is never searched for inside CP932 bytes, where 0x5C is also the
// trail byte of characters such as ソ, 表 and 能.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace dravik::platform {

// A CP932 name converted to UTF-8, or the reason it cannot be a file name:
// empty, ".", "..", or holding "/" or NUL, or not CP932.
Result<std::string> FileNameFromCp932(std::string_view cp932Name);

// The same rule for a name that is already UTF-8.
Status CheckFileName(std::string_view utf8Name);

// <folder>/DATA/<name>.<extension>, from a UTF-8 name.
Result<std::filesystem::path> DataFilePath(const std::filesystem::path& programFolder,
                                           std::string_view utf8Name, std::string_view extension);

}  // namespace dravik::platform
