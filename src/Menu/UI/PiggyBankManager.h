#pragma once

#include "Core/Effects/ParticleAnimation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

namespace Boltrix3D {

// The piggy bank, which wins fill. Once full it can be broken for a fixed pay-out.
class PiggyBankManager : public Component {
 public:
  static constexpr int _bankLimit = 1000;
  static constexpr int _coinsPerWin = 50;  // the pay-out

  Ref<ParticleAnimation> particleAnimation;
  Ref<Slider> piggySlider;
  Ref<Label> coinText, currentPiggyBankCoinsText;
  Ref<Button> breakButton;
  Ref<Image> breakButtonObjImage;
  Ref<Label> breakButtonText;
  Ref<Object> wholeBank, brokenBank;  // the broken one shows from a break until the panel closes

  void BreakPiggyBank();

 private:
  void OnEnable() override { ShowBroken(false); }
  void OnStart() override;
  bool IsFull() const { return _currentCoins >= _bankLimit; }
  void ShowBroken(bool broken) const;
  void Refresh() const;

  int _currentCoins = 0;
};

}  // namespace Boltrix3D
