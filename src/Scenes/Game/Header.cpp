#include "Scenes/Game/Header.h"

#include "Core/PlayerData.h"
#include "Core/UI/CoinCounter.h"
#include "Engine/Assets/Bitmap.h"
#include "Engine/Assets/Files.h"
#include "Engine/Render/AlphaGroup.h"
#include "Game/Level/BundleNames.h"
#include "Scenes/Kit/WidthFromText.h"
#include "Scenes/Shared/PausePanelLook.h"
#include "Scenes/Shared/WinPanelLook.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

LevelPreviewIcon BuiltInIcons() {
  LevelPreviewIcon icons;
  for (int level = 1; level <= BundleNames::kBuiltInLevels; ++level) {
    const std::filesystem::path file = PackagedPath(fmt::format("levels/Level_{}.png", level));
    icons.levelIcons.push_back(exists(file) ? Sprite::FromFile(file, Vec2(128)) : Sprite());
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
  // Or every level would open with a count up from nothing.
  hub.coinCounter->Show(PlayerData::CurrentPlayerCoins.Get());
  return coins;
}

void BuildPreviewStrip(Object& hud, GameUIHandler& hub) {
  hub.levelPreviewIconRef = BuiltInIcons();
  // As large and as solid as the header allows: less, and the models cannot be made out against the sky.
  hub.highlightSize = Vec2(120);
  hub.normalSize = Vec2(96);
  hub.highlightSizeObj = Vec2(104);
  hub.normalSizeObj = Vec2(80);
  hub.normalAlpha.a = 0.85f;
  for (const float step : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
    Image& background = Picture(hud, "panels/level-slot", FromTop(step * 114, 168, 0, 0));
    background.object().SetActive(false);
    hub.allLevelImageBackgroundObj.emplace_back(background);
    hub.allLevelImageObj.emplace_back(Group(background.object(), "Icon", At(0, 3, 0, 0)).Add<Image>());
  }
}

void BuildToast(Object& canvas, GameUIHandler& hub) {
  // Hung from the foot of the waiting row's tray, which every notice speaks of: over the counter of screws, clear of
  // the boxes and the holes, and of the model but for its top on the squarer screens. Its lines are even, and it is
  // as wide as they are.
  constexpr Layout kUnderTheRow{Anchor::kTop, {0, -622}, {780, 116}, {0.5f, 1}};
  Object& toast = Capsule(SafeGroup(canvas, "Notices"), kWhite, kUnderTheRow).object();
  toast.name = "Toast";
  toast.SetActive(false);
  toast.Add<AlphaGroup>();
  Capsule(toast, Theme::kInk, {.size = {-12, -12}});
  Label& text = Text(toast, "", At(0, 0, 690, 96), TextStyle{.size = 42}.Wrapped());
  toast.Add<WidthFromText>(text, 110);
  hub.messageDialogImage = text;
}

}  // namespace Boltrix3D
