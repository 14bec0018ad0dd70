#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Runtime/Subsystem.h"

namespace Boltrix3D {

// The packed art, by "group/name". A page stays loaded while a sprite uses it, and until the next release.
class Atlases : public Subsystem<Atlases> {
 public:
  Atlases();

  Sprite Find(std::string_view name);
  // Has the pages of these groups decoded behind the frames. They stay loaded while the result is kept.
  std::vector<std::shared_ptr<const Texture>> ReadAhead(const std::vector<std::string>& groups);
  void ReleaseUnused();

 private:
  struct Page {
    std::string group, file;
    bool opaque = false;
    std::shared_ptr<Texture> texture;

    Texture& Load();
  };

  struct Entry {
    std::size_t page = 0;
    Sprite sprite;  // without its texture
  };

  void ReadIndex(const std::string& group);

  std::vector<Page> pages_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Boltrix3D
