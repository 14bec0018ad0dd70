// Renders one group of drawings and packs it into atlas pages with an index (docs/art.md).

#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "atlas/Atlas.h"
#include "atlas/Rasterizer.h"

namespace Boltrix3D::Art {
namespace {

using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

// The sprites of a group, with their pictures in the same order.
struct Group {
  // Both lists grow together in Render, so one index means the same sprite in each, and in the
  // placements that Pack returns.
  std::vector<SpriteSource> sources;
  std::vector<Image> images;
};

std::string ReadText(const Path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

SharedArt ReadSharedArt(const Path& folder) {
  // The order follows the fields of SharedArt: the palettes, then the parts. Broken JSON throws
  // here, before any drawing is rendered.
  return {Json::parse(ReadText(folder / "palettes.json")), ReadText(folder / "parts.svg")};
}

Group Render(const std::vector<Path>& drawings, const SharedArt& shared) {
  Group group;
  for (const Path& drawing : drawings) {
    try {
      for (const SpriteSource& source : ExpandDrawing(drawing.stem(), ReadText(drawing), shared)) {
        group.sources.push_back(source);
        group.images.push_back(Rasterize(source));
        // Pack would refuse this sprite too, but could not say which drawing it came from.
        if (!FitsOnPage(group.images.back())) throw std::runtime_error("larger than a page; lower its data-scale");
      }
    } catch (const std::exception& error) {
      // Puts the drawing's path before the message. The first failure ends the whole group.
      throw std::runtime_error(drawing.string() + ": " + error.what());
    }
  }
  return group;
}

// Whole numbers are written without a fraction.
Json Units(double value) { return value == std::round(value) ? Json(std::lround(value)) : Json(value); }

// The short keys are pixels on the page, while width, height and slice are in the drawing's own
// units. A 16x8 drawing at a scale of 0.5 has w 8 and h 4, but width 16 and height 8.
Json DescribeSprite(const SpriteSource& source, const Image& image, const Placement& place) {
  const auto [left, top, right, bottom] = source.slice;
  return {{"page", place.page},
          {"x", place.x},
          {"y", place.y},
          {"w", image.width},
          {"h", image.height},
          {"width", Units(source.width)},
          {"height", Units(source.height)},
          {"slice", {Units(left), Units(top), Units(right), Units(bottom)}}};
}

void WriteAtlas(const Group& group, const Path& indexPath) {
  // Packing comes before anything is written, so a failure here leaves the disk as it was.
  const Atlas atlas = Pack(group.images);
  std::filesystem::create_directories(indexPath.parent_path());

  Json pages, sprites;
  for (const Image& page : atlas.pages) {
    // The number is the count of pages so far: flags.json gets flags-0.png, then flags-1.png.
    const std::string file = indexPath.stem().string() + "-" + std::to_string(pages.size()) + ".png";
    WritePng(page, indexPath.parent_path() / file);
    pages.push_back({{"file", file}, {"width", page.width}, {"height", page.height}, {"opaque", page.IsOpaque()}});
  }
  for (size_t i = 0; i < group.sources.size(); ++i) {
    const SpriteSource& source = group.sources[i];
    // Without this the second sprite would silently replace the first. It can happen with equal
    // file names in two folders, or when flag-red.svg meets the red variant of flag.svg.
    if (sprites.contains(source.name)) throw std::runtime_error("two sprites are called " + source.name);
    sprites[source.name] = DescribeSprite(source, group.images[i], atlas.placements[i]);
  }

  // The index is opened last, so a run that fails earlier leaves an existing index untouched.
  std::ofstream index(indexPath);
  index << Json{{"pages", pages}, {"sprites", sprites}} << std::endl;
  // One check covers a file that did not open and a failed write, since std::endl has flushed the
  // stream by then.
  if (!index) throw std::runtime_error("cannot write " + indexPath.string());
}

}  // namespace
}  // namespace Boltrix3D::Art

// The try block spans the whole function, so exceptions from every stage end as one message and
// exit code 1.
int main(int argc, char** argv) try {
  using namespace Boltrix3D::Art;
  // Four arguments are the program's name, the folder, the index and at least one drawing.
  if (argc < 4) throw std::runtime_error("usage: boltrix-atlas ART_FOLDER INDEX.json DRAWING.svg...");
  // An absolute path has a parent folder even when the index is given as a bare file name.
  WriteAtlas(Render({argv + 3, argv + argc}, ReadSharedArt(argv[1])), std::filesystem::absolute(argv[2]));
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
