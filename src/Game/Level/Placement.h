#pragma once

#include <string>
#include <vector>

#include "Game/Level/JsonField.h"

namespace Boltrix3D {

// Lays z along the axis that an entry names under `key`, and x and y along the other two as a drawing would have them:
// (z, y) across x, (x, z) across y and (x, y) across z.
Mat4 ReadAxisFrame(const JsonField& entry, std::string_view key, char fallback);

// One matrix per copy of an entry: `own` moved by its "repeat" and then by its "mirror".
std::vector<Mat4> ReadCopies(const JsonField& entry, const Mat4& own);

// The copies of a part or shape, each with its "turn" and "at".
std::vector<Mat4> ReadPlacements(const JsonField& entry);

// A place on a shape, given as a line of sight onto it.
struct Spot {
  std::string face;
  Mat4 frame;  // x and y run across the face, z points out of it
};

// The places that an entry names with "on", "at", "turn", "repeat" and "mirror".
std::vector<Spot> ReadSpots(const JsonField& entry);

}  // namespace Boltrix3D
