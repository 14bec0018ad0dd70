#pragma once

#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"
#include "Game/Bucket/HoleBlock.h"

namespace Boltrix3D {

class BucketHandler;
class ScrewHandler;

// Carries out the four hints, and spends all but the extra box as they take effect.
class HintHandler : public Component {
 public:
  static inline Ref<HintHandler> Instance;

  bool isLogEnabled = false;
  Ref<ScrewHandler> screwHandlerRef;
  Ref<BucketHandler> bucketHandlerRef;

  // ---- The extra hole, the extra box and the magnet: HintHandler.cpp

  std::vector<Ref<HoleBlock>> allHoleBlocks;  // in filling order
  Template holeTemplate, DrillObj;
  Ref<Object> waitingAreaHolesParent;
  int currentHintBlocks = 5;   // waiting holes
  int currentBucketIndex = 2;  // board positions that take boxes

  void OnClick_HoleHintButton();
  // A hole is on its way, and shows when the drill is through.
  bool IsDrilling() const { return _isAddingHole; }
  // `bucketIndex` is the board position, counted from 1.
  void OnClick_BucketHintButton(int bucketIndex);
  bool IsBucketPlaceable() const;
  void OnClick_MagnetHintButton(bool watchedAdForRevive);

  // ---- The hammer: HintHandlerHammer.cpp

  Ref<Object> hammerSelectionFX, CrackEffect, hammerObj;

  bool IsHammerSelected() const { return isHammerSelected; }
  void OnClick_HammerHintButton();
  void DisableHammer() { SelectHammer(false); }
  // Swings the hammer at a point of the model. False if the stock is already promised to the running strikes.
  bool BeginStrike(Vec3 point);
  // Spends the hint.
  void EndStrike();
  // Spends nothing, and leaves the hammer selected.
  void WithdrawStrike();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnStart() override;

  float HoleSpacing() const;
  void CentreRow(float spacing) const;
  Routine DrillHole(Vec3 place);
  void SelectHammer(bool selected);

  bool _isAddingHole = false;
  bool isHammerSelected = false;
  int runningStrikes_ = 0;
};

}  // namespace Boltrix3D
