// HintHandler: the extra hole, the extra box and the magnet.

#include "Game/Hint/HintHandler.h"

#include <algorithm>

#include "Core/ActionManager.h"
#include "Core/SoundHandler.h"
#include "Core/Text/BoltrixTable.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Bucket/BucketHandler.h"
#include "Game/Hint/Drill.h"
#include "Game/Screw/ScrewHandler.h"

namespace Boltrix3D {

namespace {

// Compared with the running counters, not with the lengths of the lists.
constexpr int kMostHoles = 7, kMostBoxes = 4;

}  // namespace

void HintHandler::OnEnable() { Listen(ActionManager::AddBucketAction, &HintHandler::OnClick_BucketHintButton); }

void HintHandler::OnStart() {
  hammerObj->SetActive(false);
  CrackEffect->SetActive(false);
}

// Both refusals come before the stock is lowered, so a tap that adds no hole costs no hint.
// Ignoring taps during drilling also means the row is measured at rest: it slides for 0.2 seconds,
// while the drill takes 1.5.
void HintHandler::OnClick_HoleHintButton() {
  if (_isAddingHole) {
    if (isLogEnabled) Log::Warning("[HintHandler] Hole add animation in progress. Ignoring tap.");
    return;
  }
  if (currentHintBlocks >= kMostHoles) {
    if (isLogEnabled) Log::Warning("[HintHandler, Line Number: 87] Hole max limit reached. Cannot place more buckets.");
    return BoltrixTable::ShowToast("No_space_left", "No space left to add more holes");
  }
  SoundHandler::Instance->PlaySound(SoundType::HintAddHole);
  SoundHandler::Instance->TriggerVibrationPeek();
  ++currentHintBlocks;
  ActionManager::DecreaseHintCountAction.Raise(HintType::AddHoleHint);

  const float spacing = HoleSpacing();
  const Vec3 last = allHoleBlocks.empty() ? Vec3(0) : allHoleBlocks.back()->object().LocalPosition();
  // The routine that appends the new hole is started before CentreRow, which spaces out whatever
  // the list holds.
  StartRoutine(DrillHole(last + spacing * kRight));
  CentreRow(spacing);
}

// The average gap between the outermost holes, whatever their order in the list: five holes from
// -2 to 2 give 4 / 4 = 1. Fewer than two holes have no gap to measure, so 1 is used.
float HintHandler::HoleSpacing() const {
  if (allHoleBlocks.size() < 2) return 1;
  const auto xOf = [](const Ref<HoleBlock>& hole) { return hole->object().LocalPosition().x; };
  const auto [left, right] = std::ranges::minmax(allHoleBlocks, {}, xOf);
  return (xOf(right) - xOf(left)) / static_cast<float>(allHoleBlocks.size() - 1);
}

// Spreads the holes evenly about x = 0 in list order, so the newest, appended last, ends on the
// right. Six holes at a spacing of 1 go to -2.5 through 2.5. The other axes are left alone.
void HintHandler::CentreRow(float spacing) const {
  float x = -spacing * static_cast<float>(allHoleBlocks.size() - 1) / 2;
  for (const Ref<HoleBlock>& hole : allHoleBlocks) {
    Tweens::LocalMove(hole->object(), Tweens::kX, x, 0.2f);
    x += spacing;
  }
}

// The hole takes a screw at once, although it shows only when the drill is through.
Routine HintHandler::DrillHole(Vec3 place) {
  _isAddingHole = true;
  const Ref<Object> drill = Instantiate(DrillObj, waitingAreaHolesParent.get());
  drill->SetLocalPosition(place - 0.2f * kRight);

  Object& hole = Instantiate(holeTemplate, waitingAreaHolesParent.get());
  hole.SetLocalPosition(place);
  // The hole goes into two lists: this one, from which the row is measured and centred, and the
  // screw handler's own.
  allHoleBlocks.emplace_back(hole.Require<HoleBlock>());
  screwHandlerRef->allWaitingAreaHoleBlocks.emplace_back(hole);
  const Ref<SpriteRenderer> picture = hole.GetInChildren<SpriteRenderer>();
  // Only the picture is hidden. The object stays active.
  picture->SetEnabled(false);

  co_await Wait::Seconds(Drill::kSeconds);
  picture->SetEnabled(true);
  drill->Require<Drill>().Destroy();
  // Cleared last, so that further taps are ignored for the whole of the drilling.
  _isAddingHole = false;
}

// Boxes already claimed by a closing or an earlier burst do not count as spare.
bool HintHandler::IsBucketPlaceable() const { return bucketHandlerRef->HasSpareBucket(); }

// The index is passed on as it comes and counts positions from 1.
void HintHandler::OnClick_BucketHintButton(int bucketIndex) {
  if (currentBucketIndex >= kMostBoxes || !IsBucketPlaceable()) {
    if (isLogEnabled)
      Log::Warning("[HintHandler, Line Number: 87] Bucket max limit reached. Cannot place more buckets.");
    return;
  }
  SoundHandler::Instance->PlaySound(SoundType::HintAddBucket);
  SoundHandler::Instance->TriggerVibrationPeek();
  bucketHandlerRef->AddBucket(bucketIndex);
  // Counted at once, although the box may arrive only after its burst, so the next request already
  // meets the new total.
  ++currentBucketIndex;
  if (isLogEnabled)
    Log::Info("[HintHandler, Line Number: 89] Bucket hint placed Current Buckets: {}", currentBucketIndex);
}

// Nothing is tested or charged here, and the flag goes to the screw handler unchanged.
void HintHandler::OnClick_MagnetHintButton(bool watchedAdForRevive) {
  StartRoutine(screwHandlerRef->ApplyMagnetHint(watchedAdForRevive));
}

}  // namespace Boltrix3D
