#include "Scenes/Menu/PrizePopup.h"

#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Core/SoundHandler.h"
#include "Core/UI/Sway.h"
#include "Engine/Runtime/Host.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

bool AnAdCoversTheGame() { return AdsManager::instance && AdsManager::instance->_adMobAdsHandler->IsCoveringGame(); }

// Sets the confetti off and sounds the fanfare each time the prize opens.
class Cheers : public Component {
 public:
  Ref<DailyRewardSuccessPanel> confetti;  // on an object of its own, which is shown to set it off
  bool afterTheAd = false;

 private:
  void OnEnable() override { StartRoutine(Cheer()); }
  // So that the next opening, and only that, sets it off again.
  void OnDisable() override { confetti->object().SetActive(false); }

  Routine Cheer() {
    while (afterTheAd && AnAdCoversTheGame()) co_await Wait::NextFrame();
    confetti->object().SetActive(true);
    while (afterTheAd && Host::IsAudioPaused()) co_await Wait::NextFrame();
    SoundHandler::Instance->PlaySound(SoundType::UIRevive);
  }
};

Object& BuildStage(Object& card) {
  Rays(card, FromTop(0, 400, 600, 600));
  Object& stage = Group(Group(card, "Prize", FromTop(0, 390, 0, 0)), "Stage");
  stage.Add<Sway>(Sway::Motion{.travel = {0, 8}, .seconds = 2});
  return stage;
}

void AddCheers(Object& root) {
  Object& confetti = Group(root, "Cheers");
  confetti.SetActive(false);
  root.Add<Cheers>().confetti = ConfettiPops(confetti);
}

}  // namespace

PrizePopup::PrizePopup(Object& canvas, std::string name, std::string buttonName, const Words& buttonCaption)
    : Popup(canvas, std::move(name), Entry("Prize_title"), {900, 1060}),
      stage(BuildStage(card)),
      button(PillButton(card, std::move(buttonName), FromBottom(0, 165, 540, 170), Hue::Green, "ui/icon-check",
                        buttonCaption)) {
  Text(card, Entry("Prize_yours"), FromTop(0, 735, 760, 70), Theme::kBody);
  AddCheers(root);
  AnimateContents(card);
}

void PrizePopup::CheerAfterTheAd() const {
  auto& cheers = root.Require<Cheers>();
  cheers.afterTheAd = true;
  // The game's clock still stands for a moment after the ad has lifted.
  cheers.confetti->clock = Clock::Real;
}

}  // namespace Boltrix3D
