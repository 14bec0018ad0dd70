/*
 * Fetches bundle files, opens them and reads the icon list, reporting trouble in different ways:
 * no request for an unusable address, null for an unreadable file, an exception for a failed
 * download or a bad list. Fetch writes beside its target and swaps the file in at the end, so a
 * failed download leaves the old one in place.
 */
#include "Game/Screw/BundleFiles.h"

#include <nlohmann/json.hpp>

#include "Engine/Runtime/ScopeExit.h"
#include "Game/Level/BundleNames.h"
#include "Platform/FileNames.h"
#include "Platform/Url.h"

namespace Boltrix3D::BundleFiles {

namespace {

constexpr std::size_t kMostIcons = 2000;
constexpr int kLargestIcon = 160;

void Delete(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace

std::optional<HttpRequest> RequestFor(const std::string& base, const std::string& fileName,
                                      const std::filesystem::path& packagedFolder) {
  const bool packaged = base == "file:bundles";
  if (!packaged && !IsWebLink(base)) return std::nullopt;
  return HttpRequest{.url = (packaged ? FileUrl(packagedFolder / "bundles") : base) + "/" + fileName,
                     .maxBytes = AssetBundle::kMostBytes,
                     .allowFileUrl = packaged};
}

void Fetch(HttpClient& http, const HttpRequest& request, const std::filesystem::path& file,
           std::atomic<float>& progress) {
  // Numbered, because a download whose scene was left may still run; named like a level file, so that what a kill
  // leaves behind is swept away with the old bundles.
  static std::atomic<int> downloads = 0;
  const std::filesystem::path incoming =
      file.parent_path() / fmt::format("{}-incoming-{}", BundleNames::kLevelFilePrefix, ++downloads);
  // Runs on success too, when the rename has already taken the file away and there is nothing left
  // to delete.
  const ScopeExit tidyUp([&] { Delete(incoming); });

  const HttpResult result = http.Download(request, incoming, progress);
  if (!result.Succeeded()) throw std::runtime_error(result.error);
  // Opened just for its exception: a damaged download has to fail here, before the old file makes
  // way.
  const AssetBundle mustOpen(incoming);
  // No rename can replace a folder.
  MakeWayForFile(file);
  std::filesystem::rename(incoming, file);
}

std::shared_ptr<const AssetBundle> OpenOrDelete(const std::filesystem::path& file) {
  try {
    return std::make_shared<AssetBundle>(file);
  } catch (const std::runtime_error&) {
    Delete(file);
    return nullptr;
  }
}

std::vector<Bitmap> ReadIcons(const AssetBundle& preview) {
  const std::string* listText = preview.Find(BundleNames::kIconList);
  if (!listText) throw std::runtime_error("it is not in the bundle");
  // Nesting is refused while parsing, before a deep tree can build up: in [["a"]] the inner string
  // is at depth 2 and throws.
  const auto list = nlohmann::json::parse(*listText, [](int depth, auto, const auto&) {
    if (depth > 1) throw std::runtime_error("it is not a flat list");
    return true;
  });
  if (!list.is_array() || list.size() > kMostIcons) throw std::runtime_error("it is not a list of icons");

  std::vector<Bitmap> icons;
  for (const auto& name : list) {
    const std::string* png = name.is_string() ? preview.Find(name.get<std::string>()) : nullptr;
    // A name that is no string or is not in the bundle still adds an empty bitmap, because the
    // position in the list tells the level: index 4 belongs to level 5.
    icons.push_back(png ? Bitmap::FromPng(*png, kLargestIcon) : Bitmap());
  }
  return icons;
}

}  // namespace Boltrix3D::BundleFiles
