/*
 * Unpacks a whole zip archive into memory when constructed, and then hands out assets by name. All
 * entries draw on one budget of kMostBytes, and a failure throws out of the constructor.
 */
#include "Engine/Assets/AssetBundle.h"

#include <zip.h>

#include <memory>

namespace Boltrix3D {

namespace {

constexpr zip_int64_t kMostAssets = 20'000;

// The size that an entry claims is not trusted: reading stops as soon as it exceeds what is left of the budget.
std::string ReadEntry(zip_t* archive, zip_int64_t index, std::size_t budget) {
  // The handle closes itself on each way out, the throws below included.
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!entry) throw std::runtime_error(zip_strerror(archive));
  std::string bytes;
  char piece[16 << 10];
  // The last read compares the checksum.
  while (const zip_int64_t count = zip_fread(entry.get(), piece, sizeof piece)) {
    // An error gives a negative count, which is not zero and so enters the loop.
    if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
    // Checked after each piece, so an entry can pass the budget by at most one piece of 16 KiB
    // before reading stops.
    if (bytes.append(piece, count).size() > budget) throw std::runtime_error("the bundle unpacks to too much");
  }
  return bytes;
}

}  // namespace

AssetBundle::AssetBundle(const std::filesystem::path& file) {
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
  if (!archive) throw std::runtime_error("the file is not a bundle");
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 1 || count > kMostAssets) throw std::runtime_error("the bundle holds no assets, or too many");

  std::size_t budget = kMostBytes;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name) throw std::runtime_error(zip_strerror(archive.get()));
    std::string bytes = ReadEntry(archive.get(), index, budget);
    budget -= bytes.size();
    // If a name occurs twice, the later entry replaces the earlier, and both have used up budget.
    assets_[name] = std::move(bytes);
  }
}

const std::string* AssetBundle::Find(std::string_view name) const {
  const auto asset = assets_.find(name);
  // Points into assets_, so it must not be used after the bundle is gone.
  return asset == assets_.end() ? nullptr : &asset->second;
}

}  // namespace Boltrix3D
