/*
 * Assembles the character that is to be rescued, with its puppet, collider, cage and chains, and
 * prepares the effect of its end. The constructor builds the puppet first, then the physics parts,
 * and last the chains, which run from existing screws to a shackle on the cage or on the
 * character. The `Rescue` component is the shared state: its `escaped` event throws off the cage
 * and starts the hearts, and the tumbling puppet both reads and marks it. Chains and suspensions
 * are measured and tied by the same helper.
 */
#include "Scenes/Story/Character.h"

#include <algorithm>

#include "Engine/Render/SortingGroup.h"
#include "Engine/Tween/Tweens.h"
#include "Game/StoryLevel/StoryTags.h"
#include "Scenes/Kit/Sparkles.h"
#include "Scenes/Story/Puppet.h"
#include "StoryLevels/Props/CharacterAnimation.h"
#include "StoryLevels/Props/SoundCue.h"
#include "StoryLevels/Props/Tether.h"

namespace Boltrix3D::Story {

namespace {

// Ties the origin of `start` to `end`, and answers how far apart they are.
float Tie(Object& start, Object& end, Ref<Screw> heldBy = nullptr) {
  auto& tether = start.Add<Tether>();
  tether.end = end;
  tether.heldBy = heldBy;
  // Positions are in world units and so is the length kept in the tether, but the answer is
  // converted to canvas units, which `ChainLinks` and `Strand` take.
  tether.drawnLength = glm::distance(Vec2(start.Position()), Vec2(end.Position()));
  return tether.drawnLength * Screen::kUnitsPerWorldUnit;
}

void AddChain(StoryLevelHandler& level, const JsonField& point, Object& end, SoundCue& clink) {
  const auto& screws = level.middleModelHandler->AllScrews;
  // A chain names its screw by position alone: the first one less than 10 canvas units from the
  // point is taken. The point is compared with world positions, so the level's origin has to be
  // the world's.
  const auto screw = std::ranges::find_if(screws, [&](const Ref<Screw>& candidate) {
    return glm::distance(Vec2(candidate->object().Position()), InWorld(point.Pair())) < InWorld(10);
  });
  if (screw == screws.end()) point.Fail("there is no screw here");
  Object& chain = Spot(level.object(), "Chain", point.Pair());
  // `Tie` runs while the arguments are worked out, so the chain has its tether before the next
  // line requires it.
  ChainLinks(chain, Tie(chain, end, *screw), Order::kChain);
  chain.Require<Tether>().snapped.Subscribe(clink, &SoundCue::Play);
}

// Answers its ring. It is flung off by the escape.
Object& AddCage(const Character& character) {
  Object& cage = Cutout(character.rescue.object(), "story/cage",
                        {.at = character.feet, .order = Order::kHazard, .pivot = Vec2(180, 422)})
                     .object();
  character.rescue.escaped.Subscribe(cage, [&cage] {
    Tweens::LocalMove(cage, cage.LocalPosition() + Kit::Units(-200, 420), 0.5f);
    Tweens::Spin(cage, 60, 0.5f);
    // The fade starts slowly, so the cage is seen flying: halfway, at 0.25 seconds, it has lost
    // only a quarter of its opacity.
    Tweens::Fade(cage.Require<SpriteRenderer>(), 0, 0.5f).Eased(Ease::InQuad);
  });
  // The ring is a child of the cage, so whatever is tied to it goes along when the cage is flung
  // off.
  return Spot(cage, "Ring", {0, 405});
}

void AddJoy(const Character& character) {
  Object& joy = Kit::AddChildAt(character.look, "Joy", Kit::Units(0, 200) + 0.1f * kForward);  // behind the face
  joy.Add<ParticleSystem>(Kit::Sparkles(24, 1.6f));
  joy.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Named("story/heart"),
                                           .burst = 5,
                                           .rate = 5,
                                           .loop = true,
                                           .area = {0.8f, 0.5f},
                                           .lifetime = {0.8f, 1.2f},
                                           .direction = {20, 160},
                                           .speed = {0.9f, 1.6f},
                                           .size = {0.22f, 0.36f}});
  // The hearts loop, so the object stays inactive until the escape switches it on.
  joy.SetActive(false);
  character.rescue.escaped.Subscribe(joy, [&joy, &look = character.look] {
    joy.SetActive(true);
    look.Require<SortingGroup>().sortingOrder = Order::kEffect;  // it floats past the hazards
  });
}

// Up, over towards the middle, and off the bottom of the screen.
void AddTumblingPuppet(Object& effect, const std::string& who, float delay, Ref<Rescue> rescue) {
  Object& dazed = effect.AddChild("Dazed");
  BuildPuppet(dazed, who, Order::kEffect).Play("Out");
  dazed.SetActive(false);
  effect.Add<Animator>().AddState("Tumble", [&effect, &dazed, delay, rescue](float seconds) {
    // Negative until `delay` has passed, which keeps the puppet hidden, and held at 3 so that it
    // stops moving once it is far below.
    const float t = std::min(seconds - delay, 3.0f);
    rescue->isCaught = true;
    dazed.SetActive(t >= 0 && !rescue->HasEscaped());
    // The sign that leads towards x = 0 from whichever side the effect is on.
    const float inwards = effect.Position().x > 0 ? -1 : 1;
    // A throw in world units: the height 5t - 4.6t² peaks at about 1.36 when t is 0.54, is back at
    // 0 near 1.09, and is -26.4 at the cap of 3.
    dazed.SetLocalPosition({0.3f * inwards * t, (5 - 4.6f * t) * t, 0});
    Turn(dazed, -25 * inwards * t);
  });
}

}  // namespace

// The members are initialised in the order in which the struct declares them. `body` needs `feet`,
// and `look` needs `body`, so the declarations must keep that order.
Character::Character(StoryLevelHandler& level, const JsonField& data)
    : who(data["who"].Text()),
      feet(data["at"].Pair()),
      body(Spot(level.object(), "Character", feet)),
      look(body.AddChild("Look")),
      rescue(level.object().Add<Rescue>()) {
  data.AllowOnly({"who", "at", "cage", "chains", "escapesTo"});
  rescue.body = body;
  // This has to come before `PlayerTriggerStone` is set up below, which copies the puppet's
  // animator. It also gives `look` the sorting group that the escape handler in `AddJoy` requires.
  rescue.puppet = BuildPuppet(look, who, Order::kCharacter);
  rescue.planks = level.AllPlankControllers;
  const auto safePlace = data.Find("escapesTo");
  rescue.safePlace = {InWorld(safePlace ? safePlace->Pair() : Vec2(0, -290)), 0};
  look.Add<PlayIdle>();
  AddJoy(*this);

  // Pointed, so that no stone comes to rest on the head.
  Shape2D outline = BoxOf(kSize - Vec2(0, 34), {0, kSize.y / 2 - 17});
  // The box covers heights 0 to 266, and the peak goes in at 300. Index 3 puts it between the
  // third and fourth corners, the two upper ones, so the outline keeps its winding.
  outline.corners.insert(outline.corners.begin() + 3, InWorld(Vec2(0, kSize.y)));
  body.tag = StoryTag::kPlayer;
  AddCollider(body, outline, StoryLayer::kCharacter, MaskOf(StoryLayer::kHazard, StoryLayer::kLoad)).bounciness = 0.35f;
  body.Add<RigidBody2D>(RigidBody2D::Type::Kinematic);
  body.Add<PlayerCollision>();
  body.Add<PlayerTriggerStone>().animator = rescue.puppet;

  const auto cage = data.Find("cage");
  // Without a cage the chains end at a spot on `look`, 90 units above the feet, and follow the
  // character itself.
  Object& shackle = cage && cage->Flag() ? AddCage(*this) : Spot(look, "Belt", {0, 90});
  auto& clink = level.object().Add<SoundCue>(AudioClip::Effect("ChainSnap"));
  for (const JsonField& point : data.ItemsOf("chains", 8)) AddChain(level, point, shackle, clink);
}

Template Character::KnockOut(float hiddenAfter, Template burst) const {
  // The closure holds its own copy of the name and a reference to the `Rescue` component, not to
  // this struct, so the template can be used after the `Character` is gone.
  return [who = who, rescue = Ref(rescue), hiddenAfter, burst = std::move(burst)](Object& effect) {
    effect.name = "KnockOut";
    ParticleSettings sparks = Kit::Sparkles(12, 1.4f);
    sparks.duration = 3;  // a hazard keeps the effect for as long as this says
    effect.Add<ParticleSystem>(sparks);
    // One world unit towards the viewer. The screws stand out by half a unit, so the burst passes
    // in front of them.
    Object& beforeScrews = Kit::AddChildAt(effect, "Burst", -kForward);
    AddTumblingPuppet(beforeScrews, who, hiddenAfter, rescue);
    burst(beforeScrews);
  };
}

void Suspend(Object& level, std::string_view sprite, Vec2 from, Object& end) {
  Object& line = Spot(level, "Suspension", from);
  // The strand is drawn straight down from the line's own origin, at the measured distance,
  // wherever `end` lies. The tether that `Tie` puts on the same object knows the real end.
  Strand(line, sprite, Vec2(0), {0, -Tie(line, end)}, Order::kRigging);
  Cutout(level, "story/platform", {.at = from, .order = Order::kRigging, .size = Vec2(130, 50)});
}

}  // namespace Boltrix3D::Story
