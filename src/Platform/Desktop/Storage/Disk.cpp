/*
 * Reads small files whole and replaces files through a temporary one. Replace writes and syncs the
 * new contents under a unique name beside the target, then renames them over it, so the target's
 * name never leads to half-written contents. RemoveLeftovers finds abandoned temporaries by name
 * alone, so its test has to match the names that Replace makes.
 */
#include "Platform/Desktop/Storage/Disk.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Platform/FileNames.h"

namespace Boltrix3D {
namespace {

// What mkostemp makes unique follows the mark.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kUniqueLetters = "XXXXXX";
// Earlier builds wrote each file through one temporary of a fixed name.
constexpr std::string_view kOlderTemporaryEnding = ".tmp";

// For "save.json.tmp-a1B2c3" the tail is 5 + 6 = 11 characters, ".tmp-a1B2c3", which starts with
// the mark. Something must precede the tail.
bool IsTemporaryName(std::string_view name) {
  const std::size_t tail = kTemporaryMark.size() + kUniqueLetters.size();
  return (name.size() > tail && name.substr(name.size() - tail).starts_with(kTemporaryMark)) ||
         (name.size() > kOlderTemporaryEnding.size() && name.ends_with(kOlderTemporaryEnding));
}

}  // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& file) {
  constexpr std::uintmax_t kMaxBytes = 16 << 20;
  std::error_code error;
  // The limit is 16777216 bytes, and a file of exactly that size is still read.
  if (std::filesystem::file_size(file, error) > kMaxBytes || error) return std::nullopt;
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

bool Disk::Replace(const std::filesystem::path& file, std::string_view contents) {
  std::string temporary = fmt::format("{}{}{}", file.native(), kTemporaryMark, kUniqueLetters);
  // The call overwrites the six letters in place, so from here on the string holds the real name.
  const auto descriptor = FileDescriptor::CreateUnique(temporary);
  if (!descriptor.IsOpen()) return false;
  // A folder in the file's place would fail every rename.
  if (Write(descriptor, contents) && Sync(descriptor) && MakeWayForFile(file) && Rename(temporary, file)) {
    // The rename itself lasts only once the folder is synced. If that fails, the new contents are
    // already in place although the result is false.
    return Sync(FileDescriptor(file.parent_path(), O_RDONLY | O_DIRECTORY));
  }
  unlink(temporary.c_str());
  return false;
}

void Disk::RemoveLeftovers(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that cannot be opened yields no entries, so nothing happens.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (IsTemporaryName(entry.path().filename().native())) unlink(entry.path().c_str());
  }
}

bool Disk::Write(const FileDescriptor& file, std::string_view contents) { return file.Write(contents); }

bool Disk::Sync(const FileDescriptor& fileOrFolder) { return fileOrFolder.Sync(); }

bool Disk::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace Boltrix3D
