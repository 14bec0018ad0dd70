/*
 * Builds the row of four hint buttons at the foot of the screen and the pop-up that sells a hint.
 * Both are driven by the one table kHints, so a hint's icon, price and texts are changed in one
 * place. The bar leaves its buttons, badges and locks in the hub's allHintBtnData, and the pop-up
 * its offers in allHintsData. BuildHintBar needs hub.hintHandlerRef to be set beforehand.
 */
#include "Scenes/Game/HintBar.h"

#include "Core/UI/Sway.h"
#include "Game/Hint/AddHintPanel.h"
#include "Game/Hint/GamePanelHandler.h"
#include "Game/Hint/HintHandler.h"
#include "Scenes/Game/GamePopup.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/MatchedCaptions.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

struct Hint {
  HintType type;
  // Which of the hub's members receives the button, so that one loop can fill four different
  // fields.
  Ref<Button> GameUIHandler::*button;
  const char *handler, *icon;
  int price;
  const char* entry;  // of its name; that of its description adds "_about"
};

// From left to right.
constexpr Hint kHints[] = {
    {HintType::AddHoleHint, &GameUIHandler::holeHintBtn, "OnClick_HoleHintButton", "ui/hint-hole", 100, "Hint_hole"},
    {HintType::MagnetHint, &GameUIHandler::magnetHintBtn, "OnClick_MagnetHintButton", "ui/hint-magnet", 150,
     "Hint_magnet"},
    {HintType::HammerHint, &GameUIHandler::hammerHintBtn, "OnClick_HammerHintButton", "ui/hint-hammer", 150,
     "Hint_hammer"},
    {HintType::AddBucketHint, &GameUIHandler::bucketHintBtn, "OnClick_AddBucketButton", "ui/hint-box", 200,
     "Hint_box"}};

// Buttons 190 wide at a pitch of 224 stand 34 apart.
constexpr float kPitch = 224;
constexpr Vec2 kButtonSize{190, kHintButtonHeight};

// The plus is made after the count and so covers it while both are active. Both are handed to
// `counters` together with the hint's type; the badge is returned so that Lock can hide it whole.
Object& AddBadge(Object& button, HintType type, GamePanelHandler& counters) {
  Object& badge = Picture(button, "ui/badge-red", {Anchor::kTopRight, {-14, -14}, {76, 76}}).object();
  Label& count = Text(badge, "", At(0, 2, 54, 56), {.size = 42});
  Object& plus = Picture(badge, "ui/badge-green").object();
  Picture(plus, "ui/icon-plus", At(0, 1, 38, 38));
  counters.counters.push_back({type, count, plus});
  return badge;
}

// Hides the icon and the badge and lays a grey face with a faint icon and a padlock over the
// button. The caption hangs on the button and not on the grey face, so undoing the lock means
// hiding lockImage and levelIndexBarText separately, and setting `interactable` again.
void Lock(HintBtnData& data, const char* icon, int unlockLevel) {
  Object& button = data.hintBtn->object();
  data.hintBtn->interactable = false;
  data.middleHintImage->SetActive(false);
  data.countBarImage->SetActive(false);
  data.lockImage = Picture(button, Theme::InHue("ui/button", Hue::Grey)).object();
  Picture(*data.lockImage, icon, At(0, 12, 136, 136), Theme::kInk.WithAlpha(0.2f));
  Picture(*data.lockImage, "ui/icon-lock", At(0, 30, 76, 76));
  Label& caption = Text(button, Entry(fmt::format("Hint_from_level_{}", unlockLevel)), At(0, -34, 176, 56),
                        Theme::kCaption.Sized(38).Outlined(Theme::InkOn(Hue::Grey)));
  data.levelIndexBarText = caption.object();
}

// Rays behind the hammer's button, and a line that says what to do next.
Object& AddHammerSelection(Object& bar, float x) {
  Object& selection = Group(bar, "HammerSelection");
  selection.SetActive(false);
  Rays(selection, At(x, 6, 400, 400));
  Picture(selection, "ui/rounded", At(x, 1, kButtonSize.x + 18, kButtonSize.y + 12), Color::Hex(0xffe04a)).borderScale =
      1.7f;
  Object& prompt = Capsule(selection, Theme::kInk.WithAlpha(0.85f), At(0, 162, 680, 76)).object();
  prompt.Add<Sway>(Sway::Motion{.travel = {0, 6}, .seconds = 1.2f});
  Text(prompt, Entry("Hint_hammer_prompt"), {.size = {-60, -16}}, {.size = 40});
  return selection;
}

}  // namespace

void BuildHintBar(Object& hud, GameUIHandler& hub) {
  // Placed by its centre, so half a button's height is taken off to bring the top edge to
  // kHintBarReach.
  Object& bar = Group(hud, "HintBar", FromBottom(0, kHintBarReach - kButtonSize.y / 2, 4 * kPitch, kButtonSize.y));
  hub.hintCounters = bar.Add<GamePanelHandler>();
  // Made before the buttons, so that the rays lie behind them. Half a pitch, 112, is the centre of
  // the third button: if the hammer moves within kHints, this must move too.
  hub.hintHandlerRef->hammerSelectionFX = AddHammerSelection(bar, kPitch / 2);

  // Four centres around the middle of the bar: -336, -112, 112 and 336.
  for (float x = -1.5f * kPitch; const Hint& hint : kHints) {
    Button& button = BareButton(bar, hint.handler, At(x, 0, kButtonSize.x, kButtonSize.y));
    hub.*hint.button = button;
    // The image sits on the button's own object, so `face` is that same object and not a child.
    Object& face = button.object().Add<Image>(Sprite::Named(Theme::InHue("ui/button", Hue::Violet))).object();
    Object& icon = Picture(face, hint.icon, At(0, 12, 146, 146)).object();
    hub.allHintBtnData.push_back({hint.type, button, AddBadge(face, hint.type, *hub.hintCounters), icon});
    // Good only until the next push_back, which may move the entries; it is not kept beyond this
    // turn of the loop.
    HintBtnData& data = hub.allHintBtnData.back();
    // A hint that unlocks at level 1 is never locked. Any other starts locked here, whatever level
    // the player has reached.
    if (const int level = GameUIHandler::UnlockLevelOf(hint.type); level > 1) Lock(data, hint.icon, level);
    x += kPitch;
  }
  // A two-digit level shrinks its caption, and the row should still read as one.
  std::vector<Ref<Label>> lockCaptions;
  // Hints without a lock have no caption, and their levelIndexBarText is empty.
  for (const HintBtnData& data : hub.allHintBtnData)
    if (data.levelIndexBarText) lockCaptions.emplace_back(data.levelIndexBarText->Require<Label>());
  MatchCaptions(bar, lockCaptions);

  // It does nothing, so it stays hidden.
  hub.shuffleHintBtn = BareButton(bar, "OnClick_ShuffleHintButton", {});
  hub.shuffleHintBtn->object().SetActive(false);
}

// One pop-up serves all four hints: the title, description and price start out empty, and the
// first hint's icon only fills the picture until an offer is chosen. The offer keeps references to
// these parts along with the data of each hint.
void BuildHintOffer(Object& canvas, GameUIHandler& hub) {
  const GamePopup popup(canvas, hub, "HintOffer", "", 930, Hue::Violet);
  auto& offer = popup.root.Add<AddHintPanel>();
  offer.gameUIHandlerRef = hub;
  offer.hintTitleText = popup.title;
  for (const Hint& hint : kHints)
    offer.allHintsData.push_back(
        {hint.type, Sprite::Named(hint.icon), hint.price, hint.entry, std::string(hint.entry) + "_about"});

  Rays(popup.card, FromTop(0, 300, 500, 500));
  offer.hintImage = Picture(Group(popup.card, "Hint", FromTop(0, 300, 290, 290)), kHints[0].icon);
  offer.hintImage->object().Add<Sway>(Sway::Motion{.tilt = 6});
  offer.descriptionText = Text(popup.card, "", FromTop(0, 560, 700, 180), Theme::kBody);
  Button& buy = PillButton(popup.card, "OnClickPurchaseBtn", GamePopup::ButtonBesideAd(), Hue::Orange, "ui/coin", "")
                    .OnClick(offer, &AddHintPanel::OnClickPurchaseBtn);
  // The price is the pill's own caption, created empty above.
  offer.hintPriceText = buy.object().GetInChildren<Label>();
  Button& watch = popup.AddAdButton("OnClickPurchaseBucketWithAdButton")
                      .OnClick(offer, &AddHintPanel::OnClickPurchaseBucketWithAdButton);
  offer.watchAdBtn = watch.object();
  // Keeps the price and the caption of the ad button at one size, though their lengths differ.
  MatchCaptions({buy, watch});
  popup.AddCloseButton("OnClickCloseButton").OnClick(offer, &AddHintPanel::OnClickCloseButton);
  AnimateContents(popup.card);

  hub.addHintPanelRef = offer;
  hub.addBucketPanel = popup.root;
}

}  // namespace Boltrix3D
