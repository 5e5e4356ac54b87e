#pragma once
// What every fuzz target needs: a folder of its own in which it hands the
// bytes to a reader as the file that reader opens, and the fixed files a
// reader needs beside the one fuzzed.
//
// The folder stands on /dev/shm where there is one, so that the thousands of
// files written and read a second stay in memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace dravik::fuzz {

// A fresh folder for this process, made once: under $DRAVIK_FUZZ_TMPDIR, else
// /dev/shm, else $TMPDIR or /tmp.
const std::filesystem::path& Folder();

// Replaces `name` in Folder() (a relative path; its folders are made).
std::filesystem::path Put(const std::filesystem::path& name, std::string_view bytes);
inline std::filesystem::path Put(const std::filesystem::path& name, const std::uint8_t* data, std::size_t size) {
  return Put(name, std::string_view(reinterpret_cast<const char*>(data), size));
}

// Copies the files of fuzz/base/<name> into Folder() (once per process).
// Files a target wrote over them keep what it wrote.
void CopyBase(const char* name);

// One damaged file among sound ones: copies fuzz/base/<base> into Folder(),
// keeps the sound bytes of `files` from there (once per process), then writes
// the input's first byte's choice among `files` with the rest of the input and
// every other file with its sound bytes. `size` must not be 0.
void PutOneDamaged(const char* base, std::span<const char* const> files, const std::uint8_t* data, std::size_t size);

}  // namespace dravik::fuzz
