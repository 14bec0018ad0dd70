/*
 * Builds the shop page as three shelves: the shopkeeper with the coin total, the offer of free
 * coins, and the player's stock of tools. Each shelf function gets the space above a board and
 * fills it from the lower edge. The middle shelf holds both the offer and a hoard of treasure, of
 * which one shows at a time. The ShopPanel comes last because it takes the offer's root and
 * handles its button.
 */
#include "Core/PlayerData.h"
#include "Menu/UI/ShopPanel.h"
#include "Menu/UI/StockLabel.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Menu/LayoutAids.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"
#include "Scenes/Shared/FreeCoinsOffer.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

// Returns the space above the board.
Object& Shelf(Object& body, float heightShare, float height) {
  Object& space = Group(body, "Shelf", AtHeight(heightShare, 1000, height));
  Picture(space, "menu/shelf", FromBottom(0, -26, 1020, 100));
  return space;
}

// Returns the coin total.
Label& BuildShopkeeper(Object& shelf) {
  Picture(shelf, "brand/mascot", FromBottom(-320, 200, 324, 400));
  Object& sign = Picture(shelf, "ui/card", FromBottom(170, 205, 620, 400)).object();
  Picture(sign, "ui/coin-bag", FromTop(-180, 125, 180, 180));
  Text(sign, Entry("Shop_your_coins"), FromTop(90, 78, 350, 56), kInkText);
  Text(sign, Entry("Shop_how_to_earn"), FromTop(0, 278, 540, 110), Theme::kBody.Sized(40));
  return Text(sign, "0", FromTop(90, 160, 350, 104), Theme::kGold);
}

// Stands where the offer would, while ads are off.
Object& BuildHoard(Object& shelf) {
  Object& hoard = Group(shelf, "Hoard");
  Picture(hoard, "rewards/chest-open-wood", FromBottom(-300, 150, 300, 318));
  Picture(hoard, "ui/coin-pile", FromBottom(10, 150, 330, 330));
  Picture(hoard, "panels/trophy", FromBottom(310, 150, 300, 300));
  return hoard;
}

void BuildToolRack(Object& shelf) {
  Text(shelf, Entry("Shop_your_tools"), FromTop(0, 30, 800, 70));
  Object& rack = Group(shelf, "Tools");
  // Centres run from -360 in steps of 240 to 360, so four tiles of 212 fill the shelf's 1000 units
  // with gaps of 28. A fifth would need a smaller pitch.
  for (float x = -360; const HintType type :
                       {HintType::AddHoleHint, HintType::MagnetHint, HintType::HammerHint, HintType::AddBucketHint}) {
    Object& tile = Picture(rack, Theme::InHue("ui/button", Hue::White), FromBottom(x, 112, 212, 220)).object();
    // The icon gets an empty caption because StockLabel is put on its first child instead. This
    // needs RewardIcon to create that child, and StockOf to return a stock for each type listed,
    // as both results are dereferenced unchecked.
    RewardIcon(tile, SpriteOfHint(type), At(0, 22, 156, 156), "")
        .object()
        .FirstChild()
        ->Add<StockLabel>(*PlayerData::StockOf(type));
    x += 240;
  }
  AnimateOneByOne(rack);
}

}  // namespace

void BuildShopPage(Object& pages, MenuUIHandler& hub, Object& coin) {
  const WallPage page(pages, "ShopPage", Entry("Game_shop_title"), Hue::Green, Color::Hex(0xffd79a),
                      Color::Hex(0xf09a4e));
  hub.shopPanel = page.root.Require<UIRect>();
  Picture(page.wall, "panels/shop-awning", {Anchor::kTopEdge, {0, -105}, {0, 230}});
  hub.shopCoinText = BuildShopkeeper(Shelf(page.body, 0.835f, 420));

  Object& middle = Shelf(page.body, 0.495f, 340);
  const FreeCoinsOffer offer = BuildFreeCoinsOffer(middle, FromBottom(0, 160, 920, 330));
  // Sits on the shelf and not on the hoard, which it switches off and on. Hiding the offer's root
  // is thus enough to bring the hoard out.
  middle.Add<ShownUnless>(BuildHoard(middle), offer.root);
  BuildToolRack(Shelf(page.body, 0.195f, 310));

  auto& shop = page.root.Add<ShopPanel>();
  shop.watchAdOffer = offer.root;
  shop.rewardAnimation = CurvedRewardFlightTo(coin, {-250, -80});
  offer.watchAd.OnClick(shop, &ShopPanel::OnClick_WatchAdToGetCoinBtn);
}

}  // namespace Boltrix3D
