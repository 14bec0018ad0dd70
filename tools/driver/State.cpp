/*
 * Gathers one JSON snapshot of the scene, interface, board, preferences and sounds. The board is
 * sighted once, so its boxes, holes and screws belong to the same moment.
 */
#include "driver/State.h"

#include <nlohmann/json.hpp>

#include "Engine/Math/Scalars.h"
#include "Engine/Runtime/Errors.h"
#include "Engine/Runtime/Host.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Platform/PreferenceStore.h"
#include "driver/BoardProbe.h"
#include "driver/Driver.h"
#include "driver/InterfaceProbe.h"

namespace Boltrix3D {

using Json = nlohmann::ordered_json;

Json DescribeState(Driver& driver) {
  const std::optional<BoardSighting> level = SightBoard();
  // Off a level a default sighting stands in, so that the code below needs no checks. The status
  // still comes from `level` and is null then, which tells a missing board from an empty one.
  const BoardSighting board = level.value_or(BoardSighting());

  Json buttons = Json::array(), boxes = Json::array(), screws = Json::array();
  for (const auto& [name, centre, size] : PressableButtons())
    buttons.push_back({{"name", name},
                       {"x", RoundToInt(centre.x)},
                       {"y", RoundToInt(centre.y)},
                       {"w", RoundToInt(size.x)},
                       {"h", RoundToInt(size.y)}});
  for (const auto& [color, free] : board.boxes) boxes.push_back({{"color", ColorName(color)}, {"free", free}});
  for (const ScrewSighting& screw : board.screws)
    screws.push_back({{"id", screw.id},
                      {"color", ColorName(screw.color)},
                      {"place", NameOf(screw.place)},
                      {"x", RoundToInt(screw.point.x)},
                      {"y", RoundToInt(screw.point.y)},
                      {"visible", screw.visible},
                      {"blocked", screw.blocked}});

  // A braced list of pairs that start with a string becomes a JSON object, with its keys in the
  // order written here. The preferences are parsed first so that they nest as an object instead of
  // a quoted string.
  return {{"scene", Scenes::ActiveName()},
          {"status", level ? Json(NameOf(board.status)) : Json()},
          {"timeScale", Time::Scale()},
          {"objects", ObjectCount()},
          {"errors", Errors::Escaped()},
          {"buttons", buttons},
          {"texts", ShownTexts()},
          {"prefs", Json::parse(Host::Preferences().ToJson())},
          {"boxes", boxes},
          {"holes", {{"total", board.holes}, {"taken", board.takenHoles}}},
          {"screws", screws},
          {"sounds", driver.sounds().Take()}};
}

}  // namespace Boltrix3D
