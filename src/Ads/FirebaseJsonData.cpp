/*
 * Turns the text of the configuration record into plain structs, looking each key up by the
 * field's own name. Parse reads the top level, then ReadRequired hands three sub-objects to their
 * Fill, where READ pairs Find with the Convert overload that suits the field's type. An absent key
 * leaves the field's default in place, while a value that cannot be converted throws and abandons
 * the whole record.
 */
#include "Ads/FirebaseJsonData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace Boltrix3D {

namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 32;

// Null when the key is absent.
const Json* Find(const Json& object, std::string_view key) {
  if (!object.is_object()) throw std::runtime_error("expected an object around " + std::string(key));
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // An exact match wins over one that differs in letter case: with both "menu" and "Menu" present,
  // Menu is read from the second.
  if (const auto exact = object.find(key); exact != object.end()) return &*exact;
  for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
    if (std::ranges::equal(name, key, {}, lower, lower)) return &value;
  return nullptr;
}

// People quote numbers as often as not, so "1" counts as 1 and the other way round.
void Convert(const Json& value, std::string& field) {
  if (value.is_structured()) throw std::runtime_error("expected a text");
  // An unquoted 12 becomes "12" through dump(), and a null leaves the field as it was.
  if (!value.is_null()) field = value.is_string() ? value.get<std::string>() : value.dump();
}

void Convert(const Json& value, int& field) {
  std::string text;
  Convert(value, text);
  // Parsing stops at the first character that does not fit, so the check on end is what rejects
  // "12a" and 1.5. A number too large for an int throws, as does a null, which leaves the text
  // empty.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
  if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("expected a whole number");
}

void Convert(const Json& value, std::vector<int>& field) {
  if (!value.is_array() && !value.is_null()) throw std::runtime_error("expected a list");
  // A null has no entries and adds nothing; ["3", 4] gives 3 and 4.
  for (const Json& entry : value) Convert(entry, field.emplace_back());
}

// Read needs this declaration before its own definition: lookup by argument type searches
// Boltrix3D, but not the unnamed namespace inside it.
void Convert(const Json& json, std::optional<AdmobSceneData>& field);

template <class T>
void Read(const Json& object, std::string_view key, T& field) {
  if (const Json* value = Find(object, key)) Convert(*value, field);
}

// Expects locals called json and record. Renaming a field also changes the key it is read from.
#define READ(field) Read(json, #field, record.field)

void Convert(const Json& json, std::optional<AdmobSceneData>& field) {
  if (json.is_null()) return;
  // Even an empty object fills the optional, so the scene then has an entry whose identifiers are
  // all empty.
  AdmobSceneData& record = field.emplace();
  READ(BannerAdId);
  READ(InterstitialAdId);
  READ(RewardedAdId);
  READ(RewardedInterAdId);
  READ(AppOpenAdId);
  READ(BannerAdId_ios);
  READ(InterstitialAdId_ios);
  READ(RewardedAdId_ios);
  READ(RewardedInterAdId_ios);
  READ(AppOpenAdId_ios);
}

void Fill(const Json& json, SplashAdsSetting& record) {
  READ(ad_showAdStatus);
  READ(app_splashAd);
  READ(app_EnableBanner);
  READ(app_EnableInter);
  READ(app_EnableAppOpen);
}

void Fill(const Json& json, Extra& record) {
  READ(app_SkipMenuScene);
  READ(app_TotalLevel);
  READ(app_SkipSplashScreen);
  READ(assetBundleVersion);
  READ(assetBundleDataLoadURLAndroid);
  READ(levelInter);
  READ(app_ImmersiveShowStatus);
  READ(FreeGiftTreasureLimit);
  READ(storyLevelCounter);
}

void Fill(const Json& json, AdmobDataContainer& record) {
  READ(ad_showAdStatus);
  READ(ad_showAdStatusIOS);
  READ(Initial);
  READ(Menu);
  READ(Game);
}

template <class T>
void ReadRequired(const Json& object, std::string_view key, T& record) {
  const Json* value = Find(object, key);
  // Only absence is caught here; a null or a list goes on to Fill, whose first READ throws in
  // Find.
  if (!value) throw std::runtime_error("the record lacks " + std::string(key));
  Fill(*value, record);
}

}  // namespace

const AdmobSceneData* AdmobDataContainer::TryGetValue(std::string_view sceneName) const {
  if (sceneName == "Initial" && Initial) return &*Initial;
  if (sceneName == "Menu" && Menu) return &*Menu;
  if (sceneName == "Game" && Game) return &*Game;
  return nullptr;
}

FirebaseJsonData FirebaseJsonData::Parse(std::string_view text) {
  const Json json = Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
    // Throwing from the callback stops the parser at once, before it builds the deeper levels.
    if (depth > kDeepestNesting) throw std::runtime_error("the record is nested too deeply");
    return true;
  });
  FirebaseJsonData record;
  READ(app_privacyPolicyLink);
  READ(app_needInternet);
  READ(app_updateAppDialogStatus);
  READ(app_versionCodeAndroid);
  READ(app_redirectOtherAppStatus);
  READ(app_newPackageName);
  ReadRequired(json, "splashAdsSetting", record.splashAdsSetting);
  ReadRequired(json, "extra", record.extra);
  ReadRequired(json, "admobAdsConfig", record.admobAdsConfig);
  return record;
}

}  // namespace Boltrix3D
