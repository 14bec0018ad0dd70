#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "Core/PlayerData.h"
#include "Core/SceneNames.h"
#include "Support/GameTest.h"
#include "driver/Commands.h"

namespace Boltrix3D {

namespace {

using ClickTest = GameTest;

// How often a click was heard since the last look.
int ClicksHeard(Driver& driver) {
  const nlohmann::ordered_json state = RunCommand(driver, "state");
  int clicks = 0;
  for (const auto& sound : state.at("sounds")) clicks += sound == "ButtonClick";
  return clicks;
}

// "+" is the coin bar's, which shares its name with the shop's tab and lies above it; of other names that two
// buttons share, the lower is pressed.
void Press(Driver& driver, const std::string& word) {
  const bool plus = word == "+";
  const std::string name = plus ? "OnClick_ShopBtn" : word;
  std::optional<Vec2> chosen;
  for (const ButtonSighting& button : PressableButtons())
    if (button.name == name && (!chosen || (button.centre.y < chosen->y) == plus)) chosen = button.centre;
  if (!chosen) throw std::runtime_error(fmt::format("{} cannot be pressed", word));
  driver.Tap(*chosen);
}

TEST_F(ClickTest, EveryPressOfEveryButtonIsHeardAsOneClick) {
  // Buttons in the order pressed; "switches" stands for each of the three settings switches, pressed twice so that
  // it is heard going off and on.
  const struct Round {
    int level, storyLevel;
    const char* presses;
  } kRounds[] = {
      {21, 0,
       "OnClick_SettingBtn switches OnClick_HomeBtn + OnClick_HomeBtn OnClick_ShopBtn OnClick_RewardBtn "
       "OnClick_HomeBtn OnClick_ProfileBtn FrameTab AvatarTab OnClickEdit OnClickSave OnClick_ProfileBtn "
       "OnClickCloseProfilePanel OnClick_DailyRewardBtn OnCollect2x OnClick_GetItButton OnClick_DailyRewardBtn "
       "OnClick_ClosePanelButton OnClick_OpenEndlessTreasureBtn OnClick_CollectButton OnClick_GetItButton "
       "OnClick_CloseEndlessTreasureBtn OnClick_PlayBtn EnableShopPanel OnClick_CloseShopPanel OnClick_PauseBtn "
       "switches OnClick_PauseBtnClose"},
      {10, 1, "PlayStoryLevelClicked OnClick_PauseBtn switches OnClick_PauseBtnClose"},
  };
  for (const auto& [level, storyLevel, presses] : kRounds) {
    Launch();
    PlayerData::CurrentLevel.Set(level);
    PlayerData::CurrentStoryLevel.Set(storyLevel);
    EnterScene(SceneName::kMenu);
    driver().Wait(0.6);
    ClicksHeard(driver());
    std::vector<std::string> buttons;
    std::istringstream words(presses);
    for (std::string word; words >> word;) {
      if (word != "switches")
        buttons.push_back(word);
      else
        for (const char* toggle : {"OnClick_SoundBtn", "OnClick_MusicBtn", "OnClick_VibrateBtn"})
          buttons.insert(buttons.end(), 2, toggle);
    }
    for (std::size_t step = 0; step < buttons.size(); ++step) {
      Press(driver(), buttons[step]);
      // Long enough for a page, a panel, an ad and its reward, or a scene to be there for the next press.
      driver().Wait(2);
      EXPECT_EQ(ClicksHeard(driver()), 1) << "press " << step << ", " << buttons[step] << ", level " << level;
    }
  }
}

}  // namespace

}  // namespace Boltrix3D
