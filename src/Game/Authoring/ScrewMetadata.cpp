/*
 * Copies a screw's record into the component and turns it into a coloured line on request; the
 * line starts at the object's own position, not at the one in the record.
 */
#include "Game/Authoring/ScrewMetadata.h"

namespace Boltrix3D {

namespace {

Color MarkerColor(int colorId) {
  constexpr Color kColors[] = {{0.5f, 0.5f, 0.5f}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, Color::Hex(0xffeb04),
                               {1, 0, 1},          {0, 1, 1}, kWhite,    {0, 0, 0}, {1, 0.5f, 0}};
  // An id outside 0 to 9 falls back to white instead of reading past the table.
  return colorId >= 0 && colorId < std::ssize(kColors) ? kColors[colorId] : kWhite;
}

}  // namespace

void ScrewMetadata::Initialize(const ScrewInfo& info) {
  screwId = info.id;
  colorId = info.color;
  direction = info.direction;
  connectedPartIds = info.connectedPartIds;
}

std::optional<ScrewMetadata::Marker> ScrewMetadata::CurrentMarker() const {
  if (!showMarker) return std::nullopt;
  const Vec3 base = object().Position();
  // The direction is not normalised here, so its length scales the line too.
  return Marker{base, base + direction * markerLength, MarkerColor(colorId)};
}

}  // namespace Boltrix3D
