/*
 * Opens and closes the hub's pop-ups through _panels. ListPanels has to fill that map first, since
 * a key without an entry is ignored.
 */
#include "Engine/Runtime/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Menu/Core/MenuUIHandler.h"

namespace Boltrix3D {

void MenuUIHandler::ListPanels() {
  _panels = {{MenuPanels::SettingPanel, settingsPanel},
             {MenuPanels::ProfilePanel, profilePanel},
             {MenuPanels::DailyRewardPanel, dailyRewardsPanel},
             {MenuPanels::DailyRewardSuccessPanel, dailyRewardsSuccessPanel},
             {MenuPanels::LanguageLocalizationPanel, languageLocalizationPanel},
             {MenuPanels::PiggyBankPanel, piggyBankPanel},
             {MenuPanels::DailyRewardTreasurePanel, dailyRewardTreasurePanel},
             {MenuPanels::EndlessTreasurePanel, endlessTreasurePanel},
             {MenuPanels::EndlessTreasureSuccessPanel, endlessTreasureSuccessPanel},
             {MenuPanels::DailyLootPanel, dailyLootPanel}};
}

void MenuUIHandler::EnablePanel(MenuPanels key) {
  // Checked first, because operator[] would add an empty entry for a missing key, which
  // EnablePanelExclusive would then stumble over.
  if (!_panels.contains(key)) return;
  Object& panel = *_panels[key];
  Time::SetScale(1);
  panel.SetActive(true);
  // An opening still under way would pull at the scale together with the new one.
  Tween::KillAll(panel);
  panel.SetLocalScale(0);
  // On real time, the opening keeps its pace whatever the game's time scale.
  Tweens::Scale(panel, 1, _showDuration).Eased(_showEase).On(Clock::Real);
}

void MenuUIHandler::EnablePanelExclusive(MenuPanels key) {
  // Everything closes before the key is looked up, so an unknown key leaves no pop-up open.
  for (const auto& [anyKey, panel] : _panels) panel->SetActive(false);
  EnablePanel(key);
}

void MenuUIHandler::DisablePanel(MenuPanels key) {
  if (_panels.contains(key)) _panels[key]->SetActive(false);
}

void MenuUIHandler::OnClick_ProfileBtn() { EnablePanel(MenuPanels::ProfilePanel); }

void MenuUIHandler::OnClick_DailyRewardBtn() { EnablePanel(MenuPanels::DailyRewardPanel); }

}  // namespace Boltrix3D
