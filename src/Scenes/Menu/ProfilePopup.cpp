/*
 * Builds the profile pop-up: the player's portrait and name field at the top, two tabs under them,
 * one well for the avatar and frame pickers, and a save and a close button. BuildProfilePanel runs
 * once per canvas and stores the parts in the ProfilePanel it adds and in the hub, while clicks on
 * edit, save and close go to that panel. Both sides hold the same two grids, so a change to a
 * grid's children reaches both.
 */
#include "Menu/UI/ProfilePanel.h"
#include "Scenes/Kit/Entrances.h"
#include "Scenes/Kit/MatchedCaptions.h"
#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/Popup.h"
#include "Scenes/Menu/MenuKit.h"
#include "Scenes/Menu/MenuParts.h"

namespace Boltrix3D {

using namespace Kit;

namespace {

constexpr int kAvatars = 9, kFrames = 6, kPickerColumns = 3;

// Its buttons are called "Avatar_0" and so on.
Object& BuildGrid(Object& view, const std::string& name, const std::string& sprite, int count, Vec2 pitch, float side) {
  // The "s" makes the grid "Avatars" or "Frames", while its buttons keep the singular name and a
  // number.
  Object& grid = Group(view, name + "s");
  grid.Add<PopIn>(0.85f);
  // Centre of the top left cell, chosen so that the grid is centred in the view. Nine avatars in
  // three columns give (-250, 220), six frames (-258, 155). The division drops a remainder, so
  // `count` should be a multiple of kPickerColumns: with seven, the third row would hang below a
  // block centred for two.
  const Vec2 first = pitch * Vec2(-(kPickerColumns - 1), count / kPickerColumns - 1) / 2.0f;
  for (int index = 0; index < count; ++index) {
    const Vec2 centre = first + pitch * Vec2(index % kPickerColumns, -(index / kPickerColumns));
    Object& button = BareButton(grid, name + "_" + std::to_string(index), At(centre.x, centre.y, side, side)).object();
    Object& picture = Picture(button, sprite + std::to_string(index)).object();
    // The mark is a child of the picture and 24 per cent larger, so that it stands out around it:
    // about 228 units for an avatar of 184.
    Object& mark = Picture(picture, "profile/selection", At(0, 0, side * 1.24f, side * 1.24f)).object();
    mark.Add<PopIn>(0.8f);
    mark.SetActive(false);
  }
  return grid;
}

Button& BuildTab(Object& strip, std::string name, float x, const char* icon, const char* caption) {
  return PillButton(strip, std::move(name), At(x, -6, 400, 124), Hue::Blue, icon, Entry(caption));
}

void BuildIdentity(Object& card, ProfilePanel& panel) {
  Object& portrait = Group(card, "Portrait", FromTop(-280, 240, 240, 240));
  panel.profileAvatarImage = Picture(portrait, "profile/avatar-0", At(0, 0, 200, 200));
  panel.profileFrameImage = Picture(portrait, "profile/frame-0");
  panel.nameInputField = TextField(card, "NameField", FromTop(75, 240, 430, 120), Entry("Profile_name"), 46);
  panel.nameInputField->characterLimit = 14;
  IconButton(card, "OnClickEdit", FromTop(360, 244, 116, 124), Hue::Orange, "ui/icon-pencil")
      .OnClick(panel, &ProfilePanel::OnClickEdit);
}

}  // namespace

void BuildProfilePanel(Object& canvas, MenuUIHandler& hub) {
  const Popup popup(canvas, "ProfilePanel", Entry("Profile_title"), {940, 1500}, Hue::Blue);
  hub.profilePanel = popup.root;
  auto& panel = popup.root.Add<ProfilePanel>();
  BuildIdentity(popup.card, panel);

  Object& strip = Picture(popup.card, "ui/rounded", FromTop(0, 450, 820, 124), Color::Hex(0xaebfe6)).object();
  panel.avatarButton = BuildTab(strip, "AvatarTab", -205, "profile/avatar-0", "Profile_avatar");
  panel.frameButton = BuildTab(strip, "FrameTab", 205, "profile/frame-0", "Profile_frame");
  MatchCaptions({panel.avatarButton, panel.frameButton});

  Object& well = Picture(popup.card, "ui/inset", FromTop(0, 890, 820, 710)).object();
  panel.avataerScrollView = Group(well, "AvatarView");
  panel.frameScrollView = Group(well, "FrameView");
  hub.avatarButtonContainer = panel.avatarButtonContainer =
      BuildGrid(*panel.avataerScrollView, "Avatar", "profile/avatar-", kAvatars, {250, 220}, 184);
  hub.frameButtonContainer = panel.frameButtonContainer =
      BuildGrid(*panel.frameScrollView, "Frame", "profile/frame-", kFrames, {258, 310}, 216);
  // Copied from the hub at this moment, so the menu's own portrait has to be built before this
  // pop-up.
  panel.mainProfileAvatarImage = hub.mainProfileAvatarImage;
  panel.mainProfileFrameImage = hub.mainProfileFrameImage;

  PillButton(popup.card, "OnClickSave", FromBottom(0, 150, 520, 160), Hue::Green, "ui/icon-check",
             Entry("Language_save"))
      .OnClick(panel, &ProfilePanel::OnClickSave);
  popup.AddCloseButton("OnClickCloseProfilePanel").OnClick(panel, &ProfilePanel::OnClickCloseProfilePanel);
  AnimateContents(popup.card);
}

}  // namespace Boltrix3D
