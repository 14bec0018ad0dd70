#pragma once

#include <vector>

namespace Boltrix3D {

// Which day of the login reward is on offer, and which are claimed. Days count from 0.
struct LoginStreak {
  int currentDay = 0;
  std::vector<int> claimedDays;

  // The saved streak as it stands today. One that is broken, finished or unreadable is deleted and starts again.
  static LoginStreak Load(int daysInTable);

  bool IsClaimed(int day) const;
  // Saves the current day as claimed now.
  void Claim();
};

}  // namespace Boltrix3D
