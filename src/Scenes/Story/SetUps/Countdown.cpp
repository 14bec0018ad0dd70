// The countdown, with its bar and its bomb.

#include "Engine/Tween/Tweens.h"
#include "Scenes/Kit/Widgets.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Countdown/TimerFill.h"

namespace Boltrix3D::Story {

using namespace Kit;

namespace {

// Draw order is call order here: the backing first, then the fill, then the faint highlight, with
// the clock and label last. Only the fill and the label are handed to the timer.
void AddBar(Object& hud, TimerFill& timer) {
  Object& bar = Group(hud, "Countdown", FromTop(20, 76, 500, 72));
  Capsule(bar, Color::Hex(0x0d1030, 0.85f));
  timer.fillImage = Capsule(bar, kWhite, {.size = {-14, -14}});
  Capsule(bar, kWhite.WithAlpha(0.13f), FromTop(0, 20, 440, 14));
  Picture(bar, "story/clock", {Anchor::kLeft, {-8, 4}, {100, 108}});
  timer.timerText = Text(bar, "", {}, Theme::kCaption.Sized(50));
  timer.fullColor = Color::Hex(0x45d654);
  timer.halfColor = Color::Hex(0xffd21f);
  timer.lowColor = Color::Hex(0xff5a5a);
}

// The idle pulse and the fuse would outlive the danger, so a rescue hides the spark and kills the
// bomb's tweens.
Object& AddBomb(Setting& setting, Vec2 ground) {
  Object& bomb =
      Cutout(setting.level, "story/bomb", {.at = ground, .order = Order::kHazard, .pivot = Vec2(108, 256)}).object();
  Object& spark = Flipbook(bomb, "story/fuse-spark", 2, 12, false, {.at = {98, 226}, .order = Order::kHazard}).object();
  Tweens::Scale(bomb, Vec3(1.07f, 0.95f, 1), 0.5f).Eased(Ease::InOutSine).BackAndForth();
  setting.character.rescue.escaped.Subscribe(bomb, [&bomb, &spark] {
    spark.SetActive(false);
    Tween::KillAll(bomb);
  });
  return bomb;
}

}  // namespace

// AddLiquid must have run before this for `tankLiquid` to be set; otherwise the character gets a
// blast instead of a splash.
void AddCountdown(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "seconds", "bomb"});
  auto& timer = setting.level.Add<TimerFill>();
  timer.timer = data["seconds"].Number(1);
  timer.player3D = setting.character.body;
  // A splash is too small to hide the character for as long as a blast does.
  if (setting.tankLiquid) timer.delayBeforeFail += std::exchange(timer.delayBeforePlayerRemove, 0);
  // The delay is read after the exchange above, so in a tank KnockOut gets 0 and the time taken
  // from it is already part of `delayBeforeFail`.
  const Template burst = setting.tankLiquid ? Splash(*setting.tankLiquid, kFullTank) : Blast();
  timer.effect = setting.character.KnockOut(timer.delayBeforePlayerRemove, burst);
  setting.character.rescue.escaped.Subscribe(timer, &TimerFill::StopTimer);
  AddBar(setting.hud, timer);

  const auto place = data.Find("bomb");
  if (!place) return;
  // With the feet at {0, -200} and the bomb at {300, -200} this is {300, 110}: level with the
  // bomb, but 110 above the ground.
  const Vec2 fromCharacter = place->Pair() - setting.character.feet + Vec2(0, 110);
  // The captures are evaluated before the assignment, so `knockOut` holds the earlier effect and
  // not this lambda, and the bomb is built now rather than when the time is up.
  timer.effect = [knockOut = timer.effect, bomb = Ref(AddBomb(setting, place->Pair())), fromCharacter](Object& effect) {
    knockOut(effect);
    Explosion(effect, fromCharacter, 2);
    bomb->SetActive(false);
  };
}

}  // namespace Boltrix3D::Story
