#include "Engine/UI/CrossFade.h"

#include <limits>

#include "Engine/Runtime/Screen.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Boltrix3D {

void CrossFade::From(Bitmap window) {
  // Without the bars beside the game. A bitmap's rows start at the top.
  const Vec2 size(window.width, window.height);
  const Vec2 low = Screen::AreaInWindow().min / size, high = Screen::AreaInWindow().max / size;
  Sprite picture = Sprite::FromBitmap(std::move(window));
  picture.uv = {{low.x, 1 - low.y}, {high.x, 1 - high.y}};
  World::Build([&] {
    Object& cover = Object::Create("CrossFade");
    cover.Add<Canvas>(std::numeric_limits<int>::max());
    cover.Add<Image>(picture).stretch = true;
    cover.Add<CrossFade>();
  });
}

void CrossFade::OnUpdate() {
  // The frame that builds a scene is a long one, and would use up the fade before any of it is seen.
  constexpr float kSeconds = 0.28f, kLongestStep = 1.0f / 30;
  elapsed_ += std::min(Time::RealDelta(), kLongestStep);
  if (elapsed_ >= kSeconds) return object().Destroy();
  object().Require<Image>().color.a = 1 - Evaluate(Ease::InOutSine, elapsed_ / kSeconds);
}

}  // namespace Boltrix3D
