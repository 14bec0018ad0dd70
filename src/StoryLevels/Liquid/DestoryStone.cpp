#include "StoryLevels/Liquid/DestoryStone.h"

#include <fmt/core.h>

#include "Engine/Runtime/Random.h"
#include "Engine/Tween/Tweens.h"
#include "Game/StoryLevel/StoryTags.h"

namespace Boltrix3D {

void DestoryStone::OnCollisionEnter2D(Object& other) {
  if (other.tag != StoryTag::kStone) return;
  Show(std::min(currentIceHealth + 1, maxIceHealth));
  if (damageTextPrefab) FloatText();
  other.Destroy();
  if (currentIceHealth < maxIceHealth) return;
  completed.Raise();
  if (currentBottle) currentBottle->SetActive(false);
  // The display keeps showing a full bottle until the next stone.
  currentIceHealth = 0;
}

void DestoryStone::Show(float count) {
  currentIceHealth = count;
  if (iceFillImage) iceFillImage->fillAmount = count / maxIceHealth;
  if (iceHealthText)
    iceHealthText->SetText(fmt::format("{}/{}", static_cast<int>(count), static_cast<int>(maxIceHealth)));
}

void DestoryStone::FloatText() {
  Object* point = damageTextSpawnPoint.get();
  const Vec3 start = point ? point->Position() : object().Position() + 2.0f * kUp;
  Object& text = Instantiate(damageTextPrefab, point ? point : &object(), start);
  text.SetRotation(kNoRotation);
  text.Destroy(damageTextLifetime);

  auto& label = text.Require<Label>();
  label.SetText("+1");
  label.color.a = 0.1f;
  Tweens::Fade(label, 0, 0.5f).Eased(Ease::Linear);
  Tweens::Move(text, start + Vec3(Random::Range(-2, 2), 2, 0), 0.5f).Eased(Ease::Linear);
}

}  // namespace Boltrix3D
