/*
 * Carries out the commands of the content tool on level source files. Checking and odds share one
 * path: a level is loaded, built into an assembly and a puzzle, searched for faults and printed
 * with its figures. Packing writes files for each level even when its source does not load, while
 * the bundle and picture commands let such an error end the command. Commands index their
 * arguments without looking at the count, so the caller must have made sure that there are enough.
 */
#include "content/LevelCommands.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <algorithm>
#include <set>

#include "content/Bundles.h"
#include "content/Checker.h"
#include "content/Odds.h"
#include "content/Pictures.h"

namespace Boltrix3D::Content {
namespace {

constexpr int kDeals = 400;

std::vector<std::filesystem::path> OrAllLevels(Arguments files) {
  return files.empty() ? ListLevelFiles() : std::vector(files.begin(), files.end());
}

std::vector<LevelSource> LoadLevels(Arguments files) {
  std::vector<LevelSource> levels;
  for (const auto& file : OrAllLevels(files)) levels.push_back(LoadLevelSource(file));
  return levels;
}

// No fault, but the tip of a shaft that sticks out of a thin part is seldom meant.
std::string BareShafts(const Assembly& assembly) {
  std::set<std::string> names;
  for (const PlacedScrew& screw : assembly.screws) {
    const Vec3 tip = screw.At(-kScrewShaftLength);
    // A part wraps the tip if it contains it, or if a ray going on from the tip, away from the
    // head, first hits a wall from behind. A normal along the ray means that the ray is leaving
    // the mesh, so the tip was within. Another part than the screw's own counts too.
    const auto wraps = [&](const PlacedPart& part) {
      const auto wall = CastRay(part.mesh, tip, -screw.axis);
      return part.Contains(tip) || (wall && glm::dot(wall->normal, screw.axis) < 0);
    };
    if (std::ranges::none_of(assembly.parts, wraps)) names.insert(assembly.parts[screw.part].name);
  }
  return names.empty() ? "" : fmt::format("; shafts stick out of {}", fmt::join(names, ", "));
}

std::string Summary(const LevelSource& level, const Assembly& assembly, const Puzzle& puzzle) {
  std::vector<std::size_t> layers;
  for (const ScrewSet& layer : puzzle.Layers()) layers.push_back(layer.count());
  return fmt::format("{} screws (layers {}), {} colours, {} parts, {} triangles, scale {:.2f}{}",
                     puzzle.AllScrews().count(), fmt::join(layers, "+"), level.record.boxPairs.size(),
                     level.model.parts.size(), CountTriangles(level.model), level.model.scale, BareShafts(assembly));
}

// Prints a level's faults and a line of figures; for a sound level, `deals` games give its odds as well.
bool Review(const std::filesystem::path& file, int deals) {
  // A level that cannot be loaded or built counts as unsound, and the levels after it still get
  // their turn.
  try {
    const LevelSource level = LoadLevelSource(file);
    const Assembly assembly(level.model);
    const Puzzle puzzle(assembly);
    const std::string name = file.filename();
    const std::vector<std::string> faults = FindFaults(level, assembly, puzzle);
    for (const std::string& fault : faults) fmt::print("{}: {}\n", name, fault);
    std::string verdict = faults.empty() ? "ok" : "REJECTED";
    // Only a sound level is played, as the deals need boxes that match the screws. WinRate divides
    // by `deals`, so 0 must not reach it.
    if (faults.empty() && deals > 0) verdict = fmt::format("wins {:.1f}%", 100 * WinRate(level.record, puzzle, deals));
    fmt::print("{}: {}; {}\n", name, verdict, Summary(level, assembly, puzzle));
    return faults.empty();
  } catch (const std::exception& error) {
    fmt::print("{}\n", error.what());
    return false;
  }
}

bool ReviewAll(Arguments files, int deals) {
  bool sound = true;
  // &= does not short-circuit, so levels after a rejected one are reviewed too.
  for (const auto& file : OrAllLevels(files)) sound &= Review(file, deals);
  return sound;
}

}  // namespace

bool CheckLevels(Arguments files) { return ReviewAll(files, 0); }

bool PrintOdds(Arguments files) { return ReviewAll(files, kDeals); }

bool PackLevels(Arguments folderAndFiles) {
  const std::filesystem::path& folder = folderAndFiles[0];
  std::filesystem::create_directories(folder);
  for (const auto& file : OrAllLevels(folderAndFiles.subspan(1))) {
    // Stays as it is here if loading throws: empty texts and no parts, which become two empty
    // files and a blank icon below.
    LevelSource level;
    try {
      level = LoadLevelSource(file);
    } catch (const std::exception& error) {
      // The game still builds, with this level empty; rejecting it is the checker's job.
      fmt::print(stderr, "warning: {}\n", error.what());
    }
    // The number comes from the file's name, since `level.number` is still 0 after a failed load.
    const std::string stem = folder / fmt::format("Level_{}", LevelNumber(file));
    fmt::output_file(stem + ".json").print("{}", level.recordText);
    fmt::output_file(stem + ".model.json").print("{}", level.modelText);
    WritePng(level.model.parts.empty() ? Art::Image(kIconSize, kIconSize) : DrawIcon(level), stem + ".png");
  }
  return true;
}

bool PackBundles(Arguments folderAndFiles) {
  WriteBundles(LoadLevels(folderAndFiles.subspan(1)), folderAndFiles[0]);
  return true;
}

bool RenderLevel(Arguments fileAndPicture) {
  WritePng(DrawViews(LoadLevelSource(fileAndPicture[0])), fileAndPicture[1]);
  return true;
}

bool RenderSheet(Arguments pictureAndFiles) {
  WritePng(DrawSheet(LoadLevels(pictureAndFiles.subspan(1))), pictureAndFiles[0]);
  return true;
}

}  // namespace Boltrix3D::Content
