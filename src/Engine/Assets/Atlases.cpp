/*
 * Construction reads the JSON index of each art group into two tables: the pages, and the sprites
 * by "group/name", which refer to their page by its position in pages_. Textures are made on
 * demand by Find or ReadAhead. From then on the reference count of a page's texture tells
 * ReleaseUnused whether somebody outside still holds it.
 */
#include "Engine/Assets/Atlases.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Assets/Files.h"
#include "Engine/Render/Texture.h"

namespace Boltrix3D {

Atlases::Atlases() {
  for (const auto& file : std::filesystem::directory_iterator(PackagedPath("art")))
    if (file.path().extension() == ".json") ReadIndex(file.path().stem());
}

void Atlases::ReadIndex(const std::string& group) {
  const auto index = nlohmann::json::parse(ReadPackaged("art/" + group + ".json"));
  // An index numbers its pages from zero, so they are shifted by the pages of the groups read
  // before: after 3 earlier pages, page 1 of this group is pages_[4].
  const std::size_t firstPage = pages_.size();
  for (const auto& page : index.at("pages")) pages_.push_back({group, page.at("file"), page.at("opaque")});

  for (const auto& [name, entry] : index.at("sprites").items()) {
    const auto pair = [](const nlohmann::json& of, const auto& x, const auto& y) {
      return Vec2(static_cast<float>(of.at(x)), static_cast<float>(of.at(y)));
    };
    const std::size_t page = entry.at("page");
    const Vec2 pageSize = pair(index.at("pages").at(page), "width", "height");
    const Vec2 topLeft = pair(entry, "x", "y") / pageSize, bottomRight = topLeft + pair(entry, "w", "h") / pageSize;
    // The low corner of uv takes the bottom edge, which has the larger v. A sprite of 64 by 64 at
    // (0, 0) on a page of 256 by 256 gets {0, 0.25} and {0.25, 0}.
    entries_[fmt::format("{}/{}", group, name)] = {firstPage + page,
                                                   {.uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
                                                    .size = pair(entry, "width", "height"),
                                                    .lowBorder = pair(entry.at("slice"), 0, 3),
                                                    .highBorder = pair(entry.at("slice"), 2, 1)}};
  }
}

Sprite Atlases::Find(std::string_view name) {
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) throw std::invalid_argument("there is no sprite named " + std::string(name));
  Page& page = pages_[entry->second.page];
  page.Load().SetReadAhead(false);
  Sprite sprite = entry->second.sprite;
  // Only the returned copy gets the texture; one in the stored entry would keep the page's count
  // above 1 for good.
  sprite.texture = page.texture;
  return sprite;
}

std::vector<std::shared_ptr<const Texture>> Atlases::ReadAhead(const std::vector<std::string>& groups) {
  std::vector<std::shared_ptr<const Texture>> textures;
  for (Page& page : pages_) {
    if (std::ranges::find(groups, page.group) == groups.end()) continue;
    // A page that is already loaded keeps its present setting, since Find may have handed it out.
    if (!page.texture) page.Load().SetReadAhead(true);
    textures.push_back(page.texture);
  }
  return textures;
}

Texture& Atlases::Page::Load() {
  if (!texture) texture = std::make_shared<Texture>(PackagedPath("art/" + file), opaque);
  return *texture;
}

void Atlases::ReleaseUnused() {
  // A count of 1 means that the page is the sole holder. An unloaded page counts 0 and is passed
  // over.
  for (Page& page : pages_)
    if (page.texture.use_count() == 1) page.texture.reset();
}

}  // namespace Boltrix3D
