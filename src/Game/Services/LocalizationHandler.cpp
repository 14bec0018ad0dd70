/*
 * Keeps a language choice in two stages: selecting a button sets a pending code, and Save stores
 * that code and switches the locale. The stored language is applied shortly after creation, while
 * the start connects the buttons and highlights the stored one.
 */
#include "Game/Services/LocalizationHandler.h"

#include <fmt/core.h>

#include <algorithm>

#include "Core/PlayerData.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Runtime/Host.h"
#include "Engine/UI/Image.h"
#include "Game/UI/GameUIHandler.h"

namespace Boltrix3D {

namespace {

constexpr float kHighlightAlpha = 150.0f / 255;

void SetHighlight(const Ref<Button>& button, float alpha) {
  if (Image* image = button ? button->object().Get<Image>() : nullptr) image->color.a = alpha;
}

}  // namespace

void LocalizationHandler::OnStart() {
  if (languageButtons.empty()) return;
  for (const LanguageButton& choice : languageButtons) {
    choice.button->OnClick(*this, [this, choice] {
      // Set by a click only, not by the selection at the end of OnStart, so ApplyStoredLanguage
      // can tell the two apart.
      hasChosen_ = true;
      Select(choice);
    });
  }
  const auto stored =
      std::ranges::find(languageButtons, PlayerData::SelectedLanguageCode.Get(), &LanguageButton::languageCode);
  Select(stored != languageButtons.end() ? *stored : languageButtons.front());
}

Task<> LocalizationHandler::ApplyStoredLanguage() {
  co_await Wait::Seconds(0.4f, Clock::Real);
  // A quick player may have chosen already, and that choice is the highlighted one.
  if (!hasChosen_) _pendingLanguageCode = PlayerData::SelectedLanguageCode.Get();
  co_await Wait::NextFrame();
  // Uses the stored code even if a button has been clicked, because a choice takes effect only
  // through Save.
  Localization::SelectLocale(PlayerData::SelectedLanguageCode.Get());
}

Task<> LocalizationHandler::Save() {
  // A copy, as a click during the awaited frame can change the pending code; the stored code and
  // the locale must agree.
  const std::string code = _pendingLanguageCode;
  PlayerData::SelectedLanguageCode.Set(code);
  FlushPreferences();
  co_await Wait::NextFrame();
  Localization::SelectLocale(code);
  if (versionText)
    versionText->SetText(fmt::format("{}: {}", BoltrixTable::Text("Version"), Host::services().settings.version));
  if (levelText) levelText->SetText(fmt::format("{} {}", BoltrixTable::Text("Level"), PlayerData::CurrentLevel.Get()));
  if (gameUIHandlerRef) gameUIHandlerRef->OnClickSaveBtnLaunguagePanel();
}

void LocalizationHandler::Select(const LanguageButton& choice) {
  // The old button is cleared before the new one is lit, so choosing the same button again leaves
  // it highlighted.
  SetHighlight(std::exchange(_currentSelectedButton, choice.button), 0);
  SetHighlight(choice.button, kHighlightAlpha);
  _pendingLanguageCode = choice.languageCode;
}

}  // namespace Boltrix3D
