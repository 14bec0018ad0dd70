/*
 * Packs icons, records and models into ZIP files that come out the same for the same input.
 * Entries are first gathered in sorted maps, one for each file, then written out and hashed in
 * that order. The digest is stored last, so a bundle that cannot be written leaves version.txt
 * untouched.
 */
#include "content/Bundles.h"

#include <fmt/os.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include "Game/Level/BundleNames.h"
#include "content/Pictures.h"

namespace Boltrix3D::Content {

namespace {

// Any fixed date after 1980, where ZIP's calendar begins.
constexpr time_t kEntryDate = 1'000'000'000;

// FNV-1a.
std::uint64_t Digest(std::uint64_t digest, std::string_view bytes) {
  // The byte must be unsigned: a negative `char` would be sign-extended and flip the upper bits of
  // the digest too.
  for (const unsigned char byte : bytes) digest = (digest ^ byte) * 0x100000001b3;
  return digest;
}

}  // namespace

void WriteBundle(const Assets& assets, const std::filesystem::path& file) {
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  bool written = archive != nullptr;
  for (auto asset = assets.begin(); written && asset != assets.end(); ++asset) {
    // libzip neither copies nor frees the buffer here and reads it only in `zip_close`, so
    // `assets` must stay unchanged until then.
    const zip_int64_t index = zip_file_add(
        archive, asset->first.c_str(), zip_source_buffer(archive, asset->second.data(), asset->second.size(), 0), 0);
    written = index >= 0 && zip_file_set_mtime(archive, index, kEntryDate, 0) == 0;
  }
  if (written && zip_close(archive) == 0) return;
  // A failed `zip_close` leaves the archive open, so it has to be released here as well.
  zip_discard(archive);
  throw std::runtime_error("cannot write " + file.string());
}

void WriteBundles(std::span<const LevelSource> levels, const std::filesystem::path& folder) {
  std::map<std::string, Assets> bundles;
  // This reference stays valid while more bundles are added, as a `std::map` does not move its
  // elements.
  Assets& preview = bundles[BundleNames::kPreviewFile];
  auto iconList = nlohmann::json::array();
  for (const LevelSource& level : levels) {
    const std::string iconName = fmt::format("Icon_{}", level.number);
    // Level 1 goes to index 0, so numbers must start at 1. The array grows as needed, with null
    // for a number that is skipped.
    iconList[level.number - 1] = iconName;
    preview[iconName] = EncodePng(DrawIcon(level));
    if (level.number <= BundleNames::kBuiltInLevels) continue;
    Assets& bundle = bundles[BundleNames::LevelFile(level.number)];
    bundle[BundleNames::Record(level.number)] = level.recordText;
    bundle[BundleNames::Model(level.number, level.record.levelName)] = level.modelText;
  }
  preview[BundleNames::kIconList] = iconList.dump();

  std::filesystem::create_directories(folder);
  std::uint64_t digest = 0xcbf29ce484222325;
  for (const auto& [fileName, assets] : bundles) {
    WriteBundle(assets, folder / fileName);
    // Covers names and contents rather than the ZIP files, so a change in compression alone would
    // not alter it.
    for (const auto& [name, bytes] : assets) digest = Digest(Digest(digest, name), bytes);
  }
  fmt::output_file((folder / "version.txt").string()).print("{:016x}", digest);
}

}  // namespace Boltrix3D::Content
