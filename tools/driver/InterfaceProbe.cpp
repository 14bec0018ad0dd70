/*
 * Answers questions about the interface by walking the live scene from its root on each call, so
 * nothing is remembered between frames. Button queries build on PressableButtons, which keeps a
 * button only if a press at its centre would reach it. Text queries share one filter over the
 * running labels. Centres are found in screen coordinates and handed out in window coordinates;
 * PressReaches converts the other way.
 */
#include "driver/InterfaceProbe.h"

#include <algorithm>

#include "Ads/AdmobAdsHandler.h"
#include "Ads/AdsManager.h"
#include "Ads/House/HouseAdStage.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Pointer.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

namespace {

// The filter runs last, so it sees only running labels that have some text.
template <class Filter>
std::vector<std::string> TextsWhere(Filter wanted) {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : World::Root().AllInChildren<Label>())
    if (label->IsRunning() && !label->Text().empty() && wanted(*label)) texts.push_back(label->Text());
  return texts;
}

}  // namespace

std::vector<ButtonSighting> PressableButtons() {
  std::vector<ButtonSighting> buttons;
  for (const Ref<Button>& button : World::Root().AllInChildren<Button>()) {
    const Object& object = button->object();
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (!canvas || !button->IsRunning() || !button->interactable) continue;
    const Rect world = object.Require<UIRect>().WorldRect();
    const Rect screen{canvas->WorldToScreen({world.min, 0}), canvas->WorldToScreen({world.max, 0})};
    // The listener must be the button's own object: another listener over the centre rules the
    // button out, even if its edges are free.
    if (Screen::SafeArea().Contains(screen.Centre()) && Pointer::ListenerAt(screen.Centre()) == &object)
      buttons.push_back({object.name, Screen::ToWindow(screen.Centre()), screen.Size()});
  }
  return buttons;
}

bool CanPress(std::string_view buttonName) { return SightButton(buttonName).has_value(); }

// Names need not be unique; the first match in the order of PressableButtons wins.
std::optional<ButtonSighting> SightButton(std::string_view buttonName) {
  std::vector<ButtonSighting> buttons = PressableButtons();
  const auto found = std::ranges::find(buttons, buttonName, &ButtonSighting::name);
  if (found == buttons.end()) return std::nullopt;
  return std::move(*found);
}

// Judges the given point alone, so it can hold for a button whose centre is covered.
bool PressReaches(Vec2 point, std::string_view buttonName) {
  const Object* listener = Pointer::ListenerAt(Screen::FromWindow(point));
  const Button* button = listener ? listener->Get<Button>() : nullptr;
  return button && listener->name == buttonName && button->IsRunning() && button->interactable;
}

std::vector<std::string> ShownTexts() {
  return TextsWhere([](const Label&) { return true; });
}

// The whole text must match, not a part of it.
bool IsShown(std::string_view text) { return std::ranges::count(ShownTexts(), text) > 0; }

std::vector<std::string> OverflowingTexts() {
  return TextsWhere([](Label& label) { return label.CurrentLayout().overflows; });
}

int ObjectCount() {
  int count = -1;  // without the hidden root
  World::Root().Visit(true, [&](const Object&) { ++count; });
  return count;
}

// A house ad card decides alone, ahead of the loading checks. The loading panel stops input only
// until the failure notice appears on it.
bool SceneTakesInput() {
  if (const AdsManager* ads = AdsManager::instance.get()) {
    if (const HouseAdCard* card = HouseAdStage::Instance->ShownCard()) return card->WaitsForTap();
    if (!ads->isFirebaseProcessDone || ads->adsLoading->IsActive() || ads->_adMobAdsHandler->IsShowingAd())
      return false;
  }
  const ScrewHandler* level = ScrewHandler::Instance.get();
  return !level || !level->loadingPanel->IsActive() || level->loadingFailedNotice->IsActive();
}

}  // namespace Boltrix3D
