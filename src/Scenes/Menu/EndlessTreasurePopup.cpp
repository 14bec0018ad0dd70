/*
 * Builds a pop-up with six prizes on a winding track, joined by arrows, of which the first can be
 * collected. The tiles stay in their slots for good: when the panel advances, the prizes change
 * places among them, and SlideOn makes this look like movement. PlaceOf is the one source of
 * positions for tiles, arrows and that animation, so they stay in agreement when it changes.
 */
#include "Core/UI/Sway.h"
#include "Engine/Tween/Tweens.h"
#include "Menu/DailyGiftTreasure/EndlessTreasurePanel.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"
#include "Scenes/Menu/PrizePopup.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

constexpr int kSlots = 6;

// The track winds down the card in two columns.
Vec2 PlaceOf(int slot) {
  // Slots 0 to 5 go left, right, right, left, left, right, two to a row. Successive slots
  // therefore differ in x or in y, never in both, and the arrows run straight.
  const int row = slot / 2;
  return {(slot + row) % 2 == 0 ? -222 : 222, row * -400};
}

EndlessTreasureRewardItem& BuildSlot(Object& track, EndlessTreasurePanel& panel, int index) {
  const bool isFirst = index == 0;
  const Vec2 place = PlaceOf(index);
  // The outer group holds the place on the track and the tile rests at offset 0 inside it, which
  // leaves the tile free to be moved by SlideOn.
  Image& tile = Picture(Group(track, "Slot", At(place.x, place.y, 370, 356)), "ui/button-violet");
  auto& slot = tile.object().Add<EndlessTreasureRewardItem>();
  slot.endlessTreasurePanelRef = panel;
  slot.rewardItemBG = tile;
  if (isFirst) Rays(tile.object(), At(0, 62, 230, 230), kWhite);
  slot.rewardImage = RewardIcon(tile.object(), "rewards/coins-small", At(0, 78, 156, 156), "");
  // The icon was made with an empty caption, and that label is kept here for the count.
  slot.rewardCountText = slot.rewardImage->object().GetInChildren<Label>();
  slot.button =
      PillButton(tile.object(), "OnClick_CollectButton", At(0, -88, 310, 116), isFirst ? Hue::Green : Hue::Grey,
                 isFirst ? "ui/icon-check" : "ui/icon-lock", Entry("Offer_free"));
  // The other slots show a lock and get no handler.
  if (isFirst) slot.button->OnClick(panel, &EndlessTreasurePanel::OnClick_CollectButton);
  return slot;
}

// Every prize has just moved up by one slot: show it coming from where it was.
void SlideOn(const EndlessTreasurePanel& panel) {
  constexpr float kSeconds = 0.35f;
  for (int slot = 0; slot < kSlots; ++slot) {
    UIRect& tile = panel.allEndlessTreasureRewardItems[slot]->rewardItemBG->rect();
    // Stops a slide still under way from an earlier advance, which would pull against the new one.
    Tween::KillAll(tile.object());
    if (slot + 1 < kSlots) {
      // Offsets are relative to the tile's own slot: slot 0 starts at (444, 0), where slot 1 is,
      // and slot 1 at (0, -400), where slot 2 is.
      tile.SetAnchoredPosition(PlaceOf(slot + 1) - PlaceOf(slot));
      Tweens::AnchoredMove(tile, Vec2(0), kSeconds).Eased(Ease::InOutCubic);
    } else {
      // Nothing lies beyond the last slot to slide in from, so its prize grows from nothing, half
      // a slide later.
      tile.object().SetLocalScale(0);
      Tweens::Scale(tile.object(), 1, kSeconds).Eased(Ease::OutBack).Delayed(kSeconds / 2);
    }
  }
}

// From the slot before to this one.
void BuildArrow(Object& parent, int slot) {
  // A unit vector along the track. The slot before must exist, so this is not for slot 0.
  const Vec2 way = glm::normalize(PlaceOf(slot) - PlaceOf(slot - 1)),
             middle = (PlaceOf(slot) + PlaceOf(slot - 1)) / 2.0f;
  Object& arrow = Picture(Group(parent, "Arrow", At(middle.x, middle.y + 8, 92, 92)), "rewards/track-arrow").object();
  // The picture points right when unturned. From slot 1 to slot 2 the way is (0, -1), which gives
  // -90 degrees.
  arrow.SetLocalRotation(TurnAbout(kForward, glm::degrees(std::atan2(way.y, way.x))));
  // Sways along its own direction. The phase differs from arrow to arrow, so they do not move
  // together.
  arrow.Add<Sway>(Sway::Motion{.travel = way * 6.0f, .seconds = 1.2f, .phase = static_cast<float>(slot) * -0.15f});
}

}  // namespace

void BuildEndlessTreasurePanel(Object& canvas, MenuUIHandler& hub) {
  const Popup popup(canvas, "EndlessTreasurePanel", Entry("Endless_title"), {940, 1470}, Hue::Blue);
  hub.endlessTreasurePanel = popup.root;
  // Sits on the pop-up's root, and so is switched on and off with it.
  auto& panel = popup.root.Add<EndlessTreasurePanel>();
  panel.treasureShowData = EndlessTreasureData::Load();
  panel.currentActiveItemSprite = Sprite::Named(Theme::InHue("ui/button", Hue::Orange));
  panel.otherItemSprite = Sprite::Named(Theme::InHue("ui/button", Hue::Violet));
  panel.AddHoleHintSprite = Sprite::Named(SpriteOfHint(HintType::AddHoleHint));
  panel.MagnetHintSprite = Sprite::Named(SpriteOfHint(HintType::MagnetHint));
  panel.ShuffleHintSprite = Sprite::Named(SpriteOfHint(HintType::HammerHint));
  panel.CoinsSprite = Sprite::Named(SpriteOfHint(HintType::Coins));
  Blurb(popup.card, "Endless_blurb");

  // Shared by both groups, so that a position from PlaceOf means the same spot in either. The last
  // row is centred at 405 + 800 = 1205 and ends at 1383, within the card's 1470.
  constexpr Layout kFirstSlot = FromTop(0, 405, 0, 0);
  Object& track = Group(popup.card, "Track", kFirstSlot);
  // Made after the track, to lie above the tiles.
  Object& arrows = Group(popup.card, "Arrows", kFirstSlot);
  for (int slot = 0; slot < kSlots; ++slot) {
    // SlideOn looks tiles up by slot number, so the list must hold all kSlots of them in this
    // order.
    panel.allEndlessTreasureRewardItems.emplace_back(BuildSlot(track, panel, slot));
    if (slot > 0) BuildArrow(arrows, slot);
  }
  AnimateGrid(track);
  AnimateGrid(arrows);
  // SlideOn expects the prizes to have moved already when this fires, since it shows the tiles
  // with their new contents.
  panel.advanced.Subscribe(panel, [&panel] { SlideOn(panel); });
  popup.AddCloseButton("OnClick_CloseEndlessTreasureBtn").OnClick(hub, &MenuUIHandler::OnClick_CloseEndlessTreasureBtn);

  // Placed on the canvas beside the pop-up, so closing one does not hide the other.
  hub.endlessTreasureSuccessPanel = BuildItemsPrize(canvas, "EndlessTreasureSuccessPanel", panel, 312);
}

}  // namespace Boltrix3D
