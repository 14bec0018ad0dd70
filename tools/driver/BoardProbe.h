#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Core/Enums.h"
#include "Core/ScrewColor.h"
#include "Engine/Math/Vectors.h"

namespace Boltrix3D {

// Reads the puzzle without touching it.

enum class ScrewPlace { Model, Flying, Hole, Box, Parked };

struct ScrewSighting {
  int id = 0;  // its index in the model
  ScrewColor color = ScrewColor::Red;
  ScrewPlace place = ScrewPlace::Model;
  Vec2 point{0};         // window pixels from the top left
  bool visible = false;  // a tap at that point reaches it
  bool blocked = false;
};

struct BoxSighting {
  BucketColor color = BucketColor::Red;
  int free = 0;
};

struct BoardSighting {
  GameStatus status = GameStatus::Playing;
  std::vector<BoxSighting> boxes;
  int holes = 0, takenHoles = 0;
  std::vector<ScrewSighting> screws;

  bool HasRoomFor(ScrewColor color) const;
};

// Nothing outside a level.
std::optional<BoardSighting> SightBoard();

std::string_view NameOf(GameStatus status);
std::string_view NameOf(ScrewPlace place);

}  // namespace Boltrix3D
