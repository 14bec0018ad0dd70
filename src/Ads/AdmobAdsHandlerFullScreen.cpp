/*
 * Takes a full-screen ad of any format from load to end. Load fills a slot and OnLoadEnded runs
 * the waiting callback; Show moves the ad into a Showing, whose SDK events come back through the
 * main-thread queue. OnOpened freezes the game, OnClosed starts ResumeGame, and ReleaseGame undoes
 * the freeze. A showing finishes in End, reached from ResumeGame or EndInFailure, where its ad is
 * destroyed and its closing action runs. A reward is paid apart from that, as soon as its event is
 * handled.
 */
#include <utility>

#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Engine/Assets/Atlases.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

void AdmobAdsHandler::Prefetch(Slot& slot, Action onLoadFailed) {
  if (IsAlreadyLoading(slot)) return;
  const std::string_view title = slot.words().capitalTitle;
  if (slot.IsReady()) return DebugLogger::Log("{} already loaded", title);
  // A request that has waited since before a trip to the background keeps its place.
  if (slot.onLoaded) return Load(slot, slot.onLoaded, slot.onLoadFailed);
  const Action loaded = [title] { DebugLogger::Log("{} loaded successfully and ready to show", title); };
  Load(slot, loaded, std::move(onLoadFailed));
}

void AdmobAdsHandler::ShowWhenLoaded(Slot& slot, Outcomes outcomes, Action onLoadFailed) {
  if (slot.IsReady()) return Show(slot, std::move(outcomes));
  const Action show = [this, &slot, outcomes] {
    DebugLogger::Log("{}", slot.words().loadedToShow);
    Show(slot, outcomes);
  };
  Load(slot, show, std::move(onLoadFailed));
}

bool AdmobAdsHandler::IsAlreadyLoading(const Slot& slot) {
  if (slot.isLoading) DebugLogger::Log("Already loading {}", slot.words().title);
  return slot.isLoading;
}

// While a load is in flight, the newest callbacks replace those waiting and no second request is
// sent: a show request made during a prefetch gets its ad from that prefetch.
void AdmobAdsHandler::Load(Slot& slot, Action onLoaded, Action onLoadFailed) {
  slot.onLoaded = std::move(onLoaded);
  slot.onLoadFailed = std::move(onLoadFailed);
  if (IsAlreadyLoading(slot)) return;
  slot.isLoading = true;
  DestroyAd(slot.ad, fmt::format("old {}", slot.words().name));
  const AdSdk::Loaded ended =
      mainThreadActions->Relay([this, &slot](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
        OnLoadEnded(slot, std::move(ad), error);
      });
  try {
    Host::services().ads->Load(slot.format, UnitId(slot), ended);
  } catch (const std::exception& error) {
    // A throw takes the same queued path as a reported failure, so onLoadFailed runs after Load
    // has returned, not inside it.
    ended(nullptr, error.what());
  }
}

void AdmobAdsHandler::OnLoadEnded(Slot& slot, std::shared_ptr<FullScreenAd> ad, const std::string& error) {
  slot.isLoading = false;
  // Taken out before either runs, since an action may start another load on this slot and set new
  // ones.
  const Action loaded = std::exchange(slot.onLoaded, {}), failed = std::exchange(slot.onLoadFailed, {});
  if (!ad || !error.empty()) {
    DebugLogger::LogError("{} failed to load: {}", slot.words().capitalName, error.empty() ? "Ad is null" : error);
    return Run(failed);
  }
  // Two loads can overlap, because OnApplicationPause clears isLoading while one may still be
  // running. The first answer takes the callbacks; the second finds them empty and only puts its
  // ad in the slot.
  DestroyAd(slot.ad, fmt::format("old {}", slot.words().name));
  slot.ad = std::move(ad);
  Run(loaded);
}

void AdmobAdsHandler::Show(Slot& slot, Outcomes outcomes) {
  const AdWording& words = slot.words();
  if (!slot.IsReady()) {
    DebugLogger::LogWarning("{}", words.notReady);
    return Run(outcomes.failed);
  }
  DebugLogger::Log("Showing {}", words.title);
  const auto showing = std::make_shared<Showing>(Showing{slot.format, std::move(slot.ad), std::move(outcomes)});
  // Listed before Show is called, because the events hold only a weak pointer and need this entry
  // to keep the showing alive.
  showings_.push_back(showing);
  try {
    showing->ad->Show(EventsFor(showing));
  } catch (const std::exception& error) {
    DebugLogger::LogError("Error showing {}: {}", words.name, error.what());
    EndInFailure(*showing);
  }
}

FullScreenAd::Events AdmobAdsHandler::EventsFor(const std::weak_ptr<Showing>& showing) {
  // Whatever the SDK reports of a showing that has ended is dropped.
  const auto relay = [this, showing](auto step) {
    return mainThreadActions->Relay([this, showing, step](const auto&... arguments) {
      if (const std::shared_ptr<Showing> live = showing.lock()) (this->*step)(live, arguments...);
    });
  };
  const auto opened = [queuePause = relay(&AdmobAdsHandler::OnOpened)] {
    // At once: on a phone the ad sends the game to the background, where the queue stands still.
    AdsManager::isShowingFullScreenAd = true;
    queuePause();
  };
  return {opened, relay(&AdmobAdsHandler::OnClosed), relay(&AdmobAdsHandler::OnFailedToShow),
          relay(&AdmobAdsHandler::OnRewardEarned)};
}

void AdmobAdsHandler::OnOpened(const std::shared_ptr<Showing>& showing) {
  DebugLogger::Log("Pausing the game for an ad.");
  showing->isOpen = true;
  if (AdsManager::instance) AdsManager::instance->RaiseFullScreenAdOpened();
  Host::SetAudioPaused(true);
  Time::SetScale(0);
  Input::Reset();
  Atlases::Get().ReleaseUnused();
}

void AdmobAdsHandler::OnClosed(std::shared_ptr<Showing> showing) {
  showing->isOpen = false;
  // The game is seen again, and what it is pressed with there clicks, though the rest of its sound waits.
  if (!IsCoveringGame() && Host::IsAudioPaused()) Host::SetAudioPaused(true, /*clicksHeard=*/true);
  StartRoutine(ResumeGame(std::move(showing)));
}

// An ad can fail before it has opened, and then there is no pause to undo. isOpen is cleared
// before ReleaseGame, which would otherwise count this ad as still covering the game.
void AdmobAdsHandler::OnFailedToShow(const std::shared_ptr<Showing>& showing, const std::string& error) {
  StartRoutine(AdsManager::instance->ResetFullscreenFlagAfterDelay());
  DebugLogger::LogError("{} failed: {}", AdWording::Of(showing->format).capitalTitle, error);
  // No close will follow to undo the pause.
  if (std::exchange(showing->isOpen, false)) ReleaseGame();
  EndInFailure(*showing);
}

void AdmobAdsHandler::OnRewardEarned(const std::shared_ptr<Showing>& showing, int amount, const std::string& type) {
  if (showing->format == AdFormat::RewardedInterstitial)
    DebugLogger::Log("User earned reward from interstitial: {} {}", amount, type);
  // Emptied as it is taken, so a repeated reward event pays nothing more. The showing lives until
  // End, so a reward reported between close and resume is still paid.
  Run(std::exchange(showing->outcomes.rewarded, {}));
}

Routine AdmobAdsHandler::ResumeGame(std::shared_ptr<Showing> closed) {
  DebugLogger::Log("Starting the delayed resume.");
  // Real time, because OnOpened has set the time scale to 0.
  co_await Wait::Seconds(0.6f, Clock::Real);
  Atlases::Get().ReleaseUnused();
  co_await Wait::NextFrame();
  co_await Wait::NextFrame();
  // Released before End, so that the closing action finds sound and time running again, unless
  // another ad is open.
  ReleaseGame();
  StartRoutine(AdsManager::instance->ResetFullscreenFlagAfterDelay());
  if (closed->format == AdFormat::RewardedInterstitial) DebugLogger::Log("Rewarded interstitial closed");
  End(*closed, fmt::format("{} on close", AdWording::Of(closed->format).name), &Outcomes::closed);
}

void AdmobAdsHandler::ReleaseGame() {
  // Another ad may have opened meanwhile; the game is then that one's to release.
  if (IsCoveringGame()) return;
  Host::SetAudioPaused(false);
  // Only a scale of 0 is undone; one changed meanwhile, say to 0.5, is kept.
  if (Time::Scale() == 0) Time::SetScale(1);
  DebugLogger::Log("The game has fully resumed.");
}

void AdmobAdsHandler::EndInFailure(Showing& showing) {
  End(showing, fmt::format("failed {}", AdWording::Of(showing.format).name), &Outcomes::failed);
}

// The caller must hold a shared pointer to the showing, since the erase drops the list's own. The
// outcomes are moved out and the entry is gone before the action runs, so the action may show
// another ad. A reward not paid by now is dropped.
void AdmobAdsHandler::End(Showing& showing, std::string_view what, Action Outcomes::*outcome) {
  DestroyAd(showing.ad, what);
  const Outcomes outcomes = std::exchange(showing.outcomes, {});
  std::erase_if(showings_, [&](const auto& entry) { return entry.get() == &showing; });
  Run(outcomes.*outcome);
}

}  // namespace Boltrix3D
