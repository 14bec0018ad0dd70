/*
 * Measures the captions of the running scene and returns lines of text about those that are hard
 * to read. Sizes are first brought to the canvas's reference units, so one set of thresholds
 * serves different screens. The small helpers filter labels and convert their rectangles; the
 * public scans start at World::Root(), skip what is not running and format what they find.
 * HardToReadTexts runs the scans in turn and marks the findings by kind. Nothing is kept between
 * calls, so the answers describe the scene at the moment of asking.
 */
#include "driver/ReadingProbe.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "Engine/Render/Camera.h"
#include "Engine/Runtime/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "driver/InterfaceProbe.h"

namespace Boltrix3D {

namespace {

// Sizes and places closer than this are the same to the eye.
constexpr float kSameSize = 0.5f;
// Wider than this share of the text's size, a blank between two words reads as two captions.
constexpr float kWidestSpace = 0.6f;

// The vertical scale stands for both axes. Without a canvas among the parents the factor is 1,
// which leaves world units as they are.
float CanvasScale(const Object& object) {
  const Canvas* canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->object().Scale().y : 1;
}

// Its bounds in reference units, in the canvas's space.
Rect ReferenceRect(const UIRect& rect) {
  // Dividing moves the corners as well as the size: at a scale of 2, an edge from 200 to 300
  // becomes 100 to 150. Places are therefore comparable only between canvases of the same scale.
  const Rect world = rect.WorldRect();
  const float scale = CanvasScale(rect.object());
  return {world.min / scale, world.max / scale};
}

// The letters' extent, in reference units.
Rect InkOf(Label& label) {
  // Needs at least one glyph, which CaptionsOn ensures. Growing from the first quad, not from an
  // empty rectangle, keeps the origin out of the extent.
  const std::vector<PlacedGlyph>& glyphs = label.CurrentLayout().glyphs;
  Rect local = glyphs.front().quad;
  for (const PlacedGlyph& glyph : glyphs) local = local.Including(glyph.quad.min).Including(glyph.quad.max);
  const float scale = CanvasScale(label.object());
  const Vec3 min = label.object().ToWorld({local.min, 0}), max = label.object().ToWorld({local.max, 0});
  return {Vec2(min) / scale, Vec2(max) / scale};
}

bool Shows(const Label& label) { return label.IsRunning() && !label.Text().empty() && label.color.a > 0; }

std::vector<Ref<Label>> CaptionsOn(const Button& button) {
  std::vector<Ref<Label>> captions = button.object().AllInChildren<Label>();
  std::erase_if(captions,
                [](const Ref<Label>& label) { return !Shows(*label) || label->CurrentLayout().glyphs.empty(); });
  return captions;
}

// The widest text that spans much of the button; a count on a badge in its corner is no caption.
Label* MainCaptionOf(const Button& button) {
  // Widths are those of the label's box, not of its ink, and the first of equals wins. On a button
  // 300 wide, a box of 150 is still a caption and one of 149 is not.
  Label* widest = nullptr;
  for (const Ref<Label>& label : CaptionsOn(button))
    if (!widest || label->rect().Size().x > widest->rect().Size().x) widest = label.get();
  const float buttonWidth = button.object().Require<UIRect>().Size().x;
  return widest && widest->rect().Size().x >= buttonWidth / 2 ? widest : nullptr;
}

// How far the words on one line stand apart, less what pictures fill of that space.
float BlankBetween(const Rect& left, const Rect& right, const Button& button) {
  // With words ending at 100 and starting at 160, a picture 40 wide between them leaves a blank of
  // 20. Overlapping words give a negative blank, which never counts as a gap.
  float blank = right.min.x - left.max.x;
  for (const Ref<Image>& image : button.object().AllInChildren<Image>()) {
    // The button's own image lies behind the words; its centre may fall between them, and its
    // width would then swallow the whole blank.
    if (&image->object() == &button.object() || !image->IsRunning()) continue;
    const Rect picture = ReferenceRect(image->rect());
    // A picture counts by its centre, which must lie between the words and within the left word's
    // height. Its full width is then taken off, even where it reaches under a word.
    if (picture.Centre().x > left.max.x && picture.Centre().x < right.min.x && picture.Centre().y > left.min.y &&
        picture.Centre().y < left.max.y)
      blank -= picture.Size().x;
  }
  return blank;
}

}  // namespace

float ReferenceSizeOf(Label& label) {
  const Object& object = label.object();
  const float size = label.CurrentLayout().fontSize * object.Scale().y;
  if (object.GetInParents<Canvas>()) return size / CanvasScale(object);
  // A text in the world is as large as the camera that draws it shows it, and a canvas covers the screen at no less
  // than the reference size.
  const Vec2 zoom = Screen::Size() / Screen::kReferenceSize;
  // The first camera that draws the label's layer decides. It projects the label's position and a
  // point one text height above it, and the distance in pixels is divided by the smaller zoom: 60
  // pixels at a zoom of 1.5 by 2 make 40 units.
  for (const Camera* camera : Camera::All())
    if (camera->layers & MaskOf(object.layer)) {
      const Vec3 at = object.Position();
      return glm::distance(camera->WorldToScreen(at), camera->WorldToScreen(at + size * kUp)) /
             std::min(zoom.x, zoom.y);
    }
  // With no camera for its layer the text has no size on screen, so it falls below any positive
  // limit.
  return 0;
}

std::vector<std::string> TextsSmallerThan(float referenceUnits) {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : World::Root().AllInChildren<Label>()) {
    if (!label->IsRunning() || label->Text().empty()) continue;
    // A text of exactly the limit passes. The message rounds, so a size of 29.6 is listed as 30.
    if (const float size = ReferenceSizeOf(*label); size < referenceUnits)
      texts.push_back(fmt::format("{} ({:.0f})", label->Text(), size));
  }
  return texts;
}

std::vector<std::string> UnevenSiblingCaptions() {
  struct Sibling {
    const Object* button;
    Rect place;
    float captionSize;
  };
  std::vector<Sibling> siblings;
  for (const Ref<Button>& button : World::Root().AllInChildren<Button>()) {
    if (!button->IsRunning()) continue;
    // A button without a main caption has nothing to compare and drops out here.
    if (Label* caption = MainCaptionOf(*button))
      siblings.push_back(
          {&button->object(), ReferenceRect(button->object().Require<UIRect>()), ReferenceSizeOf(*caption)});
  }
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    for (std::size_t j = i + 1; j < siblings.size(); ++j) {
      const Sibling &a = siblings[i], &b = siblings[j];
      // Buttons in a column fail the test of centre heights, so only those in a row are compared,
      // and only when both width and height agree.
      const bool sideBySide = a.button->Parent() == b.button->Parent() &&
                              glm::all(glm::lessThan(glm::abs(a.place.Size() - b.place.Size()), Vec2(kSameSize))) &&
                              std::abs(a.place.Centre().y - b.place.Centre().y) < kSameSize;
      // Captions of 40, 40 and 36 in one row give two pairs, since both larger ones are compared
      // with the smaller.
      if (sideBySide && std::abs(a.captionSize - b.captionSize) >= kSameSize)
        pairs.push_back(fmt::format("{} ({:.0f}) beside {} ({:.0f})", a.button->name, a.captionSize, b.button->name,
                                    b.captionSize));
    }
  return pairs;
}

std::vector<std::string> GappedCaptions() {
  std::vector<std::string> gaps;
  // This pass takes in labels outside buttons too; the one below looks at separate labels within a
  // button.
  for (const Ref<Label>& label : World::Root().AllInChildren<Label>())
    if (Shows(*label) && label->Text().find("  ") != std::string::npos) gaps.push_back(label->Text());

  for (const Ref<Button>& button : World::Root().AllInChildren<Button>()) {
    if (!button->IsRunning()) continue;
    std::vector<std::pair<Rect, Ref<Label>>> words;
    for (const Ref<Label>& caption : CaptionsOn(*button)) words.emplace_back(InkOf(*caption), caption);
    // Sorting by left edge makes the first match after a word its nearest neighbour to the right.
    std::ranges::sort(words, {}, [](const auto& word) { return word.first.min.x; });
    // Each word against the next one to its right on its line.
    for (std::size_t i = 0; i < words.size(); ++i) {
      const auto& [left, leftLabel] = words[i];
      // Words share a line when their centres differ by less than half the left word's size: for a
      // size of 40, 15 apart is one line and 25 is two.
      const auto next = std::find_if(words.begin() + i + 1, words.end(), [&](const auto& word) {
        return std::abs(word.first.Centre().y - left.Centre().y) < ReferenceSizeOf(*leftLabel) / 2;
      });
      if (next == words.end()) continue;
      const auto& [right, rightLabel] = *next;
      // The smaller text sets the limit: sizes of 40 and 30 allow a blank of 18.
      const float size = std::min(ReferenceSizeOf(*leftLabel), ReferenceSizeOf(*rightLabel));
      if (BlankBetween(left, right, *button) > kWidestSpace * size)
        gaps.push_back(leftLabel->Text() + " | " + rightLabel->Text());
    }
  }
  return gaps;
}

std::vector<std::string> HardToReadTexts() {
  std::vector<std::string> faults = TextsSmallerThan(kSmallestReadableText);
  for (std::string& text : OverflowingTexts()) faults.push_back("overflows: " + std::move(text));
  for (std::string& pair : UnevenSiblingCaptions()) faults.push_back("uneven: " + std::move(pair));
  for (std::string& gap : GappedCaptions()) faults.push_back("gap: " + std::move(gap));
  return faults;
}

}  // namespace Boltrix3D
