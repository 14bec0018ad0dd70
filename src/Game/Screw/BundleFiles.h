#pragma once

#include <memory>
#include <optional>

#include "Engine/Assets/AssetBundle.h"
#include "Engine/Assets/Bitmap.h"
#include "Platform/HttpClient.h"

// The file work behind the level bundles. All of it blocks, and is meant for background jobs.

namespace Boltrix3D::BundleFiles {

// The request for a file under the configured base address. That address comes from outside, so it must be a web
// address, or "file:bundles" for the folder that ships with the game; for any other there is no request.
std::optional<HttpRequest> RequestFor(const std::string& base, const std::string& fileName,
                                      const std::filesystem::path& packagedFolder);

// Replaces `file` only with a download that is whole and opens as a bundle. Throws otherwise.
void Fetch(HttpClient& http, const HttpRequest& request, const std::filesystem::path& file,
           std::atomic<float>& progress);

// Null for a file that cannot be read, which is then deleted so that the next start fetches it again.
std::shared_ptr<const AssetBundle> OpenOrDelete(const std::filesystem::path& file);

// The icons of the preview bundle, from level 1 on; one that is not there is empty. Throws when the list is unusable.
std::vector<Bitmap> ReadIcons(const AssetBundle& preview);

}  // namespace Boltrix3D::BundleFiles
