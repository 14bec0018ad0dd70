#include "Scenes/Shared/WinPanelLook.h"

#include <fmt/core.h>

#include "Ads/AdsManager.h"
#include "Core/UI/ShownAlong.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/IconAndCaption.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

bool AdsAreOn() { return AdsManager::instance->IsCurrentPlaterformAdsEnabled(); }

// Without ads there is no multiplier, and the card is the shorter for it.
Vec2 CardSize() { return {860, AdsAreOn() ? 1240 : 830}; }

void AddMultiplierBar(Object& card, WinPanel& panel) {
  constexpr std::pair<int, Hue> kSlots[] = {
      {2, Hue::Green}, {3, Hue::Yellow}, {5, Hue::Red}, {3, Hue::Yellow}, {2, Hue::Green}};
  constexpr float kPitch = 148;
  Object& bar = Group(card, "MultiplierBar", FromTop(0, 660, 5 * kPitch, 130));
  for (float x = -2 * kPitch; const auto& [factor, hue] : kSlots) {
    Object& slot = Group(bar, "Slot", At(x, 0, kPitch, 128));
    Picture(slot, "ui/rounded", At(0, 4, kPitch + 8, 132), Theme::kInk).borderScale = 1.5f;
    Picture(slot, Theme::InHue("ui/button", hue));
    Text(slot, fmt::format("×{}", factor), At(0, 10, 120, 80), Theme::kCaption.Sized(54).Outlined(Theme::InkOn(hue)));
    panel.multiplierButtons.push_back({slot.Require<UIRect>(), factor});
    x += kPitch;
  }
  panel.multiplierPanel = bar;
  panel.indicator = Picture(bar, "panels/pointer", {Anchor::kCentre, {0, -70}, {72, 58}, {0.5f, 0.9f}}).rect();
  // Quickest over the best prize.
  panel.speedCurve = Curve({{0, 0.55f}, {0.5f, 0.85f}, {1, 0.55f}});
}

void AddClaimButtons(Object& card, WinPanel& panel) {
  Object& holder = Group(card, "Pulse", FromBottom(0, 350, 600, 170));
  panel.watchAdClaimBtn = PillButton(holder, "OnClick_WatchAdClaimBtn", At(0, 0, 600, 170), Hue::Green, "", "")
                              .OnClick(panel, &WinPanel::OnClick_WatchAdClaimBtn);
  Object& button = panel.watchAdClaimBtn->object();
  const TextStyle style = Theme::kCaption.Sized(68).Outlined(Theme::InkOn(Hue::Green));
  UIRect& icon = Picture(button, "ui/icon-video", At(0, 10, 100, 100)).rect();
  Label& get = Text(button, Entry("Win_get"), At(0, 10, 300, 100), style);
  panel.coinMultiplierText = Text(button, "", At(0, 10, 220, 100), style);
  button.Add<IconAndCaption>(icon, std::vector{Ref(get), panel.coinMultiplierText});

  panel.claimBtn =
      PillButton(card, "OnClick_ClaimBtn", FromBottom(0, 160, 440, 140), Hue::Blue, "ui/coin", Entry("Win_claim"))
          .OnClick(panel, &WinPanel::OnClick_ClaimBtn);
}

// The trophy takes the place of the claims. A plain claim takes the multiplier bar away with them, and the trophy
// stands large in all their room; a claim through an ad keeps the bar in sight, and the trophy stands smaller in the
// room between the bar's pointer and the card's lower edge, where the next level's button straddles it.
class TrophyPlace : public Component {
 public:
  explicit TrophyPlace(Object& bar) : bar_(bar) {}

 private:
  struct Place {
    float side, bottom;  // above the card's lower edge
  };
  static constexpr Place kAlone{480, 70}, kUnderBar{360, 76};

  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    const auto [side, bottom] = bar_->IsActiveSelf() ? kUnderBar : kAlone;
    UIRect& rect = object().Require<UIRect>();
    if (rect.Size().x == side) return;
    rect.SetSize(Vec2(side));
    rect.SetAnchoredPosition({0, bottom + side / 2});
  }

  Ref<Object> bar_;
};

Object& AddTrophy(Object& card, Object& bar) {
  Object& holder = Group(card, "Trophy", FromBottom(0, 160, 180, 180));
  holder.SetActive(false);
  Picture(holder, "panels/trophy");
  if (AdsAreOn()) holder.Add<TrophyPlace>(bar);
  AnimateOneByOne(holder);
  return holder;
}

}  // namespace

CoinBar CoinBarOver(const Popup& popup) {
  // Beside the panel and not in it: the panel grows in from the middle of the screen, and a bar inside would come
  // along, beside the header's and then past the top edge. Beside it, the bar shows where it rests, over the header's.
  Object& balance = SafeGroup(*popup.root.Parent(), popup.root.name + "Balance");
  balance.SetActive(false);
  popup.root.Add<ShownAlong>().companion = balance;
  Object& holder = Group(balance, "Backing", kCoinBarInLevel);
  // Taller and longer than the bar itself, to cover the rim of the header's "+" as well, which stands out beyond it.
  Capsule(holder, Theme::kInk, {Anchor::kFill, {20, -3}, {-16, -12}});
  return CoinBar(holder, {});
}

WinPanelLook::WinPanelLook(Object& canvas)
    : Popup(canvas, "WinPanel", Entry("Win_title"), CardSize()), coinBar(CoinBarOver(*this)) {
  Rays(root, At(0, 250, 1500, 1500), Color::Hex(0xffe9a0, 0.35f));
  card.SetParent(&root);  // in front of the rays
  ConfettiShower(root);
}

void WinPanelLook::Wire(WinPanel& panel) const {
  Rays(card, FromTop(0, 300, 520, 520));
  Picture(card, "ui/coin-pile", FromTop(0, 290, 340, 340));
  panel.rewardText = Text(Group(card, "Reward", FromTop(0, 505, 400, 130)), "", {}, Theme::kGold.Sized(112));
  AddMultiplierBar(card, panel);
  AddClaimButtons(card, panel);
  AnimateContents(card);
  panel.paidMark = AddTrophy(card, *panel.multiplierPanel);
  panel.rewardAnimation = RewardFlightTo(coinBar.coin, {0, CardSize().y / 2 - 300});
}

}  // namespace Boltrix3D
