/*
 * Reads a JSON document through small handles that check before they convert. Parse makes the root
 * with an empty path; lookups and list items then yield handles that point into the same document,
 * keep it alive and extend the path. Each reader tests the JSON type before it asks the library
 * for a value, and reports through Fail, so a fault comes out as one exception type with a path
 * such as boxPairs[2].color in front.
 */
#include "Game/Level/JsonField.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Boltrix3D {
namespace {

constexpr std::size_t kLongestDocument = 256 * 1024;
constexpr std::size_t kLongestText = 64;
constexpr std::size_t kMostPoints = 32;

}  // namespace

JsonField JsonField::Parse(std::string_view text) {
  // Measured in bytes and before parsing, so an oversized text costs no parsing time or memory.
  if (text.size() > kLongestDocument) throw std::runtime_error("the text is too long");
  try {
    // The library reads and frees a document without recursion, so nesting alone cannot exhaust the stack.
    return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), ""};
  } catch (const nlohmann::json::exception& error) {
    // The library's exceptions do not derive from std::runtime_error, so callers that catch only
    // that type need this translation.
    throw std::runtime_error(error.what());
  }
}

void JsonField::Fail(std::string_view fault) const {
  throw std::runtime_error(fmt::format("{}: {}", path_.empty() ? "the text" : path_, fault));
}

bool JsonField::IsList() const { return value_->is_array(); }

bool JsonField::IsText() const { return value_->is_string(); }

std::optional<JsonField> JsonField::Find(std::string_view key) const {
  if (!value_->is_object()) Fail("must be an object");
  const auto member = value_->find(key);
  if (member == value_->end() || member->is_null()) return std::nullopt;
  return JsonField({value_, &*member}, (path_.empty() ? "" : path_ + '.') + std::string(key));
}

JsonField JsonField::operator[](std::string_view key) const {
  const auto member = Find(key);
  if (!member) Fail(fmt::format("needs \"{}\"", key));
  return *member;
}

void JsonField::AllowOnly(std::initializer_list<std::string_view> keys) const {
  if (!value_->is_object()) Fail("must be an object");
  for (auto member = value_->begin(); member != value_->end(); ++member) {
    if (std::ranges::find(keys, member.key()) == keys.end()) Fail(fmt::format("unknown key \"{:.64}\"", member.key()));
  }
}

std::vector<JsonField> JsonField::Items(std::size_t least, std::size_t most) const {
  if (!IsList() || value_->size() < least || value_->size() > most) {
    Fail(least == most ? fmt::format("must be a list of {}", least)
                       : fmt::format("must be a list of {} to {}", least, most));
  }
  std::vector<JsonField> items;
  items.reserve(value_->size());
  // The size is read before the push, so it is the new item's index: the first becomes [0].
  for (const auto& item : *value_) items.push_back({{value_, &item}, fmt::format("{}[{}]", path_, items.size())});
  return items;
}

std::vector<JsonField> JsonField::ItemsOf(std::string_view key, std::size_t most) const {
  const auto list = Find(key);
  return list ? list->Items(0, most) : std::vector<JsonField>();
}

bool JsonField::Flag() const {
  if (!value_->is_boolean()) Fail("must be true or false");
  return value_->get<bool>();
}

std::string JsonField::Text() const {
  // The type test has to come first, because get_ref throws the library's own exception on
  // anything but a string.
  if (!IsText() || value_->get_ref<const std::string&>().size() > kLongestText) Fail("must be a short text");
  return value_->get<std::string>();
}

int JsonField::Whole(int least, int most) const {
  // This asks how the number was written: 2 passes, but 2.0 is refused. The limits then go through
  // float, which holds whole numbers exactly up to 16,777,216, and Number's range check keeps the
  // cast to int in range.
  if (!value_->is_number_integer()) Fail("must be a whole number");
  return static_cast<int>(Number(static_cast<float>(least), static_cast<float>(most)));
}

float JsonField::Number(float least, float most) const {
  if (!value_->is_number()) Fail("must be a number");
  // A double beyond float's range must not be cast, so it is clamped first. 1e300 becomes 1e30,
  // which still fails the default limits below.
  const auto number = static_cast<float>(std::clamp(value_->get<double>(), -1e30, 1e30));
  if (number < least || number > most) Fail(fmt::format("must lie between {} and {}", least, most));
  return number;
}

float JsonField::NumberOr(std::string_view key, float fallback, float least) const {
  const auto member = Find(key);
  return member ? member->Number(least) : fallback;
}

Vec2 JsonField::Pair(float least) const {
  if (!IsList()) return Vec2(Number(least));
  const auto items = Items(2, 2);
  return {items[0].Number(least), items[1].Number(least)};
}

Vec3 JsonField::Triple(float least) const {
  if (!IsList()) return Vec3(Number(least));
  const auto items = Items(3, 3);
  return {items[0].Number(least), items[1].Number(least), items[2].Number(least)};
}

std::vector<Vec2> JsonField::Points(std::size_t least) const {
  std::vector<Vec2> points;
  for (const JsonField& item : Items(least, kMostPoints)) {
    // Pair would take a bare 5 as (5, 5), so a point has to be a list before it gets there.
    if (!item.IsList()) item.Fail("must be a pair of numbers");
    points.push_back(item.Pair());
  }
  return points;
}

}  // namespace Boltrix3D
