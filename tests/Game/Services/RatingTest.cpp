/*
 * Tests the two ways to a rating: the review dialog that the store offers inside the app, and the
 * panel that opens the store page and pays coins on return. PatientStore stands in for both the
 * review service and the link opener; it keeps the callbacks it receives, so a test decides when
 * and what the store answers. A review first needs an answered request, then a launch, and counts
 * as done when the launch has finished. Most answers are followed by a step before the outcome is
 * read.
 */
#include "Core/ActionManager.h"
#include "Core/PlayerData.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Runtime/Host.h"
#include "Game/Services/InAppReviewHandler.h"
#include "Platform/LinkOpener.h"
#include "Platform/PreferenceStore.h"
#include "Platform/StoreReview.h"
#include "Scenes/Game/RatePanel.h"
#include "Support/StageTest.h"
#include "Support/TextLines.h"
#include "driver/ReadingProbe.h"

namespace Boltrix3D {

namespace {

using namespace testing;
using Type = WindowEvent::Type;

// A phone's store, which answers when the test does.
struct PatientStore : StoreReview, LinkOpener {
  // Callbacks stay here after use, so the size counts every request made so far.
  std::vector<std::function<void(ReviewInfo)>> requests;
  std::string launchedWith;
  std::function<void()> finishLaunch;
  std::vector<std::string> opened;

  void RequestFlow(std::function<void(ReviewInfo)> answered) override { requests.push_back(answered); }
  void LaunchFlow(const ReviewInfo& info, std::function<void()> finished) override {
    launchedWith = info.token;
    finishLaunch = finished;
  }
  bool Open(const std::string& link) override {
    opened.push_back(link);
    return true;
  }
};

class RatingTest : public StageTest {
 protected:
  void AdjustServices(Services& services) override {
    services.review = store;
    services.links = store;
  }
  Object& OpenRatePanel() {
    Object& panel = BuildRatePanel(*canvas, Kit::CoinBar(*canvas).coin);
    panel.SetActive(true);
    driver().Wait(0.4);
    return panel;
  }
  void LeaveAndReturn() {
    // The order is that of a phone: focus goes before the app enters the background and comes back
    // after it returns to the foreground.
    for (const Type type : {Type::FocusLost, Type::Background, Type::Foreground, Type::FocusGained})
      driver().Send({type});
  }

  // One object serves as both services, and the test keeps its own share to answer requests and
  // read the opened links.
  const std::shared_ptr<PatientStore> store = std::make_shared<PatientStore>();
};

TEST_F(RatingTest, TheStoreIsAskedAgainAfterAnErrorButNeverAfterItsDialog) {
  std::vector<GamePanels> panels;
  ActionManager::EnableGamePanelAction.Subscribe(*canvas, [&](GamePanels panel) { panels.push_back(panel); });
  auto& handler = canvas->Add<InAppReviewHandler>();
  handler.OpenInAppReview();
  // The first request is still unanswered, so this call must not send another.
  handler.OpenInAppReview();
  ASSERT_THAT(store->requests, SizeIs(1));
  store->requests[0]({.error = ReviewError::NotAvailable});
  driver().Step();

  handler.OpenInAppReview();
  ASSERT_THAT(store->requests, SizeIs(2));
  store->requests[1]({.token = "leave"});
  driver().Step();
  ASSERT_EQ(store->launchedWith, "leave");
  // Launching the dialog is not enough to mark the review as done; that waits for the store to
  // report the end.
  EXPECT_FALSE(PlayerData::IsReviewPopupOpened.IsOn());
  store->finishLaunch();
  driver().Step();
  EXPECT_TRUE(PlayerData::IsReviewPopupOpened.IsOn());

  handler.OpenInAppReview();
  EXPECT_THAT(store->requests, SizeIs(2));
  // Four calls, one of them answered with an error, ask for the rate panel once in all.
  EXPECT_THAT(panels, ElementsAre(GamePanels::RatePanel));
}

// The plea on the button is long in some languages: it breaks over even lines rather than shrink, so that it reads
// at one size in all of them.
TEST_F(RatingTest, ThePleaOnTheButtonBreaksEvenlyAtOneSizeInEveryLanguage) {
  Object& panel = OpenRatePanel();
  Button& button = *panel.GetInChildren<Button>();
  ASSERT_EQ(button.object().name, "OnReviewButtonClicked");
  Label& caption = *button.object().GetInChildren<Label>();
  std::map<std::string, float> sizes;
  for (const std::string& locale : Localization::Locales()) {
    Localization::SelectLocale(locale);
    driver().Step();
    // The size is recorded for each locale and compared after the loop, since the reference,
    // English, may not come first.
    sizes[locale] = ReferenceSizeOf(caption);
    EXPECT_GE(EvennessOfLines(caption.CurrentLayout()), 0.6f) << locale;
    EXPECT_THAT(HardToReadTexts(), IsEmpty()) << locale;
  }
  EXPECT_THAT(sizes, Each(Pair(_, FloatEq(sizes.at("en")))));
}

TEST_F(RatingTest, AnAnswerAfterTheSceneWasLeftIsIgnored) {
  canvas->Add<InAppReviewHandler>().OpenInAppReview();
  // The handler is destroyed while its request is pending, but the store still holds the callback
  // and calls it below. The empty token shows that no dialog was launched.
  canvas->DestroyNow();
  driver().Step();
  store->requests.at(0)({.token = "leave"});
  driver().Step();
  EXPECT_EQ(store->launchedWith, "");
}

TEST_F(RatingTest, OnlyTheFirstReturnFromTheStorePagePays) {
  const Object& unvisited = OpenRatePanel();
  // Coming back without having pressed the button closes the panel but leaves the 300 coins as
  // they were.
  LeaveAndReturn();
  EXPECT_FALSE(unvisited.IsActive());
  EXPECT_EQ(PlayerData::CurrentPlayerCoins.Get(), 300);

  // The first pass visits the store and raises 300 coins to 315. The second finds the reward
  // already taken: the panel shows its other text, and the same visit leaves 315.
  for (const bool rewarded : {false, true}) {
    const Object& panel = OpenRatePanel();
    EXPECT_EQ(IsShown("Enjoying the game? Leave us a review!"), rewarded);
    driver().Press("OnReviewButtonClicked");
    LeaveAndReturn();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(PlayerData::CurrentPlayerCoins.Get(), 315);
    // The mark of a visit must be cleared on return, or a later return without a visit could count
    // as one.
    EXPECT_FALSE(Host::Preferences().HasKey("WentToReview"));
  }
  EXPECT_THAT(store->opened,
              AllOf(SizeIs(2), Each(EndsWith("/store/apps/details?id=" + Host::services().settings.applicationId))));
}

TEST_F(RatingTest, BothFormsOfThePanelFitInEveryLanguage) {
  OpenRatePanel();
  // Setting the stored flag by hand gives the second panel its rewarded form. The first is not
  // closed, so the loop measures both forms together.
  Host::Preferences().SetInt("HasReceivedReviewReward", 1);
  OpenRatePanel();
  for (const std::string& code : Localization::Locales()) {
    Localization::SelectLocale(code);
    EXPECT_THAT(OverflowingTexts(), IsEmpty()) << code;
  }
}

}  // namespace

}  // namespace Boltrix3D
