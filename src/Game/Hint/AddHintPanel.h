#pragma once

#include <string>
#include <vector>

#include "Core/Enums.h"
#include "Engine/Async/Task.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Boltrix3D {

class GameUIHandler;

// One hint that is for sale.
struct HintData {
  HintType hintType = HintType::None;
  Sprite hintSprite;
  int hintCost = 0;
  std::string hintTitle, localizationString;  // the string table's entries for its name and its description
};

// The offer of one hint, for coins or for an ad.
class AddHintPanel : public Component {
 public:
  Ref<GameUIHandler> gameUIHandlerRef;
  Ref<Object> watchAdBtn;
  bool _isLogEnable = false;
  HintType currentHintType = HintType::None;  // set before the panel opens
  std::vector<HintData> allHintsData;
  Ref<Image> hintImage;
  Ref<Label> hintPriceText, hintTitleText, descriptionText;

  void OnClickPurchaseBtn();
  void OnClickPurchaseBucketWithAdButton();
  void OnClickCloseButton();
  void GiveHintBasedOnSelection();

 private:
  void OnEnable() override;

  Task<> Grant(HintType type);

  HintData currentHintData;
  bool _isButtonOnCooldown = false;  // from the payment until a second after the grant
};

}  // namespace Boltrix3D
