/*
 * Writes a balance to the labels at once, or counts to it over 1.5 seconds. A new count first
 * stops the old one, then starts from the number on show.
 */
#include "Core/UI/CoinCounter.h"

#include <charconv>

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Time.h"

namespace Boltrix3D {

void CoinCounter::CountTo(int target) {
  count_.Stop();
  count_ = StartRoutine(Count(Shown(), target));
}

void CoinCounter::Show(int coins) {
  count_.Stop();
  Write(coins);
}

Routine CoinCounter::Count(int from, int to) {
  constexpr double kSeconds = 1.5;
  for (double elapsed = 0; elapsed < kSeconds;) {
    elapsed += Time::Delta();
    // On the last pass smoothstep gives 1, so the count ends exactly on `to`.
    Write(RoundToInt(std::lerp(from, to, glm::smoothstep(0.0, kSeconds, elapsed))));
    co_await Wait::NextFrame();
  }
}

int CoinCounter::Shown() const {
  if (texts.empty()) return 0;
  const std::string& text = texts.front()->Text();
  int coins = 0;
  const char* end = text.data() + text.size();
  // Text that is not wholly a number, such as "1,250", counts as 0.
  return std::from_chars(text.data(), end, coins).ptr == end ? coins : 0;
}

void CoinCounter::Write(int coins) const {
  for (const Ref<Label>& text : texts) text->SetText(std::to_string(coins));
}

}  // namespace Boltrix3D
