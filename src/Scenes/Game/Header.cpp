#include "Scenes/Game/Header.h"

#include "Core/UI/CoinCounter.h"
#include "Engine/Assets/Bitmap.h"
#include "Engine/Assets/Files.h"
#include "Engine/Render/AlphaGroup.h"
#include "Game/Level/BundleNames.h"
#include "Scenes/Shared/PausePanelLook.h"
#include "Scenes/Shared/WinPanelLook.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

LevelPreviewIcon BuiltInIcons() {
  LevelPreviewIcon icons;
  for (int level = 1; level <= BundleNames::kBuiltInLevels; ++level) {
    const std::optional<std::string> png = ReadFile(PackagedPath(fmt::format("levels/Level_{}.png", level)));
    icons.levelIcons.push_back(png ? Sprite::FromBitmap(Bitmap::FromPng(*png)) : Sprite());
  }
  return icons;
}

}  // namespace

CoinBar BuildHeader(Object& header, GameUIHandler& hub) {
  PauseButton(header).OnClick(hub, &GameUIHandler::OnClick_PauseBtn);
  hub.levelIndexText = Text(header, "", FromTop(0, 60, 400, 90), Theme::kCaption.Sized(68));

  const CoinBar coins(header, kCoinBarInLevel);
  coins.AddPlus("EnableShopPanel").OnClick(hub, &GameUIHandler::EnableShopPanel);
  hub.coinCounter->texts.emplace_back(coins.amount);
  return coins;
}

void BuildPreviewStrip(Object& hud, GameUIHandler& hub) {
  hub.levelPreviewIconRef = BuiltInIcons();
  // The icons have margins of their own.
  hub.highlightSizeObj = Vec2(92);
  hub.normalSizeObj = Vec2(74);
  hub.normalAlpha.a = 0.62f;
  for (const float step : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
    Image& background = Picture(hud, "panels/level-slot", FromTop(step * 104, 166, 0, 0));
    background.object().SetActive(false);
    hub.allLevelImageBackgroundObj.emplace_back(background);
    hub.allLevelImageObj.emplace_back(Group(background.object(), "Icon", At(0, 3, 0, 0)).Add<Image>());
  }
}

void BuildToast(Object& canvas, GameUIHandler& hub) {
  Object& toast = Capsule(canvas, kWhite, At(0, 220, 960, 148)).object();
  toast.name = "Toast";
  toast.SetActive(false);
  toast.Add<AlphaGroup>();
  Capsule(toast, Theme::kInk, {.size = {-12, -12}});
  hub.messageDialogImage = Text(toast, "", {.size = {-110, -24}}, TextStyle{.size = 46}.Wrapped());
}

}  // namespace Boltrix3D
