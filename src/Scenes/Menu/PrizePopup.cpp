#include "Scenes/Menu/PrizePopup.h"

#include "Core/SoundHandler.h"
#include "Core/UI/Sway.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Kit/Entrances.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

class Fanfare : public Component {
  void OnEnable() override { SoundHandler::Instance->PlaySound(SoundType::UIRevive); }
};

Object& BuildStage(Object& card) {
  Rays(card, FromTop(0, 400, 600, 600));
  Object& stage = Group(Group(card, "Prize", FromTop(0, 390, 0, 0)), "Stage");
  stage.Add<Sway>(Sway::Motion{.travel = {0, 8}, .seconds = 2});
  return stage;
}

}  // namespace

PrizePopup::PrizePopup(Object& canvas, std::string name, std::string buttonName, const Words& buttonCaption)
    : Popup(canvas, std::move(name), Entry("Prize_title"), {900, 1060}),
      stage(BuildStage(card)),
      button(PillButton(card, std::move(buttonName), FromBottom(0, 165, 540, 170), Hue::Green, "ui/icon-check",
                        buttonCaption)) {
  Text(card, Entry("Prize_yours"), FromTop(0, 735, 760, 70), Theme::kBody);
  root.Add<Fanfare>();
  ConfettiPops(root);
  AnimateContents(card);
}

}  // namespace Boltrix3D
