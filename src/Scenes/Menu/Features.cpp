#include "Scenes/Menu/Features.h"

#include "Core/SoundHandler.h"
#include "Engine/Tween/Tweens.h"

namespace Boltrix3D {

namespace {

// Answers a press on a lock by pointing out the level that opens it.
class Refusal : public Component, public PointerListener {
 public:
  explicit Refusal(Object& levelSign) : levelSign_(levelSign) {}

 private:
  void OnAttach() override { object().Add<HitArea>(); }
  void OnPointerDown() override {
    if (punch_.IsPlaying()) return;
    SoundHandler::Instance->PlaySound(SoundType::NotPlaceableScrew);
    punch_ = Tweens::PunchScale(*levelSign_, Vec3(0.3f), 0.45f, 6, 0.4f);
  }

  Ref<Object> levelSign_;
  Tween punch_;
};

}  // namespace

void Feature::Wire(MenuUIHandler& hub, Button& button, Object& lockImage, Object& lockBar) const {
  button.OnClick(hub, handler);
  lockImage.Add<Refusal>(lockBar);
  hub.menuFeaturesData.push_back({type, lockImage, lockBar, button, unlockLevel});
}

}  // namespace Boltrix3D
