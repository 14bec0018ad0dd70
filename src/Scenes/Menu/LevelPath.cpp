#include <algorithm>

#include "Engine/Render/AlphaGroup.h"
#include "Menu/Core/StoryRule.h"
#include "Menu/UI/UpwardScrollOnly.h"
#include "Scenes/Kit/Celebrations.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

constexpr int kLevelsShown = 20;
constexpr float kFirstHeight = 190, kFirstGap = 250, kGap = 205;

// Fades and shrinks a stop of the path as it nears either end of the view, so that none is ever seen cut off.
class FadeAtEdges : public Component {
 public:
  explicit FadeAtEdges(UIRect& view) : view_(view) {}

 private:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    const float y = view_->object().ToLocal(object().Position()).y;
    const float room = view_->Size().y / 2 - std::abs(y);
    const float presence = std::clamp((room - 40) / 60, 0.0f, 1.0f);
    object().Require<AlphaGroup>().alpha = presence;
    object().SetLocalScale(0.5f + presence / 2);
  }

  Ref<UIRect> view_;
};

float HeightOf(int stop) {
  return stop == 0 ? kFirstHeight : kFirstHeight + kFirstGap + static_cast<float>(stop - 1) * kGap;
}

Object& Fading(Object& content, UIRect& view, float height) {
  Object& part = Group(content, "Stop", FromBottom(0, height, 0, 0));
  part.Add<AlphaGroup>();
  part.Add<FadeAtEdges>(view);
  return part;
}

// A stop with a story is purple and carries a book, whether it is the current one or still to come, as the button
// under the path is purple and says Story when that story is due.
Label& BuildStop(Object& stop, bool isCurrent, bool hasStory) {
  if (isCurrent) {
    Rays(stop, At(0, 0, 370, 370), Color::Hex(0xfff3b0));
    Picture(stop, hasStory ? "menu/node-current-story" : "menu/node-current", At(0, -5, 250, 260));
    Label& number = Text(stop, "", At(0, 0, 170, 130),
                         Theme::kCaption.Sized(104).Outlined(Theme::InkOn(hasStory ? Hue::Purple : Hue::Orange)));
    if (hasStory) LivelyPicture(stop, "menu/story-book", At(150, 45, 140, 140));
    return number;
  }
  Picture(stop, hasStory ? "menu/node-story" : "menu/node-next", At(0, -5, 166, 175));
  if (hasStory) LivelyPicture(stop, "menu/story-book", At(104, 30, 104, 104));
  return Text(stop, "", At(0, 0, 116, 90), Theme::kCaption.Sized(62));
}

}  // namespace

void BuildLevelPath(Object& page, MenuUIHandler& hub) {
  constexpr float kBottom = kTabBarHeight + 270, kTop = 450;
  Object& view = Group(page, "LevelPath", {{{0.5f, 0}, {0.5f, 1}}, {0, (kBottom - kTop) / 2}, {520, -kBottom - kTop}});
  auto& viewRect = view.Require<UIRect>();
  Object& content =
      Group(view, "Content", {Anchor::kBottom, {0, 0}, {520, HeightOf(kLevelsShown - 1) + 130}, {0.5f, 0}});
  view.Add<ScrollView>().content = content.Require<UIRect>();
  view.Add<UpwardScrollOnly>();

  for (int stop = 1; stop < kLevelsShown; ++stop)
    Picture(Fading(content, viewRect, HeightOf(stop) - kGap / 2), "menu/path-link", At(0, 0, 44, 110));
  const StoryRule rule = StoryRule::Current();
  for (int stop = 0; stop < kLevelsShown; ++stop)
    hub.AllLevelTexts.emplace_back(BuildStop(Fading(content, viewRect, HeightOf(stop)), stop == 0,
                                             rule.ExpectsStoryAt(rule.level + static_cast<long long>(stop))));
}

}  // namespace Boltrix3D
