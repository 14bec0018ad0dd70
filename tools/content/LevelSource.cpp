/*
 * Splits a level's JSON into a record and a model, and keeps each both as text and parsed. Loading
 * wraps the parsing so that an error names its file, and the listing sorts files by the number
 * that their names start with.
 */
#include "content/LevelSource.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Boltrix3D::Content {

LevelSource ParseLevelSource(int number, std::string_view text) {
  nlohmann::json source = nlohmann::json::parse(text);
  // The model must be copied out before it is erased, as the rest of the object becomes the
  // record.
  LevelSource level{.number = number, .modelText = source.at("model").dump()};
  source.erase("model");
  level.recordText = source.dump();
  level.record = ParseLevelData(level.recordText);
  level.model = ParseModel(level.modelText);
  return level;
}

LevelSource LoadLevelSource(const std::filesystem::path& file) {
  try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    return ParseLevelSource(LevelNumber(file), std::string(std::istreambuf_iterator<char>(stream), {}));
  } catch (const std::exception& error) {
    throw std::runtime_error(file.filename().string() + ": " + error.what());
  }
}

// Reading stops at the first character that is no digit: 07-name.json gives 7, and a name without
// a leading number gives 0.
int LevelNumber(const std::filesystem::path& file) { return std::atoi(file.filename().c_str()); }

std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Folders are listed in no set order, and sorting by name would put 10 before 2.
  std::ranges::sort(files, {}, LevelNumber);
  return files;
}

}  // namespace Boltrix3D::Content
