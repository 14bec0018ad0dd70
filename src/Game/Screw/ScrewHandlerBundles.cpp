// ScrewHandler: fetching and loading the levels that are not built in.

#include "Ads/AdsManager.h"
#include "Ads/DebugLogger.h"
#include "Core/PlayerData.h"
#include "Engine/Async/Jobs.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/ScopeExit.h"
#include "Game/Level/BundleNames.h"
#include "Game/Screw/BundleFiles.h"
#include "Game/Screw/ScrewHandler.h"
#include "Game/UI/GameUIHandler.h"
#include "Platform/FileNames.h"

namespace Boltrix3D {

namespace {

std::filesystem::path DataPath(std::string_view fileName) { return Host::services().dataFolder / fileName; }

// Anything else at the name, a link or a folder among them, is fetched over.
bool Exists(std::string_view fileName) { return IsRegularFile(DataPath(fileName)); }

Task<std::shared_ptr<const AssetBundle>> OpenAsync(std::string_view fileName) {
  // The path is worked out before the job starts, so the job does not hold on to the caller's
  // string view.
  return Jobs::Run([file = DataPath(fileName)] { return BundleFiles::OpenOrDelete(file); });
}

Task<> FetchAsync(const HttpRequest& request, const std::filesystem::path& file,
                  const std::shared_ptr<std::atomic<float>>& progress) {
  // Everything is captured by value, because the job can outlive the coroutine that started it;
  // the shared progress stays valid for its writes even then.
  return Jobs::Run([=, http = Host::services().http] { BundleFiles::Fetch(*http, request, file, *progress); });
}

Task<std::vector<Bitmap>> ReadIconsAsync(const std::shared_ptr<const AssetBundle>& preview) {
  // The captured pointer keeps the bundle alive while the job reads it.
  return Jobs::Run([preview] { return BundleFiles::ReadIcons(*preview); });
}

}  // namespace

Task<bool> ScrewHandler::LoadBundleLevelAsync() {
  // Copied once, so that all steps after a wait still deal with the same level.
  const int level = levelBeingPlayed;
  const BundlePtr bundle = co_await CheckVersionAndLoadAsync(level);
  if (!bundle) co_return Abort("❌ The level bundle failed to load. Aborting.");
  co_await Wait::NextFrame();

  // A file that opens but does not hold a playable level would otherwise count as current for good.
  bool playable = false;
  // Runs on each way out from here, exceptions included, and deletes the level file unless the
  // last step set `playable`. Leaving the scene midway says nothing about the file, so then it
  // stays. The next start finds a deleted file missing and downloads it again, even though the
  // version matches.
  const ScopeExit discardUnlessPlayable([&, file = DataPath(BundleNames::LevelFile(level))] {
    std::error_code ignored;
    if (!playable && IsAlive()) std::filesystem::remove(file, ignored);
  });

  const std::string recordName = BundleNames::Record(level);
  const std::string* record = bundle->Find(recordName);
  if (!record) co_return Abort("❌ Failed to load JSON asset '{}' from the bundle.", recordName);
  Trace("[ScrewHandler] JSON asset '{}' loaded successfully.", recordName);
  // Has to come before the model is spawned, because the model's key contains
  // currentLevel.levelName.
  co_await ParseRecordAsync(*record);
  co_await ShowBundleIconsAsync();
  playable = co_await SpawnModelAndInitializeAsync(bundle, level);
  co_return playable;
}

// Fetches what is outdated or missing, then opens it. If the server has version 7 and the local
// one is 6, both the preview and the level file are downloaded; if both are 7 and just the level
// file is missing, that file alone is.
Task<ScrewHandler::BundlePtr> ScrewHandler::CheckVersionAndLoadAsync(int levelToPlay) {
  // A copy, so the version that is compared, the address and the version that is stored belong
  // together even if the settings change during a download.
  const Extra extra = AdsManager::instance->_firebaseJsonData.extra;
  const std::string bundleName = BundleNames::LevelFile(levelToPlay),
                    localVersion = PlayerData::LocalAssetBundleDataVersion.Get();
  const bool outdated = extra.assetBundleVersion != localVersion;
  DebugLogger::Log("levelToPlay {}", levelToPlay);
  DebugLogger::Log("bundleName {}", bundleName);
  DebugLogger::Log("localBundlePath {}", DataPath(bundleName).string());
  Trace("🔍 Server: {0}, Local: {1}, URL: {2}/{3}, Bundle: {3}", extra.assetBundleVersion, localVersion,
        extra.assetBundleDataLoadURLAndroid, bundleName);
  _loadedBundle.reset();

  if (outdated || !Exists(BundleNames::kPreviewFile))
    co_await DownloadAndSaveBundleAsync(extra.assetBundleDataLoadURLAndroid, BundleNames::kPreviewFile);
  // The preview is optional: a failed download is not acted on, and a null here costs the icons
  // but not the level.
  _loadedPreviewBundle = co_await OpenAsync(BundleNames::kPreviewFile);

  if (outdated || !Exists(bundleName)) {
    Trace("🔄 Version mismatch or file not found. Downloading from server...");
    // Files of other levels must go before the new version is stored, or they would pass for
    // current later. This level's own file is spared, as Fetch replaces it once the download is
    // complete.
    DeleteOldBundles(bundleName);
    const bool downloaded = co_await DownloadAndSaveBundleAsync(extra.assetBundleDataLoadURLAndroid, bundleName);
    if (!downloaded) {
      Log::Error("❌ Failed to download bundle. Aborting.");
      co_return nullptr;
    }
    // Stored after the level file has arrived; a failure above leaves the old version in place, so
    // the next start tries again.
    PlayerData::LocalAssetBundleDataVersion.Set(extra.assetBundleVersion);
  }

  Trace("Loading the level file {}", DataPath(bundleName).string());
  _loadedBundle = co_await OpenAsync(bundleName);
  if (!_loadedBundle) {
    Log::Error("❌ The level file {} cannot be read and may be damaged.", bundleName);
    Log::Error("❌ No level file could be loaded.");
  }
  co_return _loadedBundle;
}

// Returns true once the file is in place and false after a logged failure, while a scene that was
// left ends it with DestroyedError.
Task<bool> ScrewHandler::DownloadAndSaveBundleAsync(std::string baseUrl, std::string fileName) {
  // A start whose scene was left must not begin another download.
  if (!IsAlive()) throw DestroyedError();
  try {
    std::optional<HttpRequest> request = BundleFiles::RequestFor(baseUrl, fileName, Host::services().packagedFolder);
    // The text ends in a colon because the handler below prints the address right after it.
    if (!request) throw std::runtime_error("only https and http addresses are fetched:");
    request->abandoned = leaving_;
    const auto progress = std::make_shared<std::atomic<float>>(0);
    const Task<> download = FetchAsync(*request, DataPath(fileName), progress);
    while (!download.IsDone()) {
      Trace("⬇️ Download progress: {:.1f}%", progress->load() * 100);
      co_await Wait::NextFrame();
    }
    // The player left, which is why it ended: nothing is wrong, and nothing more is to be done.
    if (!IsAlive()) throw DestroyedError();
    // The task is done by now; awaiting it brings out an exception from the job, which the handler
    // below turns into false.
    co_await download;
  } catch (const DestroyedError&) {
    // Passed on ahead of the general handler, so that leaving the scene is not logged as a
    // download error.
    throw;
  } catch (const std::exception& error) {
    co_return Abort("❌ Download Error: {} {}/{}", error.what(), baseUrl, fileName);
  }
  Trace("✅ Bundle downloaded and saved to: {}", DataPath(fileName).string());
  co_return true;
}

void ScrewHandler::DeleteOldBundles(const std::string& bundleToKeep) const {
  // The scene may have been left during the waits before this call, and an abandoned start must
  // not go on changing files.
  if (!IsAlive()) throw DestroyedError();
  try {
    for (const auto& file : std::filesystem::directory_iterator(Host::services().dataFolder)) {
      const std::string name = file.path().filename();
      if (!name.starts_with(BundleNames::kLevelFilePrefix) || name == bundleToKeep) continue;
      // One that cannot go, such as a folder with something in it, holds up none of the others.
      std::error_code error;
      if (std::filesystem::remove(file, error)) Trace("🗑 Deleted old bundle: {}", name);
      if (error) Log::Warning("The old bundle {} cannot be deleted: {}", name, error.message());
    }
  } catch (const std::filesystem::filesystem_error& error) {
    // Reached when the folder itself cannot be listed; the sweep ends there, but the caller still
    // goes on to its download.
    Log::Error("❌ Failed to delete old bundles: {}", error.what());
  }
}

Task<> ScrewHandler::ShowBundleIconsAsync() {
  // Only the strip needs the icons, so the level starts without them.
  LevelPreviewIcon icons;
  if (!_loadedPreviewBundle) {
    Log::Error("❌ Failed to load {}: the preview bundle is not loaded", BundleNames::kIconList);
  } else {
    try {
      std::vector<Bitmap> pictures = co_await ReadIconsAsync(_loadedPreviewBundle);
      // An empty picture still takes its place as a blank sprite: with icons for levels 1 and 3
      // but none for 2, the list has three entries and level 3 keeps index 2.
      for (Bitmap& picture : pictures)
        icons.levelIcons.push_back(picture.pixels.empty() ? Sprite() : Sprite::FromBitmap(std::move(picture)));
    } catch (const std::exception& error) {
      Log::Error("❌ Failed to load {}: {}", BundleNames::kIconList, error.what());
    }
  }
  // Called after a failure as well, then with whatever icons were gathered, possibly none.
  gameUIHandlerRef->SetupLevelImages(icons);
}

Task<bool> ScrewHandler::SpawnModelAndInitializeAsync(BundlePtr bundle, int levelToPlay) {
  const std::string key = BundleNames::Model(levelToPlay, currentLevel.levelName);
  const std::string* model = bundle->Find(key);
  // Gives up the handler's own hold on the bundle. `model` points into it and stays valid because
  // the `bundle` parameter lives until this coroutine ends.
  _loadedBundle.reset();
  if (!model) co_return Abort("❌ The model '{}' is not in the level bundle.", key);
  // False for a level that cannot be won, which makes LoadBundleLevelAsync discard the file.
  const bool winnable = co_await PlaceModelAsync(*model);
  co_return winnable;
}

}  // namespace Boltrix3D
