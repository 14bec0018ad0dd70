#pragma once

#include <optional>

#include "Engine/Math/Curve.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

namespace Boltrix3D {

// The loading screen: keeps the player company while the services start, then leads to the first scene.
class GameStarter : public Component {
 public:
  // Each of these may be left unset.
  Ref<Object> loadingBar;
  Ref<Slider> loadingSlider;
  Ref<Label> loadingPercent, loadingText;
  std::optional<Curve> loadingCurve;

  std::string _baseText = "Loading data";
  std::string _gameSceneName = "Game", _menuSceneName = "Menu";

  // Called once the configuration is final.
  void LoadGame();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { StopAllRoutines(); }

  Routine AnimateText();
  Routine EaseToInitialProgress();
  Routine Fill();
  void ShowProgress(float progress);

  float _totalLoadingTime = 1.5f;
  bool _isLoadGameCalled = false;
  RoutineHandle text_;
};

}  // namespace Boltrix3D
