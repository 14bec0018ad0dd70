/*
 * Builds the daily reward pop-up and hands its parts to DailyRewardPanel, which runs it. The
 * reward table is loaded first, because it decides how many day cells there are and what they
 * show. Cells, claim buttons and the close button follow, and the panels are registered with the
 * menu's hub. The prize pop-up is made last, next to this one on the canvas.
 */
#include "Menu/DailyReward/DailyRewardPanel.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/MatchedCaptions.h"
#include "Scenes/Menu/LayoutAids.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"
#include "Scenes/Menu/PrizePopup.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

constexpr int kColumns = 3;
// Leaves gaps of 16 between columns and 12 between rows.
constexpr Vec2 kCellSize{280, 310}, kPitch{296, 322};
constexpr Color kClaimedTint = Color::Hex(0xa4a8bc);

std::string_view SpriteOf(const RewardItem& item) {
  // Coins come in three sizes: below 50 the ordinary hint picture, from 50 to 89 the medium one,
  // from 90 the large one.
  if (item.rewardType != HintType::Coins || item.rewardCount < 50) return SpriteOfHint(item.rewardType);
  return item.rewardCount < 90 ? "rewards/coins-medium" : "rewards/coins-large";
}

// The last day has a row to itself.
DailyBonusDayView& BuildDayCell(Object& grid, const DailyReward& reward, int index, bool isLast) {
  // Index 4 is column 1 of row 1. For the last day to be alone in its row, the table needs one day
  // more than a multiple of three: with 7 days, index 6 opens row 2.
  const int column = index % kColumns, row = index / kColumns;
  const float x = isLast ? 0 : static_cast<float>(column - 1) * kPitch.x;
  // As wide as three cells with their gaps: 280 + 2 * 296 = 872.
  const float width = isLast ? kCellSize.x + 2 * kPitch.x : kCellSize.x;
  Object& cell = Picture(grid, Theme::InHue("ui/button", isLast ? Hue::Purple : Hue::Blue),
                         At(x, static_cast<float>(row) * -kPitch.y, width, kCellSize.y))
                     .object();
  auto& view = cell.Add<DailyBonusDayView>();
  view.claimedColor = kClaimedTint;
  // Added before the contents, so that it lies behind them. The rays are its children and come and
  // go with it.
  view.currentDayMark = Picture(cell, Theme::InHue("ui/button", Hue::Orange)).object();
  // The last cell has a present on its left, so the rest moves 150 to the right.
  const float middle = isLast ? 150 : 0;
  Rays(*view.currentDayMark, At(middle, -8, 250, 250), kWhite);
  if (isLast) LivelyPicture(cell, "rewards/grand-present", At(-272, 14, 300, 218));
  NumberedText(cell, "Daily_day", reward.day, FromTop(middle, 50, 230, 56), Theme::kCaption.Sized(44));

  const std::vector<RewardItem> items = reward.Items();
  constexpr float kIconPitch = 180;
  // Centres the icons about `middle`: one sits on it, two sit 90 to either side. The exchange
  // below places an icon at the current x and then steps on by 180.
  for (float iconX = middle - kIconPitch * static_cast<float>(items.size() - 1) / 2; const RewardItem& item : items)
    view.rewardImage.emplace_back(RewardIcon(cell, SpriteOf(item),
                                             At(std::exchange(iconX, iconX + kIconPitch), 0, 156, 156),
                                             std::to_string(item.rewardCount)));
  // Comes last, to lie on top of the icons.
  view.claimedImage = Picture(cell, "rewards/claimed-stamp", {Anchor::kBottomRight, {-42, 60}, {104, 104}}).object();
  return view;
}

void BuildClaimButtons(Object& card, DailyRewardPanel& panel) {
  Object& row = Group(card, "Claims", FromBottom(0, 150, 0, 0));
  // The buttons are both made at the row's origin, and 442 is their width of 426 plus a gap of 16.
  row.Add<CentredRow>(442);
  panel.collectBtn = PillButton(row, "OnCollect", At(0, 0, 426, 156), Hue::Blue, "ui/icon-check", Entry("Win_claim"))
                         .OnClick(panel, &DailyRewardPanel::OnCollect);
  panel.collect2xButton =
      PillButton(row, "OnCollect2x", At(0, 0, 426, 156), Hue::Green, "ui/icon-video", Entry("Daily_double"))
          .OnClick(panel, &DailyRewardPanel::OnCollect2x);
  // Has to follow both assignments above, as it reads the buttons from the panel.
  MatchCaptions({panel.collectBtn, panel.collect2xButton});
  panel.claimedColor = kClaimedTint;
}

}  // namespace

void BuildDailyRewardPanel(Object& canvas, MenuUIHandler& hub) {
  const Popup popup(canvas, "DailyRewardPanel", Entry("Daily_title"), {980, 1450});
  hub.dailyRewardsPanel = popup.root;
  auto& panel = popup.root.Add<DailyRewardPanel>();
  panel.dailyRewards = DailyReward::LoadTable();
  panel.doubleClaimRunner = hub;
  // `collectBtn` is not set until BuildClaimButtons runs, so the condition must not be evaluated
  // before then. It holds the panel by reference.
  DailyBlurb(popup.card, "Daily_blurb", [&panel] { return !panel.collectBtn->interactable; });

  // A group without size serves as the origin of the cells. Row 0 is centred 385 below the card's
  // top, and with 7 days row 2 ends at 1184, above the claim buttons, which begin at 1222.
  Object& grid = Group(popup.card, "Days", FromTop(0, 385, 0, 0));
  const int days = static_cast<int>(panel.dailyRewards.size());
  // Views are added in the order of the table, so both lists share their index.
  for (int index = 0; index < days; ++index)
    panel.dailyBonusDayViews.emplace_back(BuildDayCell(grid, panel.dailyRewards[index], index, index == days - 1));
  AnimateGrid(grid);
  BuildClaimButtons(popup.card, panel);
  popup.AddCloseButton("OnClick_ClosePanelButton").OnClick(panel, &DailyRewardPanel::OnClick_ClosePanelButton);

  // A sibling of the pop-up, not a child, so it can show while the pop-up is switched off.
  hub.dailyRewardsSuccessPanel = BuildItemsPrize(canvas, "DailyRewardSuccessPanel", panel, 340);
}

}  // namespace Boltrix3D
