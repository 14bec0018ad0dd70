/*
 * Counts stones into a bottle: each one raises the shown count, floats a text from the pool and is
 * used up. A full bottle raises the event, is hidden and starts again from zero. The pool is
 * filled at the start, and exists only if there is a text template.
 */
#include "StoryLevels/Liquid/DestoryStone.h"

#include <fmt/core.h>

#include "Engine/Runtime/Random.h"
#include "Game/StoryLevel/StoryTags.h"
#include "StoryLevels/Liquid/FloatingText.h"

namespace Boltrix3D {

void DestoryStone::OnStart() {
  // Stones come every fraction of a second, and each text stays for seconds.
  constexpr int kTextsAhead = 12;
  Show(0);
  if (!damageTextPrefab) return;
  Template floating = [made = damageTextPrefab](Object& text) {
    made(text);
    // The text is set before FloatingText is added, since that component lays out the label's
    // letters when it is created.
    text.Require<Label>().SetText("+1");
    text.Add<FloatingText>();
  };
  texts_.emplace(std::move(floating), damageTextSpawnPoint ? damageTextSpawnPoint : Ref<Object>(object()));
  for (int i = 0; i < kTextsAhead; ++i) texts_->Grow();
}

void DestoryStone::OnCollisionEnter2D(Object& other) {
  if (other.tag != StoryTag::kStone) return;
  Show(std::min(currentIceHealth + 1, maxIceHealth));
  if (texts_) FloatText();
  UseUp(other);
  if (currentIceHealth < maxIceHealth) return;
  // Raised before the reset, so listeners still read the full count.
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
  const Object* point = damageTextSpawnPoint.get();
  // Without a spawn point the text starts two units above this object.
  const Vec3 start = point ? point->Position() : object().Position() + 2.0f * kUp;
  Object& text = texts_->Take();
  text.SetRotation(kNoRotation);
  text.SetActive(true);
  text.Require<FloatingText>().Rise(start, {Random::Range(-2, 2), 2, 0}, damageTextLifetime);
}

}  // namespace Boltrix3D
