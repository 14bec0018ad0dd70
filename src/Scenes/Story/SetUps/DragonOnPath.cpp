// The dragon, which winds towards the character.

#include "Engine/Math/Scalars.h"
#include "Scenes/Story/SetUps/SetUps.h"
#include "StoryLevels/Props/Dragon.h"

namespace Boltrix3D::Story {

namespace {

// What a segment is drawn on. It stays the right way up when the segment heads left, and lies behind those before it.
Object& AddSkin(Object& segment) {
  // The count includes this segment, provided it has joined its parent before its skin is made. It
  // is taken once, and sets both the depth and the phase of the crawl: at 0.7 radians a segment,
  // one wave spans about nine segments.
  const auto index = static_cast<float>(segment.Parent()->Children().size());
  Object& skin = Kit::AddChildAt(segment, "Skin", kForward * 0.01f * index);
  skin.Add<Animator>().AddState("Crawl", [&skin, &segment, index](float seconds) {
    // Mirroring y undoes the upside-down look of a segment turned to the left. The small margin
    // keeps one that heads straight up or down from flickering between the two.
    skin.SetLocalScale({1, segment.Right().x < -0.05f ? -1 : 1, 1});
    skin.SetLocalPosition({0, 0.04f * glm::sin(4 * seconds - 0.7f * index), skin.LocalPosition().z});
  });
  return skin;
}

void Head(Object& segment) {
  Object& skin = AddSkin(segment);
  Object& fire =
      Flipbook(skin, "hazards/fire", 3, 12, false, {.at = {130, -45}, .order = Order::kHazard, .pivot = Vec2(4, 90)})
          .object();
  SpriteRenderer& head = Cutout(skin, "hazards/dragon-head-shut", {.order = Order::kHazard, .pivot = Vec2(100, 130)});
  fire.Add<Animator>().AddState(
      "Breathe", [&fire, &head, shut = head.sprite, open = Sprite::Named("hazards/dragon-head-open")](float seconds) {
        // It puffs as it comes, and lets out one long flame on arriving.
        const auto wayLeft = static_cast<float>(Dragon::instance->path.Length() - Dragon::instance->headDistance);
        // The sine part is 0 for about two fifths of each cycle, which shuts the mouth. The other
        // part passes 0 when some 0.11 world units are left and reaches 1.7 at the end, where it
        // overrides the puffs. The larger of the two is never negative, so the flame can't turn
        // inside out.
        const float breath = std::max(Clamp01(3 * glm::sin(2.4f * seconds) + 1), 1.7f - 15 * wayLeft);
        fire.SetLocalScale(0.65f * breath);
        head.sprite = breath > 0 ? open : shut;
      });
}

void Block(Object& segment) {
  Object& skin = AddSkin(segment);
  // The count includes this block, so wings go on the 4th, 16th and 28th child and so on. They are
  // added before the body.
  if (segment.Parent()->Children().size() % 12 == 4)
    Flipbook(skin, "hazards/dragon-wing", 3, 8, true,
             {.at = {0, 40}, .order = Order::kRigging, .pivot = Vec2(200, 205)});
  Cutout(skin, "hazards/dragon-body", {.order = Order::kBehindPlanks});
}

void Tail(Object& segment) {
  Cutout(AddSkin(segment), "hazards/dragon-tail", {.order = Order::kBehindPlanks, .pivot = Vec2(170, 65)});
}

}  // namespace

void AddDragon(Setting& setting, const JsonField& data) {
  data.AllowOnly({"kind", "path", "headStart", "seconds"});
  std::vector<Vec3> points;
  for (const Vec2 point : data["path"].Points(2)) points.emplace_back(InWorld(point), 0);

  Object& root = setting.level.AddChild("Dragon");
  auto& dragon = root.Add<Dragon>(Spline(std::move(points)));
  dragon.headStart = InWorld(data["headStart"].Number(0));
  // Needs the path and `headStart` set above. A path of 12 world units with a head start of 2 and
  // 20 seconds gives 0.5 units a second.
  dragon.moveSpeed = (dragon.path.Length() - dragon.headStart) / data["seconds"].Number(1);
  dragon.blockSpacing = 0.33f;
  dragon.headPrefab = Head;
  dragon.blockPrefab = Block;
  dragon.tailPrefab = Tail;
  dragon.spawnTransform = root;
}

}  // namespace Boltrix3D::Story
