/*
 * Puts a character together from separate drawings and moves them by formula. Each row of the mood
 * table becomes an animator state whose closure sets the face and lets the rig pose its parts for
 * the time given. All states share one rig, so the arms can glide from one mood's angle to the
 * next, and the extras of the previous mood are hidden as soon as another is shown.
 */
#include "Scenes/Story/Puppet.h"

#include <numbers>

#include "Engine/Render/SortingGroup.h"
#include "Engine/Runtime/Time.h"

namespace Boltrix3D::Story {

namespace {

// The values after `kNothing` are indices into `Rig::extras`. `kNothing` has to stay first and
// `kExtraCount` last, as the loop in `ShowExtra` runs between them.
enum Extra { kNothing, kSweat, kAlarm, kShield, kBalloons, kStars, kExtraCount };

// Angles are degrees, and each swings by the amount after it, `pace` times a second.
struct Mood {
  const char *state, *parameter, *face;
  float pace;
  float arms, armSwing;
  float legSwing = 0, head = 0, headSwing = 0;
  Vec2 shift{0};  // of the whole body, each way
  Extra extra = kNothing;
  bool flails = false;  // the arms swing against each other
};

constexpr Mood kMoods[] = {
    {"Idle", nullptr, "calm", 0.7f, 18, 4, 0, 0, 2, {0, 2}},
    {"Out", nullptr, "out", 1.5f, 60, 10, 8, 12, 6, {0, 0}, kStars},
    {"Afraid", "isAfraid", "afraid", 3, 70, 12, 0, 0, 2, {2, 0}, kSweat},
    {"Panic", "isPanic", "terrified", 5, 125, 20, 15, 0, 5, {3, 0}, kAlarm, true},
    {"Shield", "isShield", "afraid", 6, 150, 3, 0, 0, 1, {0, 3}, kShield},
    {"Safe", "isSafe", "happy", 1.6f, 118, 15, 12, 0, 6, {0, 10}, kBalloons},
};

struct Rig {
  Ref<Object> body, arms[2], legs[2], tail, extras[kExtraCount];
  Ref<SpriteRenderer> head;
  // Kept from one update to the next and across moods. It starts at the angle of "Idle".
  float armAngle = 18;

  void Show(const Mood& mood, float seconds);
  void ShowExtra(Extra extra, float seconds) const;
};

float Swing(float turns) { return glm::sin(turns * 2 * std::numbers::pi_v<float>); }

void Rig::Show(const Mood& mood, float seconds) {
  const float swing = Swing(seconds * mood.pace);
  // The gap to the mood's angle shrinks by the same share in equal times, whatever the frame rate:
  // after 0.1 seconds about a quarter of it is left, as exp(-1.4) is 0.25.
  armAngle = glm::mix(mood.arms, armAngle, std::exp(-14 * Time::Delta()));
  // Normally the arms mirror each other: "Idle" at full swing aims for -22 and 22 degrees. When
  // the mood flails, both turn the same way, so one rises while the other sinks.
  Turn(*arms[0], -armAngle + mood.armSwing * (mood.flails ? swing : -swing));
  Turn(*arms[1], armAngle + mood.armSwing * swing);
  // `1 + swing` stays between 0 and 2, so a leg kicks outwards and never crosses inwards. The
  // other leg uses `1 - swing` and is at rest when this one is furthest out.
  Turn(*legs[0], -mood.legSwing * (1 + swing));
  Turn(*legs[1], mood.legSwing * (1 - swing));
  Turn(head->object(), mood.head + mood.headSwing * Swing(seconds * mood.pace / 2));
  if (tail) Turn(*tail, 12 * Swing(seconds * mood.pace / 2));
  // The sideways shift is a shiver at a fixed 12 times a second, while the vertical one keeps the
  // mood's pace.
  body->SetLocalPosition(Kit::Units(mood.shift.x * Swing(seconds * 12), mood.shift.y * swing));
  ShowExtra(mood.extra, seconds);
}

void Rig::ShowExtra(Extra extra, float seconds) const {
  // The loop starts after `kNothing`, whose slot in the array holds no object.
  for (int i = kSweat; i < kExtraCount; ++i) extras[i]->SetActive(i == extra);
  if (extra == kNothing) return;
  Object& shown = *extras[extra];
  // Extras pop up to full size within a sixth of a second. The alarm replaces this scale with its
  // own pulse further down.
  shown.SetLocalScale(std::min(seconds * 6, 1.0f));
  if (extra == kSweat) {
    // Runs from 0 to 1 and starts over, about every 1.1 seconds. Halfway the drop is at (87.5,
    // 225) with an alpha of 0.75, and it has faded out by the time it jumps back.
    const float slid = glm::fract(seconds * 0.9f);
    shown.SetLocalPosition(Kit::Units(80 + 15 * slid, 250 - 50 * slid));
    shown.Require<SpriteRenderer>().color.a = 1 - slid * slid;
  }
  if (extra == kAlarm) shown.SetLocalScale(1 + 0.12f * Swing(seconds * 4));
  if (extra == kBalloons) Turn(shown, 4 * Swing(seconds * 0.5f));
  if (extra != kStars) return;
  for (float turn = seconds; const auto& star : shown.Children()) {
    // A quarter turn ahead, the sine becomes a cosine, so each star follows a flat ellipse of 85
    // by 22, once a second. Each is a third of a turn ahead of the one before.
    star->SetLocalPosition(Kit::Units(85 * Swing(turn), 22 * Swing(turn + 0.25f)));
    turn += 1.0f / 3;
  }
}

std::shared_ptr<Rig> Assemble(Object& look, const std::string& who) {
  const std::string art = "story/" + who;
  auto rig = std::make_shared<Rig>();
  Object& body = *(rig->body = look.AddChild("Body"));
  const auto part = [&](const std::string& sprite, const Cut& cut) -> Object& {
    return Cutout(body, sprite, cut).object();
  };

  rig->extras[kBalloons] = part("story/balloons", {.at = {0, 130}, .pivot = Vec2(160, 420)});
  if (who == "cat") rig->tail = part(art + "-tail", {.at = {-36, 70}, .pivot = Vec2(86, 104)});
  for (const float side : {-1.0f, 1.0f})
    rig->legs[side > 0] = part(art + "-leg", {.at = {24 * side, 68}, .pivot = Vec2(29, 15), .scale = {side, 1}});
  part(art + "-body", {.at = {0, 102}});
  rig->head = Cutout(body, art + "-head-calm", {.at = {0, 146}, .pivot = Vec2(100, 180)});
  for (const float side : {-1.0f, 1.0f})
    rig->arms[side > 0] = part(art + "-arm", {.at = {50 * side, 124}, .pivot = Vec2(24, 22)});
  rig->extras[kSweat] = part("story/sweat", {});
  rig->extras[kAlarm] = part("story/alarm-marks", {.at = {0, 365}});
  rig->extras[kShield] = part("story/shield", {.at = {0, 325}, .scale = {1, 0.7f}});
  rig->extras[kStars] = Spot(body, "Stars", {0, 320});
  for (int i = 0; i < 3; ++i) Cutout(*rig->extras[kStars], "story/dizzy-star");
  // Hides all extras, so none is visible before the first state poses the rig.
  rig->ShowExtra(kNothing, 0);
  return rig;
}

}  // namespace

Animator& BuildPuppet(Object& look, const std::string& who, int order) {
  // Stones come one by one, and the shield must not flicker between them.
  constexpr float kShieldLinger = 0.8f;
  // The group lets the puppet take one place among the level's pictures as a whole, and the escape
  // can lift all its parts by changing a single number.
  look.Add<SortingGroup>(order);
  const std::shared_ptr<Rig> rig = Assemble(look, who);
  auto& animator = look.Add<Animator>();
  for (const Mood& mood : kMoods) {
    // The face is looked up once here, not at every update. The closure shares ownership of the
    // rig and refers to a row of the table, which is never destroyed while the game runs.
    const auto pose = [rig, &mood, face = Sprite::Named("story/" + who + "-head-" + mood.face)](float seconds) {
      rig->head->sprite = face;
      rig->Show(mood, seconds);
    };
    // "Idle" and "Out" have no parameter to bring them on; the tumbling puppet, for one, asks for
    // "Out" by name.
    if (mood.parameter)
      animator.AddState(mood.state, pose, mood.parameter, mood.extra == kShield ? kShieldLinger : 0);
    else
      animator.AddState(mood.state, pose);
  }
  return animator;
}

}  // namespace Boltrix3D::Story
