/*
 * Sets up what the scene is drawn with: three cameras, a sky backdrop and the parent object for
 * the model with its shadow. Each camera draws only the layers in its mask, so an object's layer
 * decides which camera shows it. The overlay camera is not kept as a member.
 */
#include "Scenes/Game/Stage.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/Screen.h"
#include "Game/Layers.h"
#include "Scenes/Kit/Sky.h"
#include "Scenes/Kit/Widgets.h"

namespace Boltrix3D {

namespace {

Camera& AddCamera(std::string name, int order, LayerMask layers) {
  Object& object = Object::Create(std::move(name));
  object.SetLocalPosition({0, 0, -10});
  auto& camera = object.Add<Camera>();
  camera.order = order;
  camera.layers = layers;
  camera.minAspect = Screen::kReferenceSize.x / Screen::kReferenceSize.y;
  return camera;
}

}  // namespace

Stage::Stage()
    : boardCamera(AddCamera("BoardCamera", Theme::kMainCamera, MaskOf(Layers::kBoard, Layers::kBoardScrew))),
      modelCamera(AddCamera("ModelCamera", Theme::kModelCamera, MaskOf(Layers::kModel, Layers::kScrew))),
      modelParent(Object::Create("Stage")) {
  boardCamera.object().tag = Camera::kMainTag;
  AddCamera("OverlayCamera", Theme::kOverlayCamera, MaskOf(Layers::kOverlay));
  Kit::Sky(Kit::Screenful("Backdrop", Theme::kBackdrop));

  modelParent.layer = Layers::kModel;
  Object& shadow = modelParent.AddChild("Shadow");
  // The cameras stand at z -10, so at z 8 the shadow lies 18 in front of them and behind a model
  // placed around the parent's origin.
  shadow.SetLocalPosition({0, -2.05f, 8});
  shadow.Add<SpriteRenderer>(Sprite::Named("game/shadow")).color.a = 0.7f;
}

}  // namespace Boltrix3D
