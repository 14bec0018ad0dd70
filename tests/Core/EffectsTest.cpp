/*
 * Plays the reward, coin and confetti effects on a test stage and checks where their icons and
 * particles are over time. The fixture gives each test a coin counter as the target; the tests
 * start an effect, let the driver run frames, and search the world for what the effect has
 * spawned. Several tests set the time scale to 0 to show which parts of an effect go on while the
 * game is paused.
 */
#include "Core/Effects/ParticleMover.h"
#include "Engine/Runtime/Time.h"
#include "Scenes/Kit/Celebrations.h"
#include "Support/StageTest.h"

namespace Boltrix3D {

namespace {

using namespace testing;

class EffectsTest : public StageTest {
 protected:
  void SetUp() override {
    OpenStage();
    coin = Kit::CoinBar(*canvas).coin;
  }

  // Icons are found by the name their objects carry, so renaming those objects in the effect would
  // make every list here empty. Depth is dropped, as only the place on the screen counts.
  static std::vector<Vec2> IconPositions() {
    std::vector<Vec2> positions;
    World::Root().Visit(false, [&](const Object& object) {
      if (object.name == "TreasureReward") positions.emplace_back(object.Position());
    });
    return positions;
  }
  static std::size_t EffectCount() { return World::Root().AllInChildren<ParticleSystem>().size(); }

  Ref<Object> coin;
};

TEST_F(EffectsTest, CoinsReachTheCounterWhilePausedAndAreCollectedAfterwards) {
  Time::SetScale(0);
  Kit::RewardFlightTo(*coin, {0, -300}).PlayParticle();
  // With the clock stopped the icons still fly and gather on the counter, but they stay there,
  // silent. Only once the scale is back at 1 are they removed, each with its sound.
  driver().Wait(2);
  EXPECT_THAT(IconPositions(), AllOf(SizeIs(10), Each(IsNear(Vec2(coin->Position())))));
  EXPECT_THAT(audio->played, IsEmpty());

  Time::SetScale(1);
  driver().Wait(0.5);
  EXPECT_THAT(IconPositions(), IsEmpty());
  EXPECT_THAT(audio->played, AllOf(SizeIs(10), Each("CollectReward")));
}

TEST_F(EffectsTest, EachRewardHasItsIconAndOnlyALoneHintIsNotScattered) {
  RewardAnimation& flight = Kit::RewardFlightTo(*coin);
  std::string made;
  // The prefab slots hold callables, so each gets one that notes its own name. After a reward is
  // played, made tells which slot built the icon.
  const auto icon = [&](const char* name) { return [&made, name](Object&) { made = name; }; };
  flight.coinImagePrefab = icon("coin");
  flight.addHoleHintImagePrefab = icon("hole");
  flight.magnetHintImagePrefab = icon("magnet");
  flight.shuffleHintImagePrefab = icon("other");
  using enum HintType;
  for (const auto& [type, name] : std::vector<std::pair<HintType, std::string>>{{AddHoleHint, "hole"},
                                                                                {MagnetHint, "magnet"},
                                                                                {HammerHint, "other"},
                                                                                {AddBucketHint, "other"},
                                                                                {None, "coin"}}) {
    // Goes through Instance instead of flight, so it also relies on the newly built animation
    // having registered itself there.
    RewardAnimation::Instance->PlayRewardAnimation(1, type);
    EXPECT_EQ(made, name);
    // The comparison works both ways: a coin must be moved off the origin, while a lone hint must
    // lie exactly on it.
    EXPECT_EQ(IconPositions().back() != Vec2(0), name == "coin");
  }
}

TEST_F(EffectsTest, TheCurvedFlightEndsOnTheCounterWhereverItStarts) {
  Time::SetScale(0);
  Kit::CurvedRewardFlightTo(*coin, {-200, -500}).PlayParticleAnother();
  Vec2 lastSeen{0};
  driver().WaitUntil(
      [&] {
        // Keeps the latest position for as long as an icon exists. When the list runs empty,
        // lastSeen holds where the last icon was just before it vanished.
        if (!IconPositions().empty()) lastSeen = IconPositions().back();
        return IconPositions().empty();
      },
      2);
  EXPECT_THAT(lastSeen, IsWithin(0.1f, Vec2(coin->Position())));
  // Unlike the straight flight above, this one is collected and heard while the clock still
  // stands.
  EXPECT_THAT(audio->played, SizeIs(10));
}

TEST_F(EffectsTest, TheMoverPullsHarderAsAParticleAges) {
  using enum ParticleMover::EasingType;
  struct Case {
    ParticleMover::EasingType easing;
    float age, pull;
  };
  // One motionless particle with a very long life: whatever moves it is the mover, and a single
  // frame hardly changes its age.
  ParticleSettings still;
  still.burst = 1;
  still.lifetime = {1000};
  still.speed = {0};
  for (const Case& c : {Case{one, 0, 0}, {one, 0.25f, 0.1f}, {two, 0.25f, 0.125f}, {three, 0.5f, 0.875f}}) {
    Object& effect = Object::Create("Effect");
    Particle& particle = effect.Add<ParticleSystem>(still).Particles()[0];
    // Ages the particle by cutting what is left of its life. An age of 0.25 leaves 750 of the 1000
    // seconds; with the target 6 units to the right, one step under the first easing must then
    // bring it to x = 0.1.
    particle.remainingLifetime *= 1 - c.age;
    auto& mover = effect.Add<ParticleMover>();
    mover.target = effect;
    mover.targetOffset = {6, 0, 0};
    mover.easingType = c.easing;
    mover.Init();
    driver().Step();
    EXPECT_NEAR(particle.position.x, c.pull, 1e-3f);
  }
}

TEST_F(EffectsTest, ABurstsCoinsArriveBeforeTheyFadeAndThenItIsGone) {
  Kit::CoinBurst(*canvas, *coin).PlayCoinAnimation();
  ParticleSystem& coins = *World::Find<ParticleSystem>();
  for (int frame = 0; frame < 150; ++frame, driver().Step()) {
    for (const Particle& particle : coins.Particles()) {
      // Only particles in their last tenth of a second are checked, since earlier ones may still
      // be on their way.
      if (particle.remainingLifetime > 0.1f) continue;
      ASSERT_THAT(Vec2(particle.position), IsWithin(0.3f, Vec2(coin->Position())));
    }
  }
  // The effect has removed itself by the end of this wait, so the coins reference must not be used
  // from here on.
  driver().Wait(0.6);
  EXPECT_EQ(EffectCount(), 0u);
}

TEST_F(EffectsTest, ConfettiPopsLeftThenRightAndNotOnceThePanelIsClosed) {
  Object& panel = Kit::Group(*canvas, "Panel");
  Kit::ConfettiPops(panel);
  driver().Wait(0.8);
  ASSERT_EQ(EffectCount(), 1u);
  EXPECT_THAT(Vec2(World::Find<ParticleSystem>()->object().Position()), IsNear(Vec2(-270, 480) / 192.0f));
  driver().Wait(0.3);
  EXPECT_EQ(EffectCount(), 2u);
  driver().Wait(3);
  EXPECT_EQ(EffectCount(), 0u);

  // Closing after 0.1 or 0.5 seconds comes before the first pop is due. WaitUntil returning false
  // means that two more seconds passed without one.
  for (const double secondsOpen : {0.1, 0.5}) {
    panel.SetActive(false);
    panel.SetActive(true);
    driver().Wait(secondsOpen);
    panel.SetActive(false);
    EXPECT_FALSE(driver().WaitUntil([] { return EffectCount() > 0; }, 2));
  }
}

}  // namespace

}  // namespace Boltrix3D
