#pragma once

#include "Engine/Async/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

class GameUIHandler;

// Runs a language panel. A choice is only highlighted until it is saved; then it is stored and shown.
class LocalizationHandler : public Component {
 public:
  struct LanguageButton {
    std::string languageCode;
    Ref<Button> button;  // its image is the highlight
  };

  Ref<Label> versionText, levelText;  // optional; rewritten after a save
  std::vector<LanguageButton> languageButtons;
  Ref<GameUIHandler> gameUIHandlerRef;  // in the game scene only, where a save goes on to the tutorial

  void SaveLanguageSelection() { Save(); }

 private:
  void OnCreate() override { ApplyStoredLanguage(); }
  void OnStart() override;

  Task<> ApplyStoredLanguage();
  Task<> Save();
  void Select(const LanguageButton& choice);

  std::string _pendingLanguageCode;
  Ref<Button> _currentSelectedButton;
  bool hasChosen_ = false;
};

}  // namespace Boltrix3D
