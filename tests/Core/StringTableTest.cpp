#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Assets/Files.h"
#include "Engine/Localization/Localization.h"
#include "Support/EngineTest.h"

namespace Boltrix3D {

namespace {

using StringTableTest = EngineTest;

// The files are merged in no particular order, so a key in two of them would show either text.
TEST_F(StringTableTest, EveryKeyIsInOneFileAndInEveryLanguage) {
  std::set<std::string> keys;
  for (const auto& file : std::filesystem::directory_iterator(PackagedPath("strings/BoltrixTable"))) {
    const auto entries = nlohmann::json::parse(ReadFile(file).value());
    for (const auto& [key, texts] : entries.items()) {
      EXPECT_TRUE(keys.insert(key).second) << key << " again in " << file.path();
      for (const std::string& code : Localization::Locales())
        EXPECT_NE(texts.value(code, ""), "") << key << " in " << code;
    }
  }
}

}  // namespace

}  // namespace Boltrix3D
