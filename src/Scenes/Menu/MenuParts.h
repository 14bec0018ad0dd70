#pragma once

#include "Menu/Core/MenuUIHandler.h"

// The pages and panels of the menu scene, each built in a file of its own and wired to the hub.

namespace Boltrix3D {

class BottomBarHandler;

// Returns the attention mark of the free gift's button.
Object& BuildHomePage(Object& pages, MenuUIHandler& hub);
void BuildLevelPath(Object& page, MenuUIHandler& hub);
// `coin` is where flying coins land.
void BuildShopPage(Object& pages, MenuUIHandler& hub, Object& coin);
void BuildRewardPage(Object& pages, MenuUIHandler& hub);
// Returns the version line.
Label& BuildSettingPage(Object& pages, MenuUIHandler& hub);
BottomBarHandler& BuildTabBar(Object& canvas, MenuUIHandler& hub);

void BuildProfilePanel(Object& canvas, MenuUIHandler& hub);
void BuildDailyRewardPanel(Object& canvas, MenuUIHandler& hub);
void BuildTreasureBoxPanel(Object& canvas, MenuUIHandler& hub);
void BuildFreeGiftPanel(Object& canvas, MenuUIHandler& hub, Object& attentionMark);
void BuildEndlessTreasurePanel(Object& canvas, MenuUIHandler& hub);
void BuildPiggyBankPanel(Object& canvas, MenuUIHandler& hub, Object& coin);

}  // namespace Boltrix3D
